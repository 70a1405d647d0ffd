/*
 * Create makes a framebuffer with a colour renderbuffer and an optional depth one, and hands it
 * out only if GL reports it complete. The GlTarget object exists from the start, so its destructor
 * frees whatever was made when creation fails. Create leaves the new framebuffer bound.
 */
#include "engine/render/detail/GlTarget.h"

#include <algorithm>

namespace engine::detail {

namespace {
GLuint Renderbuffer(GLenum format, Vector2Int size, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    if (samples > 1)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    return buffer;
}
} // namespace

std::unique_ptr<GlTarget> GlTarget::Create(Vector2Int size, int samples, bool withDepth, std::string& error) {
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    std::unique_ptr<GlTarget> target(new GlTarget());
    // A side of 0 would make the framebuffer incomplete, so each is at least 1.
    target->size_ = {std::max(1, size.x), std::max(1, size.y)};
    // With a limit of 4, a request for 8 samples gives 4, and 0 gives 1, which means plain
    // storage.
    target->samples_ = std::clamp(samples, 1, std::max(1, static_cast<int>(maxSamples)));
    glGenFramebuffers(1, &target->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer_);
    target->color_ = Renderbuffer(GL_RGBA8, target->size_, target->samples_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target->color_);
    if (withDepth) {
        // Depth uses the colour buffer's sample count, since GL requires attachments to agree.
        target->depth_ = Renderbuffer(GL_DEPTH_COMPONENT24, target->size_, target->samples_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->depth_);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "framebuffer of " + std::to_string(target->size_.x) + " x " +
                std::to_string(target->size_.y) + " is not complete (status " + std::to_string(status) + ")";
        return nullptr;
    }
    return target;
}

GlTarget::~GlTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    // Stays 0 for a target created without depth.
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

} // namespace engine::detail
