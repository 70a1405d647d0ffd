#include "scenes/content/BallShapes.h"

#include "scenes/content/SphereBuilder.h"

#include <array>
#include <numbers>

namespace plimmo {

using engine::Color;
using engine::Vector3;
using paint::Band;
using paint::Mix;
using paint::Rgb;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRadius = 0.5f;
// 12 x 14^2 = 2,352 triangles. An even count puts rows of points on the lines through the middle of
// each cube face, where the straight seams run.
constexpr int kSegments = 14;
// Lines on the unit sphere fade over about half the spacing of the points (0.11).
constexpr float kSoft = 0.05f;

Vector3 Direction(const SurfacePoint& s) {
    return glm::normalize(s.position);
}

// The curve of a tennis ball's or baseball's seam on the unit sphere, sampled once.
const std::array<Vector3, 240>& SeamCurve() {
    static const std::array<Vector3, 240> curve = [] {
        std::array<Vector3, 240> points{};
        const float a = 0.75f, b = 0.25f;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const float t = 2.0f * kPi * i / points.size();
            points[i] = Vector3(a * std::cos(t) + b * std::cos(3 * t), a * std::sin(t) - b * std::sin(3 * t),
                                2.0f * std::sqrt(a * b) * std::sin(2 * t));
        }
        return points;
    }();
    return curve;
}

float SeamDistance(Vector3 n) {
    float nearest = INFINITY;
    for (const Vector3& c : SeamCurve())
        nearest = std::min(nearest, glm::length(n - c));
    return nearest;
}

Color VolleyBallPaint(const SurfacePoint& s) {
    const Vector3 n = Direction(s);
    const Vector3 a = glm::abs(n);
    const int k = a.x > a.y ? (a.x > a.z ? 0 : 2) : (a.y > a.z ? 1 : 2);
    const float u = n[(k + 1) % 3] / a[k];
    const float second = std::max(a[(k + 1) % 3], a[(k + 2) % 3]);
    // Each face of the cube carries three strips; the strips of neighbouring faces run crosswise.
    const int strip = u < -1.0f / 3.0f ? 0 : (u > 1.0f / 3.0f ? 2 : 1);
    const unsigned kPalette[] = {0xFFD23F, 0x1F5FBF, 0xFAFAFA};
    const Color panel = Rgb(kPalette[(strip + k) % 3]);
    const float seam = std::min((std::abs(std::abs(u) - 1.0f / 3.0f)) * a[k], a[k] - second);
    return Mix(panel, Rgb(0x555555), Band(seam, 0.02f, kSoft));
}

Color BaseBallPaint(const SurfacePoint& s) {
    const float d = SeamDistance(Direction(s));
    return Mix(Rgb(0xF5F3EA), Rgb(0xD32F2F), Band(std::abs(d - 0.09f), 0.025f, kSoft));
}

Color TennisBallPaint(const SurfacePoint& s) {
    const Vector3 n = Direction(s);
    const Color felt = Mix(Rgb(0xC8E03A), Rgb(0xDCEB5A), paint::Noise(n * 14.0f));
    return Mix(felt, Rgb(0xFAFAF0), Band(SeamDistance(n), 0.045f, kSoft));
}

// The twelve pentagons of a football sit on the corners of an icosahedron; each pentagon's corners
// point at its neighbouring pentagons.
struct Pentagon {
    Vector3 centre;
    Vector3 corner; // tangent direction of one corner
};

const std::array<Pentagon, 12>& Pentagons() {
    static const std::array<Pentagon, 12> pentagons = [] {
        const float phi = (1.0f + std::sqrt(5.0f)) / 2.0f;
        std::array<Vector3, 12> v{};
        int i = 0;
        for (float a : {-1.0f, 1.0f})
            for (float b : {-phi, phi}) {
                v[i++] = glm::normalize(Vector3(0, a, b));
                v[i++] = glm::normalize(Vector3(a, b, 0));
                v[i++] = glm::normalize(Vector3(b, 0, a));
            }
        std::array<Pentagon, 12> out{};
        for (std::size_t j = 0; j < v.size(); ++j) {
            Vector3 nearest = v[(j + 1) % 12];
            for (const Vector3& w : v)
                if (w != v[j] && glm::dot(w, v[j]) > glm::dot(nearest, v[j])) nearest = w;
            out[j] = {v[j], glm::normalize(nearest - v[j] * glm::dot(nearest, v[j]))};
        }
        return out;
    }();
    return pentagons;
}

Color FootBallPaint(const SurfacePoint& s) {
    const Vector3 n = Direction(s);
    const Pentagon* nearest = &Pentagons()[0];
    for (const Pentagon& p : Pentagons())
        if (glm::dot(p.centre, n) > glm::dot(nearest->centre, n)) nearest = &p;
    const Vector3 onPlane = n / glm::dot(n, nearest->centre) - nearest->centre;
    const float rho = glm::length(onPlane);
    const Vector3 side = glm::cross(nearest->centre, nearest->corner);
    const float angle = std::atan2(glm::dot(onPlane, side), glm::dot(onPlane, nearest->corner));
    const float sector = 2.0f * kPi / 5.0f;
    const float within = engine::math::Repeat(angle, sector) - sector / 2.0f;
    const float edge = 0.36f * std::cos(kPi / 5.0f) / std::cos(within);
    return Mix(Rgb(0xFAFAFA), Rgb(0x1A1A1A), Band(rho - edge, 0.0f, kSoft));
}

Color BasketBallPaint(const SurfacePoint& s) {
    const Vector3 n = Direction(s);
    const Color leather = Mix(Rgb(0xD9651E), Rgb(0xE8813A), paint::Noise(n * 20.0f));
    // The two great circles cross at the front; the two curved lines are small circles round the x axis.
    const float line =
        std::min({std::abs(n.y), std::abs(n.x), std::abs(std::sqrt(n.y * n.y + n.z * n.z) - 0.72f)});
    return Mix(leather, Rgb(0x1A1A1A), Band(line, 0.03f, kSoft));
}

std::shared_ptr<engine::Mesh> Ball(const SurfacePaint& paint) {
    return SphereBuilder::Build(kRadius, kSegments, paint);
}

} // namespace

std::shared_ptr<engine::Mesh> BallShapes::VolleyBall() {
    return Ball(VolleyBallPaint);
}

std::shared_ptr<engine::Mesh> BallShapes::BaseBall() {
    return Ball(BaseBallPaint);
}

std::shared_ptr<engine::Mesh> BallShapes::FootBall() {
    return Ball(FootBallPaint);
}

std::shared_ptr<engine::Mesh> BallShapes::TennisBall() {
    return Ball(TennisBallPaint);
}

std::shared_ptr<engine::Mesh> BallShapes::BasketBall() {
    return Ball(BasketBallPaint);
}

} // namespace plimmo
