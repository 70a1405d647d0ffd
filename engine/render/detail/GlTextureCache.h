#pragma once
// GPU copies of textures, keyed by Texture2D::id() and uploaded again when Texture2D::version()
// changes; a 1 x 1 white texture stands in for none and for empty ones. Owned by GlRenderer.

#include "engine/render/Texture2D.h"

#include <cstdint>
#include <epoxy/gl.h>
#include <unordered_map>

namespace engine::detail {

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL texture name to bind for `texture` (null or empty: white).
    GLuint Get(const Texture2D* texture, std::uint64_t frame);
    void Evict(std::uint64_t frame, std::uint64_t unusedFrames);
    int size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        GLuint name = 0;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
        int width = 0, height = 0;
    };
    static void Upload(const Texture2D& texture, Entry& entry);
    GLuint white_ = 0;
    std::unordered_map<std::uint64_t, Entry> entries_;
};

} // namespace engine::detail
