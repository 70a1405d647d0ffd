/*
 * Pairs a vertex paint with a mesh builder for each sheet and clay blob. The public makers only
 * choose colours, a seed or a form; SheetWith and ClayWith fix the sizes and pass the paint on to
 * a builder, which calls it once per vertex. The patterns are noise read at fixed offsets, so a
 * maker gives the same mesh on each call.
 */
#include "scenes/content/SlimeShapes.h"

#include "scenes/content/SheetBuilder.h"
#include "scenes/content/SlimeView.h"
#include "scenes/content/SphereBuilder.h"

#include <array>
#include <cassert>

namespace plimmo {

using engine::Color;
using engine::Vector3;
using paint::Mix;
using paint::Rgb;
using paint::SmoothStep;

namespace {

// 12 x 24^2 = 6,912 triangles: dense enough that a dent is round.
constexpr int kClaySegments = 24;

std::shared_ptr<engine::Mesh> SheetWith(const SurfacePaint& paint) {
    // One quad fewer than particles each way: a vertex on every particle.
    return SheetBuilder::Build({SlimeView::kSheetWidth, SlimeView::kSheetHeight},
                               SlimeView::kSheetColumns - 1, SlimeView::kSheetRows - 1, paint);
}

// Three colours folded into each other by warped noise, like slime stirred a few times.
SurfacePaint Swirl(unsigned a, unsigned b, unsigned c, float seed) {
    // Captured by value, because the paint outlives this call. The seed is the third noise
    // coordinate, so each sheet reads its own slice.
    return [=](const SurfacePoint& s) {
        const Vector3 p(s.position.x * 0.45f, s.position.y * 0.45f, seed);
        const float warp = paint::Fbm(p + Vector3(5.2f, 1.3f, 0.0f));
        const float t = paint::Fbm(p + Vector3(warp * 2.5f, warp * 1.5f, 0.0f));
        const float u = paint::Fbm(p * 1.7f + Vector3(9.1f, warp * 2.0f, 3.0f));
        // Up to t = 0.36 this is pure a, from 0.64 pure b.
        const Color first = Mix(Rgb(a), Rgb(b), SmoothStep(0.36f, 0.64f, t));
        return Mix(first, Rgb(c), SmoothStep(0.46f, 0.66f, u));
    };
}

struct ClayForm {
    Vector3 squash; // scale per axis of a ball kClayWidth across
    float lumps;    // share of the radius that noise moves the surface in or out
};

// A row's position is the form number, so moving a row changes what existing callers get.
constexpr std::array<ClayForm, SlimeShapes::kClayForms> kForms = {{
    {{1.0f, 1.0f, 0.42f}, 0.02f}, // puck
    {{0.9f, 0.9f, 0.9f}, 0.01f},  // ball
    {{0.78f, 1.0f, 0.6f}, 0.02f}, // egg
    {{1.0f, 0.9f, 0.55f}, 0.12f}, // lumpy blob
    {{1.0f, 0.8f, 0.5f}, 0.05f},  // cushion
    {{0.95f, 0.7f, 0.5f}, 0.08f}, // pebble
}};

std::shared_ptr<engine::Mesh> ClayWith(int form, const SurfacePaint& paint) {
    assert(form >= 0 && form < SlimeShapes::kClayForms);
    // Where asserts are compiled out, the clamp still keeps the index inside the table: form 9
    // gives the last row.
    const ClayForm shape = kForms[static_cast<std::size_t>(std::clamp(form, 0, SlimeShapes::kClayForms - 1))];
    const float radius = SlimeView::kClayWidth * 0.5f;
    auto reshape = [shape, radius, form](Vector3 p) {
        // Noise is recentred on 0: a reading of 0.75 gives lump 0.5, which with lumps 0.12 scales
        // the point by 1.06. The offset by form moves each one to another part of the noise.
        const float lump =
            (paint::Fbm(p / radius * 1.3f + Vector3(static_cast<float>(form) * 7.0f)) - 0.5f) * 2.0f;
        return p * shape.squash * (1.0f + shape.lumps * lump);
    };
    return SphereBuilder::Build(radius, kClaySegments, paint, reshape);
}

SurfacePaint Rainbow(float seed) {
    return [seed](const SurfacePoint& s) {
        const Vector3 p = s.position / SlimeView::kClayWidth;
        const float hue = paint::Fbm(p * 2.5f + Vector3(seed)) * 2.0f + p.x * 0.8f + p.y * 0.5f;
        const Color wheel[] = {Rgb(0xFF6B9D), Rgb(0xFFD56B), Rgb(0x7CF29A), Rgb(0x6BC8FF), Rgb(0xB98CFF)};
        // Wraps the hue onto the five colours: 0.5 becomes 2.5, halfway between entries 2 and 3.
        // Past the last colour the blend returns to the first, so no seam shows.
        const float at = engine::math::Repeat(hue * 5.0f, 5.0f);
        const int index = static_cast<int>(at) % 5;
        return Mix(wheel[index], wheel[(index + 1) % 5], SmoothStep(0.0f, 1.0f, at - std::floor(at)));
    };
}

} // namespace

std::shared_ptr<engine::Mesh> SlimeShapes::Sheet() {
    return SheetWith(paint::Plain(Color::White()));
}

std::shared_ptr<engine::Mesh> SlimeShapes::MultiSheet1() {
    return SheetWith(Swirl(0xFF8FC7, 0xFFF176, 0x80DEEA, 1.0f));
}

std::shared_ptr<engine::Mesh> SlimeShapes::MultiSheet2() {
    return SheetWith(Swirl(0x9575CD, 0x4DD0E1, 0xC6FF00, 2.0f));
}

std::shared_ptr<engine::Mesh> SlimeShapes::MultiSheet3() {
    return SheetWith(Swirl(0xFF7043, 0xFFCA28, 0xEC407A, 3.0f));
}

std::shared_ptr<engine::Mesh> SlimeShapes::Clay(int form) {
    return ClayWith(form, paint::Plain(Color::White()));
}

std::shared_ptr<engine::Mesh> SlimeShapes::MagicClay(int form) {
    return ClayWith(form, Rainbow(static_cast<float>(form) * 3.7f));
}

} // namespace plimmo
