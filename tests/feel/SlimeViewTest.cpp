// The box the main scene's slime view keeps a slime in: across and up exactly the frame the camera
// shows of the slime's plane, in depth between the camera and the background plane.

#include "scenes/content/SlimeView.h"

#include "engine/render/CameraComponent.h"
#include "scenes/SlimeViewBuilder.h"
#include "tests/feel/SlimePlay.h"

#include <gtest/gtest.h>

namespace plimmo::test {
namespace {

TEST(SlimeViewBounds, AreTheVisibleFrameOfTheSlimesPlaneWithinTheDepthLimits) {
    ScreensWorld s;
    s.Build();
    engine::CameraComponent* camera = engine::CameraComponent::Main(s.world);
    ASSERT_NE(camera, nullptr);
    const engine::Bounds box = SlimeViewBounds(*camera);

    const engine::Vector3 low = camera->WorldToScreenPoint({box.min().x, box.min().y, 0.0f});
    const engine::Vector3 high = camera->WorldToScreenPoint({box.max().x, box.max().y, 0.0f});
    EXPECT_NEAR(low.x, 0.0f, 0.5f);
    EXPECT_NEAR(low.y, 0.0f, 0.5f);
    EXPECT_NEAR(high.x, ScreensWorld::kScreenWidth, 0.5f);
    EXPECT_NEAR(high.y, ScreensWorld::kScreenHeight, 0.5f);
    EXPECT_NEAR(box.size().y, SlimeView::kViewHeight, 1e-3f);

    EXPECT_FLOAT_EQ(box.min().z, SlimeView::kNearLimit);
    EXPECT_FLOAT_EQ(box.max().z, SlimeView::kFarLimit);
    EXPECT_GT(box.min().z, camera->transform().position().z + camera->settings().nearClipPlane);
    EXPECT_LT(box.max().z, SlimeView::kBackgroundDepth);
}

} // namespace
} // namespace plimmo::test
