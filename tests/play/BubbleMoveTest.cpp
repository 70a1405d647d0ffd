/*
 * Follows a bubble from the controller call that spawns it, through its rise, to its
 * disappearance. The tests drive the shared world by simulated time and search it for BubbleMove
 * components again after each step, since a finished bubble is no longer found there.
 */
#include "play/BubbleMove.h"

#include "tests/play/PlimmoControllerTestScene.h"

namespace plimmo::test {
namespace {

class Bubbles : public ControllerScene {
protected:
    std::vector<BubbleMove*> Alive() const { return world.FindObjectsOfType<BubbleMove>(); }
};

TEST_F(Bubbles, ABubbleAppearsBetweenTheBoundsAtTheLowerBoundsDepthUnrotatedAndAtTheTop) {
    for (int i = 0; i < 20; ++i)
        controller->GenerateBBmaker();
    const auto bubbles = Alive();
    ASSERT_EQ(bubbles.size(), 20u);
    for (const BubbleMove* bubble : bubbles) {
        const engine::Vector3 p = bubble->transform().position();
        EXPECT_GE(p.x, -1.0f);
        EXPECT_LE(p.x, 1.0f);
        EXPECT_GE(p.y, -2.0f);
        EXPECT_LE(p.y, 2.0f);
        EXPECT_FLOAT_EQ(p.z, 0.5f);
        EXPECT_EQ(bubble->gameObject().parent(), nullptr);
        EXPECT_EQ(bubble->transform().rotation(), glm::identity<engine::Quaternion>());
        EXPECT_EQ(bubble->ToPos, engine::Vector3(p.x, p.y, BubbleMove::kTargetDepth));
    }
}

TEST_F(Bubbles, ABubbleRisesAtFiveUnitsASecondAndGoesAFifthOfASecondAfterArriving) {
    controller->GenerateBBmaker();
    BubbleMove& bubble = *Alive().at(0);
    const engine::Vector3 start = bubble.transform().position();
    // At 5 units a second the 2 units take 0.4 s, so 0.2 s is halfway and the next 0.25 s runs
    // 0.05 s past the arrival.
    world.AdvanceSeconds(0.2f); // 1 of the 2 units
    EXPECT_NEAR(bubble.transform().position().z, start.z - 1.0f, 0.1f);
    EXPECT_FALSE(bubble.Once);
    EXPECT_FLOAT_EQ(bubble.transform().position().x, start.x);

    world.AdvanceSeconds(0.25f); // there
    EXPECT_TRUE(bubble.Once);
    EXPECT_EQ(bubble.transform().position(), bubble.ToPos);
    world.AdvanceSeconds(0.1f);
    EXPECT_EQ(Alive().size(), 1u);
    // Arrival near 0.4 s plus a fifth of a second ends the bubble near 0.6 s: present at 0.55 s,
    // gone at 0.7 s.
    world.AdvanceSeconds(0.15f);
    EXPECT_TRUE(Alive().empty());
}

TEST_F(Bubbles, StoppedCyclesLetTheBubblesAlreadyRisingFinish) {
    controller->CreateBubbles();
    world.AdvanceSeconds(0.5f);
    const size_t rising = Alive().size();
    // Without a rising bubble the final empty check would prove nothing.
    ASSERT_GT(rising, 0u);
    controller->StopBubblers();
    world.RunFrames(1);
    EXPECT_EQ(Alive().size(), rising);
    world.AdvanceSeconds(1.0f);
    EXPECT_TRUE(Alive().empty());
}

} // namespace
} // namespace plimmo::test
