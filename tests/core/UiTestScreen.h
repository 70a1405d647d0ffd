#pragma once
// UiTestScreen: a screen for headless UI tests. It installs an Input service that the test feeds and
// that becomes each frame's state at the start of the frame (as the platform shell does), and a root
// canvas scaled from the reference resolution, under which the test builds its UI. Header-only, so
// the tests of other folders can use it too. Made on a test's stack after its world, gone with the test.

#include "engine/input/Input.h"
#include "engine/scene/FramePhase.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessWorld.h"

#include <memory>

namespace plimmo::test {

class UiTestScreen {
public:
    explicit UiTestScreen(engine::test::HeadlessWorld& world, int width = 1125, int height = 2436)
        : world_(world), input_(std::make_shared<engine::Input>()) {
        input_->SetScreen(width, height, 160.0f);
        world.SetService(input_);
        world.AddFrameHook(
            engine::FramePhase::Input, [in = input_](engine::World&) { in->NewFrame(); }, -1000);
        canvasObject_ = &world.CreateObject("Canvas");
        canvasObject_->AddComponent<engine::RectTransform>();
        canvasObject_->AddComponent<engine::CanvasScaler>();
        canvas_ = &canvasObject_->AddComponent<engine::Canvas>();
        canvas_->UpdateForScreen();
    }

    engine::Input& input() { return *input_; }
    engine::Canvas& canvas() { return *canvas_; }
    engine::GameObject& root() { return *canvasObject_; }

    // Lays the canvas out now, so rects read their final places.
    void Layout() {
        canvas_->UpdateForScreen();
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(canvas_->rectTransform());
    }

    // The centre of the object's rect on the screen, in pixels.
    engine::Vector2 CentreOf(const engine::GameObject& object) {
        Layout();
        const engine::Rect r = engine::RectTransform::Of(object)->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    // A finger goes down on the object in one frame and lifts in the next: the click arrives in the
    // second frame.
    void Tap(const engine::GameObject& object) {
        const engine::Vector2 at = CentreOf(object);
        input_->FeedTouchDown(0, at);
        world_.RunFrames(1);
        input_->FeedTouchUp(0, at);
        world_.RunFrames(1);
    }

private:
    engine::test::HeadlessWorld& world_;
    std::shared_ptr<engine::Input> input_;
    engine::GameObject* canvasObject_ = nullptr;
    engine::Canvas* canvas_ = nullptr;
};

} // namespace plimmo::test
