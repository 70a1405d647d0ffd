#pragma once
// GLSL 3.30 sources of the built-in shaders. One vertex stage serves every program; the lit fragment
// stage lights with one directional light, a Blinn-Phong highlight and a rim light, the unlit one
// multiplies texture, material colour and vertex colour.

namespace engine::detail {

extern const char* const kVertexShader;
extern const char* const kLitFragmentShader;
extern const char* const kUnlitFragmentShader;

} // namespace engine::detail
