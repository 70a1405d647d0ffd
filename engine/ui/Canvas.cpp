/*
 * Fits a root canvas to the screen and keeps it registered with the UiSystem while enabled; a
 * nested canvas only copies its root's scale factor. Sizing works out the factor first, because
 * the rect size and the transform scale both depend on it.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <cassert>
#include <cmath>

namespace engine {

void Canvas::Awake() {
    UpdateForScreen();
}

void Canvas::OnEnable() {
    if (isRootCanvas()) UiSystem::Of(world()).Register(*this);
}

void Canvas::OnDisable() {
    // Asks with Service, which may give null, so nothing is unregistered when the world has no
    // UiSystem.
    if (auto* ui = world().Service<UiSystem>()) ui->Unregister(*this);
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    // Walks to the top without stopping, so the outermost canvas wins over any in between.
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return *root;
}

RectTransform& Canvas::rectTransform() const {
    RectTransform* rect = RectTransform::Of(gameObject());
    if (!rect) rect = &gameObject().AddComponent<RectTransform>();
    return *rect;
}

void Canvas::UpdateForScreen() {
    UpdateForScreen(UiSystem::Of(world()).screenSize());
}

void Canvas::UpdateForScreen(Vector2 screenSize) {
    if (!isRootCanvas()) {
        scaleFactor_ = rootCanvas().scaleFactor();
        return;
    }
    CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
    scaleFactor_ = scaler ? scaler->ComputeScaleFactor(screenSize) : 1.0f;
    // Written as !(x > 0) so that NaN fails too. The factor divides the screen size below, where 0
    // would give an infinite rect.
    if (!(scaleFactor_ > 0.0f) || !std::isfinite(scaleFactor_)) scaleFactor_ = 1.0f;

    RectTransform& rect = rectTransform();
    rect.SetAnchors(Vector2(0.0f), Vector2(0.0f));
    rect.SetPivot(Vector2(0.5f));
    // An 800 x 600 screen with a factor of 2 makes a rect of 400 x 300 units.
    rect.SetSizeDelta(screenSize / scaleFactor_);
    Transform& t = transform();
    const Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3(1.0f);
    // Cancels the parent's scale: a factor of 2 under a parent scaled by 4 gives a local scale of
    // 0.5.
    const Vector3 scale(scaleFactor_ / parentScale.x, scaleFactor_ / parentScale.y,
                        scaleFactor_ / parentScale.z);
    if (t.localScale() != scale) t.SetLocalScale(scale);
    const Vector3 centre(screenSize.x * 0.5f, screenSize.y * 0.5f, 0.0f);
    if (t.position() != centre) t.SetPosition(centre);
    if (t.rotation() != Quaternion(1, 0, 0, 0)) t.SetRotation(Quaternion(1, 0, 0, 0));
}

Rect Canvas::PixelAdjustRect(const RectTransform& rect) const {
    const auto corners = rect.GetWorldCorners();
    Vector2 lo(corners[0]), hi(corners[2]);
    // Edges are rounded before subtracting: x from 10.4 to 20.6 becomes 10 to 21, 11 pixels wide,
    // or 5.5 units at a factor of 2.
    lo = glm::round(lo);
    hi = glm::round(hi);
    const float s = scaleFactor_ > 0 ? scaleFactor_ : 1.0f;
    return {rect.rect().x, rect.rect().y, (hi.x - lo.x) / s, (hi.y - lo.y) / s};
}

} // namespace engine
