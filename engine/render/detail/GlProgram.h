#pragma once
// A linked GL shader program with its uniform locations looked up once. Owned by GlRenderer.

#include <epoxy/gl.h>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine::detail {

class GlProgram {
public:
    // Null with `error` set (the compiler's or linker's log) when a stage does not build.
    static std::unique_ptr<GlProgram> Build(const char* vertexSource, const char* fragmentSource,
                                            std::string& error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    // -1 for a uniform the program does not have (setting it is then a no-op in GL).
    GLint Uniform(const char* name);

private:
    explicit GlProgram(GLuint id) : id_(id) {}
    GLuint id_;
    std::unordered_map<std::string, GLint> uniforms_;
};

} // namespace engine::detail
