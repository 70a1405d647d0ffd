/*
 * Turns camera passes and 2D quads into one finished picture held in off-screen targets.
 * BeginFrame readies the targets, camera passes draw into `scene`, and the first DrawQuads or
 * EndFrame composes that picture into `frame`, after which further camera passes are refused. The
 * draw methods share one State, whose flags record how far the frame has got and turn away calls
 * made out of order. Much GL state outlives the call that set it, so each step sets the scissor,
 * masks and bindings it depends on. Present and ReadFramePixels work from `frame` once EndFrame
 * has marked it ready.
 */
#include "engine/render/GlRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/detail/GlMeshCache.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/render/detail/GlTarget.h"
#include "engine/render/detail/GlTextureCache.h"
#include "engine/render/detail/ShaderSources.h"
#include "engine/render/detail/StreamGeometry.h"

#include <cstddef>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <set>
#include <string>
#include <vector>

// Sections: state and creation - frame and targets - camera passes - 3D draws - 2D quads - read-back.

namespace engine {

using detail::GlProgram;
using detail::GlTarget;
using detail::StreamVertex;

namespace {
// GPU copies not drawn for this many frames (about five seconds) are freed.
constexpr std::uint64_t kUnusedFrames = 300;

// White everywhere, with only alpha falling off, so filtering near the rim blends in no dark
// colour. Alpha is full up to half the radius and reaches 0 at the edge: distance 0.75 gives
// smoothstep 0.5 and a byte of 128, while the corner pixels lie at about 1.37 and are fully clear.
Texture2D MakeSoftDot() {
    constexpr int kSide = 32;
    Texture2D dot(kSide, kSide);
    dot.SetWrapMode(WrapMode::Clamp);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // The pixel's centre is mapped to -1..1 across the texture, so d is 1 on the circle
            // that touches the sides.
            float d = glm::length(Vector2(x + 0.5f, y + 0.5f) / (kSide * 0.5f) - Vector2(1.0f));
            float alpha = 1.0f - glm::smoothstep(0.5f, 1.0f, d);
            dot.SetPixel32(x, y, Color32(255, 255, 255, static_cast<std::uint8_t>(alpha * 255.0f + 0.5f)));
        }
    return dot;
}

// Records the layout in the bound vertex array and ties it to the buffer bound to GL_ARRAY_BUFFER
// at this moment, so both must be bound first. `offset` is in bytes from the start of a vertex.
void Attribute(GLuint location, GLint components, GLenum type, GLboolean normalized, GLsizei stride,
               size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, normalized, stride,
                          reinterpret_cast<const void*>(offset));
}
} // namespace

// Everything that lives between calls. It owns GL objects, directly and through its members, so it
// must be destroyed while the context is current.
struct GlRenderer::State {
    GlRendererOptions options;
    std::unique_ptr<GlProgram> lit, unlit;
    detail::GlMeshCache meshes;
    detail::GlTextureCache textures;
    // The 3D passes draw into `scene`; with multisampling they are resolved into `sceneResolved`.
    std::unique_ptr<GlTarget> scene, sceneResolved, frame;
    GLuint streamVao = 0, streamVbo = 0, quadVao = 0, quadVbo = 0, quadIndices = 0;
    size_t quadIndexCapacity = 0; // quads the index buffer covers
    // Scratch vertices for billboards and strips, cleared before each use so that the allocation
    // is reused.
    std::vector<StreamVertex> stream;
    // Particles without a texture are drawn as soft round dots rather than squares.
    Texture2D softDot = MakeSoftDot();
    // (0, 0) until the first BeginFrame, at least 1 x 1 afterwards.
    Vector2Int size{0, 0};
    // Counts BeginFrame calls, so 0 means there was none. The caches get it with every lookup, to
    // tell which entries have gone unused.
    std::uint64_t frameNumber = 0;
    SceneLighting lighting;
    Camera camera;
    // inFrame: the targets exist and EndFrame has not run. inCamera: 3D draws are accepted.
    // composed: `scene` has been copied to `frame`, so 3D is over. resolved: nothing is left to
    // resolve from `scene`. frameReady: `frame` holds a finished picture, until the next
    // BeginFrame.
    bool inFrame = false, inCamera = false, composed = false, resolved = false, frameReady = false;
    std::set<std::string> logged;

    ~State() {
        glDeleteVertexArrays(1, &streamVao);
        glDeleteVertexArrays(1, &quadVao);
        glDeleteBuffers(1, &streamVbo);
        glDeleteBuffers(1, &quadVbo);
        glDeleteBuffers(1, &quadIndices);
    }

    // A problem that recurs every frame is logged once per distinct text, for the life of the
    // renderer.
    void LogOnce(const std::string& text) {
        if (logged.insert(text).second) Log::Error(text);
    }
    // The single-sample picture of the 3D passes. Call Resolve() first, or with multisampling this
    // may be out of date.
    const GlTarget& SceneRead() const { return sceneResolved ? *sceneResolved : *scene; }

    void MakeStreams();
    void EnsureQuadIndices(size_t quads);
    bool EnsureTargets(Vector2Int wanted);
    void Resolve();
    void Compose();
    void UseMaterial(GlProgram& program, const Material& material, const Matrix4x4& model,
                     const Texture2D* fallback = nullptr);
    void ApplyBlend(BlendMode blend, bool depthTest);
    void SetCameraUniforms(GlProgram& program);
    void DrawStream(GLenum mode, const Material& material, size_t billboards);
};

// ---- state and creation

void GlRenderer::State::MakeStreams() {
    glGenVertexArrays(1, &streamVao);
    glGenBuffers(1, &streamVbo);
    glGenBuffers(1, &quadIndices);
    glBindVertexArray(streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
    Attribute(0, 3, GL_FLOAT, GL_FALSE, sizeof(StreamVertex), offsetof(StreamVertex, position));
    Attribute(2, 2, GL_FLOAT, GL_FALSE, sizeof(StreamVertex), offsetof(StreamVertex, uv));
    // GL_TRUE scales the bytes to 0..1, so 255 reaches the shader as 1.0.
    Attribute(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(StreamVertex), offsetof(StreamVertex, color));
    // The index buffer binding is stored in the vertex array, so the draw calls need to bind only
    // the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices);

    glGenVertexArrays(1, &quadVao);
    glGenBuffers(1, &quadVbo);
    glBindVertexArray(quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
    Attribute(0, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), offsetof(QuadVertex, position));
    Attribute(2, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), offsetof(QuadVertex, uv));
    Attribute(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex), offsetof(QuadVertex, color));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices);
    glBindVertexArray(0);
}

// Quads share one index buffer of the pattern 0 1 2, 0 2 3 (both vertex arrays bind it).
void GlRenderer::State::EnsureQuadIndices(size_t quads) {
    if (quads <= quadIndexCapacity) return;
    // At least doubling keeps rebuilds rare when counts creep up: with room for 100 quads, a
    // request for 101 makes 200 and a request for 500 makes 500.
    size_t capacity = std::max<size_t>(quads, quadIndexCapacity * 2);
    std::vector<GLuint> indices;
    indices.reserve(capacity * 6);
    // Each quad's corners start four further on: quad 1 gives 4 5 6, 4 6 7.
    for (GLuint q = 0; q < capacity; ++q)
        for (GLuint corner : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(q * 4 + corner);
    // Leaves no vertex array bound, so callers must bind theirs after this call. Both arrays refer
    // to the buffer by name and see the new contents without being set up again.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    quadIndexCapacity = capacity;
}

std::unique_ptr<GlRenderer> GlRenderer::Create(GlContext& context, const GlRendererOptions& options) {
    if (!context.MakeCurrent()) return nullptr;
    // epoxy encodes the version as 10 * major + minor, so 3.3 is 33.
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33) {
        Log::Error("the GL context offers " + std::to_string(epoxy_gl_version()) +
                   ", not desktop OpenGL 3.3; install Mesa's drivers (apt-get install libgl1-mesa-dri)");
        return nullptr;
    }
    std::string error;
    auto lit = GlProgram::Build(detail::kVertexShader, detail::kLitFragmentShader, error);
    // Skipped when the lit program failed, so `error` keeps the first message and a test of
    // `unlit` covers both programs.
    auto unlit = lit ? GlProgram::Build(detail::kVertexShader, detail::kUnlitFragmentShader, error) : nullptr;
    if (!unlit) {
        Log::Error("built-in shader does not build: " + error);
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->options = options;
    state->lit = std::move(lit);
    state->unlit = std::move(unlit);
    state->MakeStreams();
    for (GlProgram* program : {state->lit.get(), state->unlit.get()}) {
        program->Use();
        // Sampler uniforms are kept by the program, so setting unit 0 once is enough. It must
        // match the GL_TEXTURE0 that UseMaterial activates, and glUniform acts on the program in
        // use, hence Use() first.
        glUniform1i(program->Uniform("uMainTex"), 0);
    }
    glFrontFace(GL_CW); // front faces wind clockwise on screen
    glDisable(GL_CULL_FACE);
    // Less-or-equal lets a surface drawn again at the same depth pass the test.
    glDepthFunc(GL_LEQUAL);
    return std::unique_ptr<GlRenderer>(new GlRenderer(context, std::move(state)));
}

GlRenderer::GlRenderer(GlContext& context, std::unique_ptr<State> state)
    : context_(context), state_(std::move(state)) {}

GlRenderer::~GlRenderer() {
    // GL objects can only be deleted with their context current.
    context_.MakeCurrent();
    state_.reset();
}

int GlRenderer::CachedMeshCount() const {
    return state_->meshes.size();
}
int GlRenderer::CachedTextureCount() const {
    return state_->textures.size();
}
Vector2Int GlRenderer::FrameSize() const {
    return state_->size;
}
void GlRenderer::SetLighting(const SceneLighting& lighting) {
    state_->lighting = lighting;
}

// ---- frame and targets

bool GlRenderer::State::EnsureTargets(Vector2Int wanted) {
    // `frame` is made last and dropped on any failure, so its presence vouches for the other
    // targets too.
    if (frame && frame->size() == wanted) return true;
    std::string error;
    scene = GlTarget::Create(wanted, options.samples, true, error);
    // Needed only when `scene` really is multisampled; otherwise SceneRead() hands out `scene`
    // itself.
    sceneResolved = scene && scene->samples() > 1 ? GlTarget::Create(wanted, 1, false, error) : nullptr;
    frame = scene ? GlTarget::Create(wanted, 1, false, error) : nullptr;
    if (!frame || (scene->samples() > 1 && !sceneResolved)) {
        // No partial set is kept, so the next BeginFrame tries again from nothing.
        scene.reset();
        sceneResolved.reset();
        frame.reset();
        LogOnce("render targets could not be made: " + error);
        return false;
    }
    return true;
}

void GlRenderer::BeginFrame(Vector2Int size) {
    State& s = *state_;
    context_.MakeCurrent();
    // A 0 x 0 size, as from a minimised window, becomes 1 x 1, so the targets are never asked for
    // without an area.
    s.size = {std::max(1, size.x), std::max(1, size.y)};
    ++s.frameNumber;
    // If the targets fail, inFrame stays false and the draw calls of this frame return without
    // touching GL.
    s.inFrame = s.EnsureTargets(s.size);
    s.inCamera = s.composed = s.resolved = s.frameReady = false;
    if (!s.inFrame) return;
    // A frame without any camera reads back as black rather than as the last frame.
    glBindFramebuffer(GL_FRAMEBUFFER, s.scene->framebuffer());
    // glClear obeys the scissor box and the depth mask. Left over from the previous frame, a clip
    // would limit the clear to its box, and a mask switched off by a blended draw would keep the
    // old depth.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Brings sceneResolved up to date at most once per camera pass; BeginCamera clears the flag.
// Without multisampling there is nothing to copy.
void GlRenderer::State::Resolve() {
    if (resolved) return;
    resolved = true;
    if (!sceneResolved) return;
    // Blits are cut by the scissor as well, and a camera's box may still be set.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene->framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, sceneResolved->framebuffer());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Ends the 3D stage, once per frame. A second copy would wipe out the quads already drawn into
// `frame`, which is why the flag is tested first. Clearing inCamera makes later 3D draws in an
// unclosed pass be refused.
void GlRenderer::State::Compose() {
    if (composed) return;
    composed = true;
    inCamera = false;
    Resolve();
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, SceneRead().framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame->framebuffer());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlRenderer::EndFrame() {
    State& s = *state_;
    if (!s.inFrame) return;
    // Covers frames without any quads, where nothing has composed the picture yet.
    s.Compose();
    s.inFrame = false;
    s.frameReady = true;
    // The sweep runs on frames 60, 120, 180 and so on, so an unused entry can stay somewhat longer
    // than kUnusedFrames.
    if (s.frameNumber % 60 == 0) {
        s.meshes.Evict(s.frameNumber, kUnusedFrames);
        s.textures.Evict(s.frameNumber, kUnusedFrames);
    }
    if (GLenum error = glGetError(); error != GL_NO_ERROR)
        s.LogOnce("OpenGL reported error " + std::to_string(error) + " during a frame");
}

void GlRenderer::Present() {
    State& s = *state_;
    int target = context_.PresentFramebuffer();
    // A headless context gives -1 and skips the copy, but its Present() is still called. A size
    // that differs from the drawable is stretched with linear filtering, such as 1280 x 720 to
    // 2560 x 1440; equal sizes are copied exactly.
    if (s.frameReady && target >= 0) {
        Vector2Int out = context_.DrawableSize();
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, s.frame->framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
        glBlitFramebuffer(0, 0, s.size.x, s.size.y, 0, 0, out.x, out.y, GL_COLOR_BUFFER_BIT,
                          out == s.size ? GL_NEAREST : GL_LINEAR);
    }
    context_.Present();
}

// ---- camera passes

void GlRenderer::BeginCamera(const Camera& camera) {
    State& s = *state_;
    if (!s.inFrame) return;
    if (s.composed) {
        s.LogOnce("a camera pass after the 2D quads of a frame is not drawn");
        return;
    }
    // The pass works on its own copy, so changes the caller makes to its camera meanwhile have no
    // effect, and the aspect follows this frame's size.
    s.camera = camera;
    s.camera.SetTargetSize(s.size.x, s.size.y);
    s.inCamera = true;
    s.resolved = false;
    RectInt r = s.camera.pixelRect();
    glBindFramebuffer(GL_FRAMEBUFFER, s.scene->framebuffer());
    glViewport(r.x, r.y, r.width, r.height);
    // The viewport does not limit glClear, but the scissor does. A camera on the right half of an
    // 800 x 600 frame thus clears x from 400 on and leaves the left half to another camera.
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.width, r.height);
    GLbitfield clear = 0;
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    } else if (camera.clearFlags == CameraClearFlags::DepthOnly) {
        // Keeps the colours of earlier cameras, while their depth no longer hides what this one
        // draws.
        clear = GL_DEPTH_BUFFER_BIT;
    }
    if (clear) {
        // An earlier blended draw may have switched depth writes off, and then the depth clear
        // would do nothing.
        glDepthMask(GL_TRUE);
        glClear(clear);
    }
}

void GlRenderer::EndCamera() {
    State& s = *state_;
    if (!s.inCamera) return;
    s.inCamera = false;
    s.Resolve();
}

// ---- 3D draws

void GlRenderer::State::ApplyBlend(BlendMode blend, bool depthTest) {
    depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    // Blended surfaces are tested against depth but do not write it, so they don't hide others
    // drawn after them.
    glDepthMask(blend == BlendMode::Opaque ? GL_TRUE : GL_FALSE);
    if (blend == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // With source 0.5 at alpha 0.5 over 0.4, additive gives 0.25 + 0.4 = 0.65 and alpha blending
    // 0.25 + 0.2 = 0.45. The separate alpha factors leave a target alpha of 1 at 1 in both cases.
    if (blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Writes to the program in use, so UseMaterial must have run for the same program. Matrices apply
// from right to left: world to eye, then eye to clip.
void GlRenderer::State::SetCameraUniforms(GlProgram& program) {
    Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glUniform3fv(program.Uniform("uCameraPosition"), 1, &camera.position[0]);
    Vector3 forward = camera.forward();
    glUniform3fv(program.Uniform("uCameraForward"), 1, &forward[0]);
    glUniform1i(program.Uniform("uOrthographic"), camera.orthographic ? 1 : 0);
}

void GlRenderer::State::UseMaterial(GlProgram& program, const Material& material, const Matrix4x4& model,
                                    const Texture2D* fallback) {
    program.Use();
    glUniformMatrix4fv(program.Uniform("uModel"), 1, GL_FALSE, &model[0][0]);
    // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1),
    // the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the stretched surface
    // direction (2, -1, 0).
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE, &normalMatrix[0][0]);
    // Packed as scale in xy and offset in zw.
    Vector4 uv(material.mainTextureScale(), material.mainTextureOffset());
    glUniform4fv(program.Uniform("uUvTransform"), 1, &uv[0]);
    Vector4 color = material.color().ToVector();
    glUniform4fv(program.Uniform("uColor"), 1, &color[0]);
    glActiveTexture(GL_TEXTURE0);
    // The material's own texture wins over the fallback; with neither, the cache is asked with a
    // null pointer.
    const Texture2D* texture = material.mainTexture() ? material.mainTexture().get() : fallback;
    glBindTexture(GL_TEXTURE_2D, textures.Get(texture, frameNumber));
    // The uniforms below are set for the lit program alone.
    if (&program != lit.get()) return;
    glUniform3fv(program.Uniform("uLightDirection"), 1, &lighting.direction[0]);
    Vector4 light = lighting.color.ToVector(), ambient = lighting.ambient.ToVector();
    glUniform3fv(program.Uniform("uLightColor"), 1, &light[0]);
    glUniform3fv(program.Uniform("uAmbient"), 1, &ambient[0]);
    glUniform1f(program.Uniform("uGloss"), material.GetFloat(Material::kGloss, 0.5f));
    glUniform1f(program.Uniform("uSpecular"), material.GetFloat(Material::kSpecular, 0.5f));
    glUniform1f(program.Uniform("uRimStrength"), material.GetFloat(Material::kRimStrength, 0.0f));
    glUniform1f(program.Uniform("uRimPower"), material.GetFloat(Material::kRimPower, 3.0f));
    Vector4 rim = material.GetVector(Material::kRimColor, Vector4(1.0f));
    glUniform3fv(program.Uniform("uRimColor"), 1, &rim[0]);
}

void GlRenderer::DrawMesh(const Mesh& mesh, const Material& material, const Matrix4x4& localToWorld) {
    State& s = *state_;
    if (!s.inCamera) {
        s.LogOnce("DrawMesh outside a camera pass is not drawn");
        return;
    }
    const detail::GlMesh* gpu = s.meshes.Get(mesh, s.frameNumber);
    if (!gpu) return;
    // Every shader kind other than Lit is drawn with the unlit program.
    GlProgram& program = material.shader() == ShaderKind::Lit ? *s.lit : *s.unlit;
    s.UseMaterial(program, material, localToWorld);
    s.SetCameraUniforms(program);
    s.ApplyBlend(material.blendMode(), true);
    glBindVertexArray(gpu->vao);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

// A billboard count above 0 draws indexed quads and ignores `mode`; 0 draws the stream's vertices
// in order as `mode`.
void GlRenderer::State::DrawStream(GLenum mode, const Material& material, size_t billboards) {
    // The model matrix is the identity because the stream's vertices are already placed in the
    // world.
    UseMaterial(*unlit, material, Matrix4x4(1.0f),
                billboards && material.shader() == ShaderKind::Particle ? &softDot : nullptr);
    SetCameraUniforms(*unlit);
    ApplyBlend(material.blendMode(), true);
    if (billboards) EnsureQuadIndices(billboards);
    glBindVertexArray(streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
    // A fresh store for each draw lets the driver keep the old one for draws still in flight
    // instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream.size() * sizeof(StreamVertex)),
                 stream.data(), GL_STREAM_DRAW);
    if (billboards)
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(billboards * 6), GL_UNSIGNED_INT, nullptr);
    else
        glDrawArrays(mode, 0, static_cast<GLsizei>(stream.size()));
    glBindVertexArray(0);
}

void GlRenderer::DrawBillboards(std::span<const Billboard> billboards, const Material& material) {
    State& s = *state_;
    if (!s.inCamera || billboards.empty()) return;
    s.stream.clear();
    // DrawStream counts on four vertices per billboard in the order of the quad indices: 3
    // billboards make 12 vertices and 18 indices.
    detail::AppendBillboards(billboards, s.camera, s.stream);
    s.DrawStream(GL_TRIANGLES, material, billboards.size());
}

void GlRenderer::DrawStrip(std::span<const StripPoint> points, const Material& material) {
    State& s = *state_;
    // A single point has no length to draw.
    if (!s.inCamera || points.size() < 2) return;
    s.stream.clear();
    detail::AppendStrip(points, s.camera, s.stream);
    s.DrawStream(GL_TRIANGLE_STRIP, material, 0);
}

// ---- 2D quads

void GlRenderer::DrawQuads(const Texture2D* texture, std::span<const QuadVertex> vertices,
                           std::optional<RectInt> clip) {
    State& s = *state_;
    if (!s.inFrame || vertices.size() < 4) return;
    // The first quads of a frame close its 3D stage; from here on drawing goes to `frame`.
    s.Compose();
    // Left-over vertices are ignored: 10 make 2 quads, and only the first 8 are uploaded.
    size_t quads = vertices.size() / 4;
    glBindFramebuffer(GL_FRAMEBUFFER, s.frame->framebuffer());
    glViewport(0, 0, s.size.x, s.size.y);
    if (clip) {
        glEnable(GL_SCISSOR_TEST);
        // GL rejects a negative scissor size. Zero is valid and lets nothing through.
        glScissor(clip->x, clip->y, std::max(0, clip->width), std::max(0, clip->height));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    Material plain(ShaderKind::Sprite);
    s.UseMaterial(*s.unlit, plain, Matrix4x4(1.0f));
    // Maps pixels straight to clip space, origin bottom-left: in an 800-wide frame, x = 400 lands
    // at 0 and x = 800 at 1.
    Matrix4x4 pixels = glm::ortho(0.0f, static_cast<float>(s.size.x), 0.0f, static_cast<float>(s.size.y));
    glUniformMatrix4fv(s.unlit->Uniform("uViewProjection"), 1, GL_FALSE, &pixels[0][0]);
    // Must follow UseMaterial, which has just bound a texture for the plain material to the same
    // unit.
    glBindTexture(GL_TEXTURE_2D, s.textures.Get(texture, s.frameNumber));
    // Without a depth test, quads cover each other in the order they are submitted.
    s.ApplyBlend(BlendMode::Alpha, false);
    s.EnsureQuadIndices(quads);
    glBindVertexArray(s.quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.quadVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads * 4 * sizeof(QuadVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

// ---- read-back

namespace {
// The pixels of `area` (inside the target) with alpha forced opaque, rows from the bottom.
std::vector<Color32> ReadArea(const GlTarget& target, const RectInt& area) {
    std::vector<Color32> pixels(static_cast<size_t>(area.width) * area.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
    // Rows of four-byte pixels fit this alignment at any width, so they arrive without padding, as
    // the vector expects.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (Color32& p : pixels)
        p.a = 255;
    return pixels;
}
} // namespace

bool GlRenderer::ReadScenePixels(const RectInt& source, Texture2D& into, int destX, int destY) {
    State& s = *state_;
    if (s.frameNumber == 0 || !s.frame) {
        Log::Error("read-back of the screen before anything was drawn");
        return false;
    }
    // An empty area counts as success and leaves `into` untouched.
    if (source.Empty()) return true;
    s.Resolve();
    // Starts as opaque black, which is what parts of `source` outside the frame keep.
    std::vector<Color32> block(static_cast<size_t>(source.width) * source.height, Color32(0, 0, 0, 255));
    // For source x = -2 and width 4, `inside` starts at 0 with width 2, so its pixels go to
    // columns 2 and 3 of the block and columns 0 and 1 stay black.
    RectInt inside = source.Intersect({0, 0, s.size.x, s.size.y});
    if (!inside.Empty()) {
        std::vector<Color32> read = ReadArea(s.SceneRead(), inside);
        for (int y = 0; y < inside.height; ++y)
            for (int x = 0; x < inside.width; ++x)
                block[static_cast<size_t>(inside.y - source.y + y) * source.width +
                      (inside.x - source.x + x)] = read[static_cast<size_t>(y) * inside.width + x];
    }
    into.SetPixels32(destX, destY, source.width, source.height, block);
    return true;
}

std::optional<Texture2D> GlRenderer::ReadFramePixels() {
    State& s = *state_;
    // Available from EndFrame until the next BeginFrame; in between frames being drawn there is no
    // finished picture to read.
    if (!s.frameReady) return std::nullopt;
    Texture2D frame(s.size.x, s.size.y, false);
    frame.SetPixels32(ReadArea(*s.frame, {0, 0, s.size.x, s.size.y}));
    return frame;
}

} // namespace engine
