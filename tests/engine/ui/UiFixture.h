#pragma once
// Shared set-up of the UI tests: a headless world with an Input service for a 375 x 812 screen at 160 dpi,
// a canvas scaled from the 1125 x 2436 reference (scale 1/3), builders of UI objects, and pointer
// helpers that feed the input and run one frame per step, as a finger would.

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace engine::testing {

class UiFixture : public ::testing::Test {
protected:
    static constexpr int kScreenWidth = 375;
    static constexpr int kScreenHeight = 812;

    UiFixture();

    // A root canvas with a scaler at the defaults (reference 1125 x 2436, match height).
    GameObject& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
    // A UI object under parent, anchored at `anchor` (both corners), pivot in the middle, `size` canvas
    // units, `position` from its anchor.
    GameObject& MakeUi(const std::string& name, GameObject& parent, Vector2 size, Vector2 position = {0, 0},
                       Vector2 anchor = {0.5f, 0.5f});
    static RectTransform& RectOf(GameObject& object) { return *RectTransform::Of(object); }
    // The screen pixel at the middle of the object's rect.
    static Vector2 CentreOf(GameObject& object);

    // Each runs one frame after feeding the input.
    void Down(Vector2 at, int finger = 0);
    void MoveTo(Vector2 at, int finger = 0);
    void Up(Vector2 at, int finger = 0);
    void Hold(int frames = 1) { world.RunFrames(frames); }
    // Down, then up at the same place one frame later.
    void Tap(Vector2 at, int finger = 0);
    // Down at `from`, `steps` moves to `to`, up there.
    void Drag(Vector2 from, Vector2 to, int steps = 5, int finger = 0);

    test::HeadlessWorld world;
    std::shared_ptr<Input> input = std::make_shared<Input>();
};

} // namespace engine::testing
