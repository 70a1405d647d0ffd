/*
 * Makes planet meshes by giving one shared sphere builder a different colour function for each
 * planet. The functions turn a surface point into a direction from the centre, then lay colours
 * over each other with Mix, so later layers cover earlier ones. Noise, height and oval spots
 * decide where each layer shows.
 */
#include "scenes/content/PlanetShapes.h"

#include "scenes/content/SphereBuilder.h"

namespace plimmo {

using engine::Color;
using engine::Vector3;
using paint::Fbm;
using paint::Mix;
using paint::Rgb;
using paint::SmoothStep;

namespace {

constexpr float kRadius = 0.5f;
constexpr int kSegments = 14;

// Unit length makes the patterns independent of kRadius, and makes n.y the sine of the latitude.
Vector3 Direction(const SurfacePoint& s) {
    return glm::normalize(s.position);
}

// 1 inside an oval spot around `centre` of angular half-sizes `size` (along the equator, then north).
float Spot(Vector3 n, Vector3 centre, engine::Vector2 size) {
    centre = glm::normalize(centre);
    // The centre must not point straight up or down, as the cross product would be zero and have
    // no direction.
    const Vector3 east = glm::normalize(glm::cross(Vector3(0, 1, 0), centre));
    const Vector3 north = glm::cross(centre, east);
    // Drops the far half of the sphere, where the two offsets below would repeat and paint a
    // second spot opposite the first.
    if (glm::dot(n, centre) <= 0.0f) return 0.0f;
    const engine::Vector2 at(glm::dot(n, east) / size.x, glm::dot(n, north) / size.y);
    return 1.0f - SmoothStep(0.8f, 1.0f, glm::length(at));
}

Color EarthPaint(const SurfacePoint& s) {
    const Vector3 n = Direction(s);
    Color c = Mix(Rgb(0x1A56A8), Rgb(0x2E7BD0), Fbm(n * 3.0f + 7.0f));
    // The narrow range from 0.5 to 0.53 gives crisp coasts; the offsets keep this noise from
    // lining up with the other layers.
    const float land = SmoothStep(0.5f, 0.53f, Fbm(n * 1.7f + Vector3(3.1f, 1.7f, 9.2f)));
    c = Mix(c, Mix(Rgb(0x3C9D3C), Rgb(0x8D7A4A), SmoothStep(0.45f, 0.65f, Fbm(n * 4.0f))), land);
    c = Mix(c, Rgb(0xFFFFFF), SmoothStep(0.6f, 0.72f, Fbm(n * 2.6f + 31.0f)) * 0.7f);
    // Both poles turn white between about 57 and 62 degrees of latitude. Painted last, the caps
    // cover everything below them.
    return Mix(c, Rgb(0xF4F8FF), SmoothStep(0.84f, 0.88f, std::abs(n.y)));
}

Color JupiterPaint(const SurfacePoint& s) {
    const Vector3 n = Direction(s);
    // Height sets the bands, nearly five cycles from pole to pole, and the noise shifts the phase
    // so their edges waver.
    const float bands = std::sin(n.y * 15.0f + 1.6f * Fbm(n * 3.0f));
    Color c = Mix(Rgb(0xE8D8B8), Rgb(0xC29567), SmoothStep(-0.4f, 0.4f, bands));
    c = Mix(c, Rgb(0x9C6B45), SmoothStep(0.7f, 1.0f, bands));
    return Mix(c, Rgb(0xC1502E), Spot(n, {0.45f, -0.35f, -0.82f}, {0.26f, 0.15f}));
}

Color UranusPaint(const SurfacePoint& s) {
    const Vector3 n = Direction(s);
    return Mix(Rgb(0xA6DEE6), Rgb(0xC4EEF2), 0.5f + 0.5f * std::sin(n.y * 9.0f + Fbm(n * 2.0f)));
}

Color MoonPaint(const SurfacePoint& s) {
    const Vector3 n = Direction(s);
    Color c = Mix(Rgb(0xC4C4C0), Rgb(0x9A9A98), SmoothStep(0.5f, 0.62f, Fbm(n * 2.2f + 5.0f)));
    for (int i = 0; i < 14; ++i) {
        // Each crater takes three hash indices of its own, up to 41, so the sizes from index 100
        // on share none.
        const Vector3 at(paint::Hash(i * 3) * 2 - 1, paint::Hash(i * 3 + 1) * 2 - 1,
                         paint::Hash(i * 3 + 2) * 2 - 1);
        // A vector this short has no dependable direction to normalize.
        if (glm::length(at) < 0.1f) continue;
        const float size = 0.2f + 0.22f * paint::Hash(i + 100);
        const float d = glm::length(n - glm::normalize(at)) / size;
        // The pale rim is full from 0.88 to 1 crater size and gone by 1.2. The dark floor comes
        // after it, so it covers the rim's inner edge.
        c = Mix(c, Rgb(0xE6E6E2), SmoothStep(0.7f, 0.88f, d) * (1.0f - SmoothStep(1.0f, 1.2f, d)));
        c = Mix(c, Rgb(0x6E6E6C), 1.0f - SmoothStep(0.6f, 0.82f, d));
    }
    return c;
}

Color NeptunePaint(const SurfacePoint& s) {
    const Vector3 n = Direction(s);
    Color c = Mix(Rgb(0x2A4FC8), Rgb(0x4B74E8), 0.5f + 0.5f * std::sin(n.y * 11.0f + 2.0f * Fbm(n * 2.5f)));
    c = Mix(c, Rgb(0xE8F0FF),
            SmoothStep(0.66f, 0.74f, Fbm(Vector3(n.x * 2.0f, n.y * 12.0f, n.z * 2.0f))) * 0.8f);
    return Mix(c, Rgb(0x172C7A), Spot(n, {-0.4f, -0.3f, -0.85f}, {0.2f, 0.12f}));
}

Color VenusPaint(const SurfacePoint& s) {
    const Vector3 n = Direction(s);
    // Adding height to x and z slants the noise, so the streaks run diagonally.
    const float swirl = Fbm(Vector3(n.x * 2.0f + n.y * 3.0f, n.y * 5.0f, n.z * 2.0f + n.y * 3.0f));
    return Mix(Mix(Rgb(0xD4A55E), Rgb(0xE8C582), SmoothStep(0.3f, 0.5f, swirl)), Rgb(0xF6E3B4),
               SmoothStep(0.55f, 0.75f, swirl));
}

Color MarsPaint(const SurfacePoint& s) {
    const Vector3 n = Direction(s);
    Color c = Mix(Rgb(0xC1502E), Rgb(0xD9824F), Fbm(n * 4.0f + 2.0f));
    c = Mix(c, Rgb(0x7E3320), SmoothStep(0.55f, 0.62f, Fbm(n * 2.0f + Vector3(8.0f, 1.0f, 4.0f))));
    // Without abs, only the upper pole gets a cap, unlike in EarthPaint.
    return Mix(c, Rgb(0xF6F2EE), SmoothStep(0.88f, 0.92f, n.y));
}

std::shared_ptr<engine::Mesh> Planet(const SurfacePaint& paint) {
    return SphereBuilder::Build(kRadius, kSegments, paint);
}

} // namespace

std::shared_ptr<engine::Mesh> PlanetShapes::Earth() {
    return Planet(EarthPaint);
}

std::shared_ptr<engine::Mesh> PlanetShapes::Jupiter() {
    return Planet(JupiterPaint);
}

std::shared_ptr<engine::Mesh> PlanetShapes::Uranus() {
    return Planet(UranusPaint);
}

std::shared_ptr<engine::Mesh> PlanetShapes::Moon() {
    return Planet(MoonPaint);
}

std::shared_ptr<engine::Mesh> PlanetShapes::Neptune() {
    return Planet(NeptunePaint);
}

std::shared_ptr<engine::Mesh> PlanetShapes::Venus() {
    return Planet(VenusPaint);
}

std::shared_ptr<engine::Mesh> PlanetShapes::Mars() {
    return Planet(MarsPaint);
}

} // namespace plimmo
