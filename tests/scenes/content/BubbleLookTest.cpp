// Where the bubbles of a liquid slime appear and how they look.

#include "scenes/content/BubbleLook.h"

#include "MeshChecks.h"
#include "scenes/content/SlimeView.h"

#include <gtest/gtest.h>

namespace plimmo {
namespace {

TEST(BubbleLook, SpawnsBubblesBehindTheSheetWithinTheView) {
    const engine::Vector3 tl = BubbleLook::BoundTL(), br = BubbleLook::BoundBr();
    // The builder draws x between the two corners' x and y between their y.
    EXPECT_LT(tl.x, br.x);
    EXPECT_GT(tl.y, br.y);
    const float halfWidth = SlimeView::kViewHeight * SlimeView::kViewAspect * 0.5f;
    for (const engine::Vector3& corner : {tl, br}) {
        EXPECT_LT(std::abs(corner.x), halfWidth);
        EXPECT_LT(std::abs(corner.y), SlimeView::kViewHeight * 0.5f);
    }
    // A bubble rises towards the camera up to z = -1.5: it must start behind the sheet at z = 0, and
    // out of reach of a finger pushing the sheet in.
    EXPECT_GT(br.z, BubbleLook::kDiameter * 0.5f);
    EXPECT_EQ(tl.z, br.z) << "spawned at the bottom-right corner's depth";
}

TEST(BubbleLook, IsAClosedSeeThroughSphere) {
    const auto mesh = BubbleLook::MakeMesh();
    EXPECT_TRUE(test::IsClosed(*mesh));
    EXPECT_NEAR(mesh->bounds().size().x, 1.0f, 0.01f);
    const auto material = BubbleLook::MakeMaterial();
    EXPECT_TRUE(material->IsTransparent());
    EXPECT_LT(material->color().a, 0.6f);
}

} // namespace
} // namespace plimmo
