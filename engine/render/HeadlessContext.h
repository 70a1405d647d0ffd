#pragma once
// A GL 3.3 core context without a window or display, through EGL: the Mesa surfaceless platform, or
// the default display with a small pbuffer when that platform is missing. The renderer draws into its
// own framebuffer objects of `size`. Made with Create (nullptr when no context can be made: one log
// line then names what to install); destroying it releases the context.

#include "engine/render/GlContext.h"

#include <memory>
#include <string>

namespace engine {

class HeadlessContext : public GlContext {
public:
    // The context is current on return. `size` is the frame size reported by DrawableSize.
    static std::unique_ptr<HeadlessContext> Create(Vector2Int size);
    // Like Create, without the log line; `why` (if given) says what failed. For tests that skip.
    static std::unique_ptr<HeadlessContext> TryCreate(Vector2Int size, std::string* why);
    ~HeadlessContext() override;
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

    bool MakeCurrent() override;
    Vector2Int DrawableSize() const override { return size_; }
    void SetSize(Vector2Int size) { size_ = size; }
    int PresentFramebuffer() const override { return -1; }
    void Present() override {}
    // "surfaceless" or "pbuffer".
    const char* mode() const;

private:
    struct Egl;
    explicit HeadlessContext(std::unique_ptr<Egl> egl, Vector2Int size);
    std::unique_ptr<Egl> egl_;
    Vector2Int size_;
};

} // namespace engine
