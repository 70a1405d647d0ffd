#include "scenes/content/BubbleLook.h"

#include "scenes/content/SlimeView.h"
#include "scenes/content/SphereBuilder.h"

namespace plimmo {

namespace {

// Behind the sheet (z = 0) by a bubble and a little: a new bubble is hidden until it breaks through.
constexpr float kSpawnDepth = 0.6f;
// Keeps bubbles off the screen's edges.
constexpr float kMargin = 0.5f;

} // namespace

std::shared_ptr<engine::Mesh> BubbleLook::MakeMesh() {
    return SphereBuilder::Build(0.5f, 4, paint::Plain(engine::Color::White()));
}

std::shared_ptr<engine::Material> BubbleLook::MakeMaterial() {
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Lit, "Bubble");
    material->SetBlendMode(engine::BlendMode::Alpha);
    material->SetColor(engine::Color(0.85f, 0.95f, 1.0f, 0.35f));
    material->SetFloat(engine::Material::kGloss, 0.95f);
    material->SetFloat(engine::Material::kSpecular, 1.2f);
    material->SetFloat(engine::Material::kRimStrength, 1.2f);
    material->SetFloat(engine::Material::kRimPower, 2.5f);
    return material;
}

engine::Vector3 BubbleLook::BoundTL() {
    const float halfWidth = SlimeView::kViewHeight * SlimeView::kViewAspect * 0.5f - kMargin;
    const float halfHeight = SlimeView::kViewHeight * 0.5f - kMargin;
    return {-halfWidth, halfHeight, kSpawnDepth};
}

engine::Vector3 BubbleLook::BoundBr() {
    const engine::Vector3 topLeft = BoundTL();
    return {-topLeft.x, -topLeft.y, kSpawnDepth};
}

} // namespace plimmo
