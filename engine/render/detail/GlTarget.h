#pragma once
// An off-screen framebuffer with an RGBA8 colour buffer and optionally a depth buffer, multisampled or
// not. Owned by GlRenderer, remade when the frame size changes.

#include "engine/base/Math.h"

#include <epoxy/gl.h>
#include <memory>
#include <string>

namespace engine::detail {

class GlTarget {
public:
    // Null with `error` set when the framebuffer is not complete. `samples` is clamped to what GL offers.
    static std::unique_ptr<GlTarget> Create(Vector2Int size, int samples, bool withDepth, std::string& error);
    ~GlTarget();
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;

    GLuint framebuffer() const { return framebuffer_; }
    Vector2Int size() const { return size_; }
    int samples() const { return samples_; }

private:
    GlTarget() = default;
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    Vector2Int size_{0, 0};
    int samples_ = 1;
};

} // namespace engine::detail
