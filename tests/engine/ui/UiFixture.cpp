/*
 * Builds the world that the UI tests share and turns pointer gestures into input events and
 * frames. Objects are usable for measuring as soon as the builders return, before any frame has
 * run. Gestures are made of single steps, and what a handler did can be checked once the call
 * returns.
 */
#include "UiFixture.h"

#include "engine/scene/World.h"

namespace engine::testing {

UiFixture::UiFixture() {
    input->SetScreen(kScreenWidth, kScreenHeight, 160.0f);
    world.SetService(input);
    // The early priority starts the input's new frame ahead of later Input hooks. The lambda keeps
    // its own shared pointer to the service.
    world.AddFrameHook(
        FramePhase::Input, [in = input](World&) { in->NewFrame(); }, -1000);
}

GameObject& UiFixture::MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject& object = world.CreateObject(name);
    object.AddComponent<RectTransform>();
    object.AddComponent<CanvasScaler>();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    // Computes scale and size at once; the scaler must already be attached.
    canvas.UpdateForScreen();
    return object;
}

GameObject& UiFixture::MakeUi(const std::string& name, GameObject& parent, Vector2 size, Vector2 position,
                              Vector2 anchor) {
    GameObject& object = world.CreateObject(name, &parent);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Vector2 UiFixture::CentreOf(GameObject& object) {
    const Rect r = RectOf(object).screenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

void UiFixture::Down(Vector2 at, int finger) {
    input->FeedTouchDown(finger, at);
    world.RunFrames(1);
}

void UiFixture::MoveTo(Vector2 at, int finger) {
    input->FeedTouchMove(finger, at);
    world.RunFrames(1);
}

void UiFixture::Up(Vector2 at, int finger) {
    input->FeedTouchUp(finger, at);
    world.RunFrames(1);
}

void UiFixture::Tap(Vector2 at, int finger) {
    Down(at, finger);
    Up(at, finger);
}

void UiFixture::Drag(Vector2 from, Vector2 to, int steps, int finger) {
    Down(from, finger);
    // With 5 steps from 0 to 100 the moves go to 20, 40, 60, 80 and 100. The cast avoids integer
    // division, which would give 0 until the last step.
    for (int i = 1; i <= steps; ++i)
        MoveTo(from + (to - from) * (static_cast<float>(i) / steps), finger);
    Up(to, finger);
}

} // namespace engine::testing
