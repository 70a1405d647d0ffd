/*
 * Holds the GLSL text of one vertex stage and two fragment stages. The vertex stage takes
 * positions through world space to clip space and passes on what lighting needs; both fragment
 * stages declare its same four outputs as inputs, so either can be linked with it.
 */
#include "engine/render/detail/ShaderSources.h"

namespace engine::detail {

// Uv is scaled before it is shifted: (0.5, 1) with a transform of (2, 2, 0.25, 0) becomes (1.25,
// 2).
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform; // scale in xy, offset in zw

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Normals flip on back faces, so both sides of a surface are lit. Gloss 0, 0.5 and 1 give
// exponents 2, 64 and 2048. The highlight is cut where diffuse is 0, or it could show on faces
// turned from the light. Rim power stays at 0.01 or more because pow(0, 0) is undefined in GLSL.
// uCameraForward is used as given and must have unit length.
const char* const kLitFragmentShader = R"(#version 330 core
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec3 uLightDirection; // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform bool uOrthographic;
uniform float uGloss;
uniform float uSpecular;
uniform float uRimStrength;
uniform float uRimPower;
uniform vec3 uRimColor;

void main() {
    vec4 base = texture(uMainTex, vUv) * uColor * vColor;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing)
        n = -n;
    vec3 toEye = uOrthographic ? -uCameraForward : normalize(uCameraPosition - vWorldPosition);
    vec3 toLight = -normalize(uLightDirection);
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 halfway = normalize(toLight + toEye);
    float shininess = exp2(10.0 * clamp(uGloss, 0.0, 1.0) + 1.0);
    float highlight = diffuse > 0.0 ? pow(max(dot(n, halfway), 0.0), shininess) * uSpecular : 0.0;
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), max(uRimPower, 0.01)) * uRimStrength;
    vec3 lit = base.rgb * (uAmbient + uLightColor * diffuse) + uLightColor * highlight + uRimColor * rim;
    fragColor = vec4(lit, base.a);
}
)";

// Alpha multiplies like the colours: 0.5, 0.5 and 1 give 0.25.
const char* const kUnlitFragmentShader = R"(#version 330 core
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

uniform sampler2D uMainTex;
uniform vec4 uColor;

void main() {
    fragColor = texture(uMainTex, vUv) * uColor * vColor;
}
)";

} // namespace engine::detail
