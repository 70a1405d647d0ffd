/*
 * Keeps one GL texture per texture id and hands out its name for drawing. Get finds or makes the
 * entry, stamps it with the frame and has Upload refill it when the version differs; Evict later
 * deletes entries by that stamp, so both need frame numbers from the same rising counter. Every
 * function that touches GL, the constructor and destructor included, needs the owning context to
 * be current.
 */
#include "engine/render/detail/GlTextureCache.h"

namespace engine::detail {

namespace {
GLint Wrap(WrapMode mode) {
    switch (mode) {
    case WrapMode::Clamp:
        return GL_CLAMP_TO_EDGE;
    case WrapMode::Mirror:
        return GL_MIRRORED_REPEAT;
    case WrapMode::Repeat:
        break;
    }
    return GL_REPEAT;
}

GLint MinFilter(FilterMode mode, bool mipmaps) {
    if (mode == FilterMode::Point) return mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    if (!mipmaps) return GL_LINEAR;
    return mode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}
} // namespace

GlTextureCache::GlTextureCache() {
    const Color32 white(255, 255, 255, 255);
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [id, entry] : entries_)
        glDeleteTextures(1, &entry.name);
    glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::Get(const Texture2D* texture, std::uint64_t frame) {
    if (!texture || texture->width() == 0 || texture->height() == 0) return white_;
    Entry& entry = entries_[texture->id()];
    entry.lastFrame = frame;
    // Any difference counts, not just a higher number, so an unchanged texture costs one map
    // lookup and no upload.
    if (entry.version != texture->version()) {
        entry.version = texture->version();
        Upload(*texture, entry);
    }
    return entry.name;
}

void GlTextureCache::Upload(const Texture2D& texture, Entry& entry) {
    if (!entry.name) glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    // RGBA8 rows are width * 4 bytes, so 4-byte alignment never adds padding: a row of 3 pixels is
    // 12 bytes. It is set here because pixel store state belongs to the context, not the texture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Rows run from the bottom in both Texture2D and GL, so the pixels go up as they are.
    const void* pixels = texture.GetPixels32().data();
    // Equal size reuses the storage. A new entry is 0 x 0, a size Get never lets through, so its
    // first upload always allocates.
    if (entry.width == texture.width() && entry.height == texture.height())
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels);
    entry.width = texture.width();
    entry.height = texture.height();
    // Must follow the upload, since the smaller levels are computed from level 0.
    if (texture.mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(texture.filterMode(), texture.mipmaps()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    texture.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, Wrap(texture.wrapMode()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, Wrap(texture.wrapMode()));
}

void GlTextureCache::Evict(std::uint64_t frame, std::uint64_t unusedFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With unusedFrames 60, an entry last used in frame 100 stays through frame 160 and goes
        // in 161. Adding on the left avoids the unsigned wrap that frame - unusedFrames would give
        // in the first frames.
        if (it->second.lastFrame + unusedFrames >= frame) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.name);
        it = entries_.erase(it);
    }
}

} // namespace engine::detail
