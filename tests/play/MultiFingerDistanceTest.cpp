/*
 * Runs MultiFingerDistance on a simulated soft body and checks how particles pass between lying
 * free, being held by a finger, tearing loose and returning to rest. Most tests keep one order:
 * add a slime, start the grab routine, place a finger, switch it on, run a frame, then drag or
 * lift. The checks compare records that have to agree: the particles each handle holds, AddedParts
 * for what is grabbed, ToReturn for what springs back and OriginalPos for the rest shape. Later
 * groups cover reset, recipe values, tilt gravity, the looped sound and sprinkles.
 */
#include "play/MultiFingerDistance.h"

#include "SlimeRig.h"
#include "core/AudioAssistant.h"
#include "core/PlimmoApp.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/base/Log.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/softbody/ParticleHandle.h"
#include "engine/softbody/SoftBodyWorld.h"
#include "engine/time/Random.h"

#include <gtest/gtest.h>
#include <set>

namespace plimmo {
namespace {

using engine::Vector2;
using engine::Vector3;
using test::SlimeRig;
using SlimeType = MultiFingerDistance::SlimeType;

// Drops the depth, so a particle pushed along z still measures as being where it lies in x and y.
engine::Vector2 Xy(const Vector3& v) {
    return {v.x, v.y};
}

// ---- grabbing

struct FirstHandleCase {
    // State given to finger 0; finger 1 is on in both cases, so the false case shows that a handle
    // that is off reserves no particles.
    bool firstOn;
    int expectedHolder;
};

class GrabByTwoHandles : public ::testing::TestWithParam<FirstHandleCase> {};

TEST_P(GrabByTwoHandles, PinsAParticleInReachOfBothToTheFirstEnabledHandleOnly) {
    SlimeRig rig;
    rig.AddSlime(SlimeRig::Sheet(), SlimeType::FullScreen);
    rig.StartGrabbing();
    rig.PlaceFinger(0, {0.0f, 0.0f});
    rig.PlaceFinger(1, {0.4f, 0.0f});
    // The fingers stand 0.4 apart with a reach of 0.5, so their circles overlap: a point at (0.2,
    // 0) is 0.2 from each. The overlap is collected before the frame that grabs, while the sheet
    // still lies at rest.
    const std::vector<int> shared = [&] {
        std::vector<int> both;
        for (int p : rig.ParticlesWithin({0.0f, 0.0f}, 0.5f))
            if (glm::distance(Xy(rig.Positions()[p]), Vector2(0.4f, 0.0f)) < 0.5f) both.push_back(p);
        return both;
    }();
    // An empty overlap would let the loop over shared particles pass without checking one.
    ASSERT_FALSE(shared.empty());
    rig.SetFingerOn(0, GetParam().firstOn);
    rig.SetFingerOn(1, true);
    rig.world.RunFrames(1);

    const int holder = GetParam().expectedHolder;
    for (int p : shared) {
        EXPECT_TRUE(rig.handles[holder]->Holds(p)) << "particle " << p;
        EXPECT_FALSE(rig.handles[1 - holder]->Holds(p)) << "particle " << p;
        EXPECT_TRUE(rig.grab->AddedParts.Contains(p));
    }
    // Pinned at the push depth, where it was in x and y.
    const auto& held = rig.handles[holder]->handle()->HeldParticles();
    // The holder takes its whole circle, not just the overlap. Counting after the grab works
    // because the pins changed only the depth and left x and y as they were.
    EXPECT_EQ(rig.handles[holder]->heldCount(),
              static_cast<int>(
                  rig.ParticlesWithin(holder == 0 ? Vector2(0.0f) : Vector2(0.4f, 0.0f), 0.5f).size()));
    EXPECT_FLOAT_EQ(held.front().offset.z, rig.grab->PushDistance);
}

INSTANTIATE_TEST_SUITE_P(FirstOnOrOff, GrabByTwoHandles,
                         ::testing::Values(FirstHandleCase{true, 0}, FirstHandleCase{false, 1}));

TEST(MultiFingerDistanceGrab, PinsNothingUntilTheGrabRoutineHasTakenTheRestShape) {
    SlimeRig rig;
    rig.AddSlime(SlimeRig::Sheet(), SlimeType::FullScreen);
    rig.PlaceFinger(0, {0.0f, 0.0f});
    rig.SetFingerOn(0, true);
    // The finger is already down and on for three frames, so the zero count comes from the closed
    // slime and not from a finger out of reach.
    rig.world.RunFrames(3);
    EXPECT_EQ(rig.handles[0]->heldCount(), 0);

    rig.grab->InitializePlimmo();
    // The call only starts the routine: the flag is still false here and turns true during the
    // next frame. That same frame also grabs under the waiting finger, so no new touch is needed
    // once the slime opens.
    EXPECT_FALSE(rig.grab->youhavefreedom);
    rig.world.RunFrames(1);
    EXPECT_TRUE(rig.grab->youhavefreedom);
    EXPECT_TRUE(rig.grab->ShouldIComeBack);
    EXPECT_EQ(rig.grab->OriginalPos.size(), rig.Positions().size());
    EXPECT_GT(rig.handles[0]->heldCount(), 0);
    EXPECT_TRUE(rig.actor->solver().ActiveParameters().keepRenderablePositions);
}

TEST(MultiFingerDistanceGrab, GrabsAlsoWhenItWokeBeforeTheActorMadeItsParticles) {
    SlimeRig rig;
    engine::GameObject& slime = rig.world.CreateObject("Slime");
    // The object stays inactive while both components are added, the grab component ahead of the
    // actor. Activating it afterwards gives the wake order that the test is named for.
    slime.SetActive(false);
    auto& grab = slime.AddComponent<MultiFingerDistance>();
    auto& actor = slime.AddComponent<engine::ParticleActor>(SlimeRig::Sheet());
    // This slime is put together by hand instead of through AddSlime, so the handles have to be
    // tied to its actor here.
    for (auto* handle : rig.handles)
        handle->SetActor(actor);
    slime.SetActive(true);
    grab.InitializePlimmo();
    rig.world.RunFrames(1);
    rig.PlaceFinger(0, {0.0f, 0.0f});
    rig.SetFingerOn(0, true);
    rig.world.RunFrames(1);
    EXPECT_GT(rig.handles[0]->heldCount(), 0);
    // Handle and AddedParts have to agree in number, which holds here because one finger alone is
    // on.
    EXPECT_EQ(grab.AddedParts.size(), rig.handles[0]->heldCount());
}

TEST(MultiFingerDistanceGrab, AFingerOnAPinnedBorderLeavesTheBorderWhereItIs) {
    SlimeRig rig;
    engine::SoftSheetDef sheet = SlimeRig::Sheet();
    sheet.pinBorder = true;
    MultiFingerDistance& grab = rig.AddSlime(sheet, SlimeType::FullScreen);
    rig.StartGrabbing();
    // A copy is kept because the rig's positions change as frames run, and the border is compared
    // with where it lay before the touch.
    const std::vector<Vector3> rest(rig.Positions().begin(), rig.Positions().end());
    rig.PlaceFinger(0, {2.0f, 2.0f}); // the sheet's corner
    rig.SetFingerOn(0, true);
    rig.world.RunFrames(1);
    // Guards the loop below: with nothing held, AddedParts would be empty and no inverse mass
    // would be looked at.
    ASSERT_GT(rig.handles[0]->heldCount(), 0) << "the free particles near the corner are held";
    for (int p : grab.AddedParts)
        EXPECT_GT(rig.actor->actor()->InverseMass(p), 0.0f) << "particle " << p << " is a border one";
    rig.DragFinger(0, {1.0f, 1.0f}, 10);
    rig.LiftFinger(0);
    rig.world.RunFrames(60);
    for (int p = 0; p < static_cast<int>(rest.size()); ++p) {
        // An inverse mass of 0 marks a particle the solver cannot move, so it picks out the pinned
        // border. The positions are compared exactly, without a tolerance, because such a particle
        // gets no correction at all, neither from the drag nor in the 60 frames after the lift.
        if (rig.actor->actor()->InverseMass(p) == 0.0f) {
            EXPECT_EQ(rig.Positions()[p], rest[p]) << "border particle " << p << " moved";
        }
    }
}

TEST(MultiFingerDistanceGrab, AGripThatDoesNotPushInCarriesABodyAcrossTheScreenAtEachParticlesOwnDepth) {
    SlimeRig rig;
    const engine::TriangleMesh bar = SlimeRig::BarMesh();
    MultiFingerDistance& grab = rig.AddSlime(SlimeRig::PlasticBar(bar), SlimeType::Shape);
    // With PushIn off a held particle keeps its own rest depth as its offset, instead of each one
    // being set to PushDistance. That is what lets a thick body be carried without flattening it.
    grab.PushIn = false;
    rig.StartGrabbing();
    const std::vector<Vector3> rest(rig.Positions().begin(), rig.Positions().end());
    rig.PlaceFinger(0, {0.6f, 0.0f});
    rig.SetFingerOn(0, true);
    rig.world.RunFrames(1);
    ASSERT_GT(rig.handles[0]->heldCount(), 0);
    // The finger sits in the plane z = 0: a held point's depth is its offset's.
    for (const auto& held : rig.handles[0]->handle()->HeldParticles())
        EXPECT_FLOAT_EQ(held.offset.z, rest[held.index].z) << "particle " << held.index;

    rig.DragFinger(0, {1.2f, 0.4f}, 20);
    float nearest = 1e9f, furthest = -1e9f;
    // Measures the depth spread of the held particles alone, while the finger is still down.
    for (int p : grab.AddedParts) {
        nearest = std::min(nearest, rig.Positions()[p].z);
        furthest = std::max(furthest, rig.Positions()[p].z);
    }
    // The bar is a unit deep: the held part keeps that depth rather than being squashed onto one plane.
    EXPECT_GT(furthest - nearest, 0.8f);
    rig.LiftFinger(0);
    rig.world.RunFrames(60);
    // The largest rest depth to either side of z = 0. After the lift the whole bar, not only the
    // held part, has to stay within 0.05 of it: a bar reaching 0.5 each way may reach 0.55.
    float deepest = 0.0f;
    for (const Vector3& p : rest)
        deepest = std::max(deepest, std::abs(p.z));
    for (const Vector3& p : rig.Positions())
        EXPECT_LE(std::abs(p.z), deepest + 0.05f) << "the grip moved the bar in depth";
}

// ---- tearing

struct TearCase {
    // Recipe value for PushGlueParameters, which sets the distance at which a particle tears: 0
    // gives 0.05, 50 gives 2.025 and 100 gives 4.
    float glue;
    float restOffset; // how far the rest position of one grabbed particle is moved away
    bool torn;
};

class GlueTear : public ::testing::TestWithParam<TearCase> {};

TEST_P(GlueTear, TearsAGrabbedParticleLooseOnlyBeyondTheStretchDistanceWhileTheRestStayHeld) {
    SlimeRig rig;
    MultiFingerDistance& grab = rig.AddSlime(SlimeRig::Sheet(), SlimeType::FullScreen);
    grab.PushGlueParameters(GetParam().glue);
    // Pinned where they lie, so the sheet keeps still and only the moved rest position matters.
    grab.PushDistance = 0.0f;
    rig.StartGrabbing();
    rig.PlaceFinger(0, {0.0f, 0.0f});
    rig.SetFingerOn(0, true);
    rig.world.RunFrames(1);
    const int before = rig.handles[0]->heldCount();
    // Within 0.1 of the finger, well inside its reach of 0.5, so the particle is certain to be
    // among the held ones.
    const int pulled = rig.ParticlesWithin({0.0f, 0.0f}, 0.1f).front();
    ASSERT_TRUE(rig.handles[0]->Holds(pulled));

    // Tearing depends on how far a held particle is from its rest position, so moving the rest
    // position stretches it as a drag would. It stretches this one particle only, which keeps its
    // neighbours below the limit.
    grab.OriginalPos[pulled].x -= GetParam().restOffset;
    rig.world.RunFrames(1);

    // A torn particle leaves the handle and AddedParts and enters ToReturn within the same frame.
    // The count may drop by one at most, or neighbours would have torn along with it.
    EXPECT_EQ(!rig.handles[0]->Holds(pulled), GetParam().torn);
    EXPECT_EQ(!grab.AddedParts.Contains(pulled), GetParam().torn);
    EXPECT_EQ(grab.ToReturn.Contains(pulled), GetParam().torn);
    EXPECT_EQ(rig.handles[0]->heldCount(), before - (GetParam().torn ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(GlueValues, GlueTear,
                         ::testing::Values(TearCase{0.0f, 0.03f, false}, TearCase{0.0f, 0.07f, true},
                                           TearCase{50.0f, 2.0f, false}, TearCase{50.0f, 2.05f, true},
                                           TearCase{100.0f, 3.9f, false}, TearCase{100.0f, 4.1f, true}));

TEST(MultiFingerDistanceGrab, ATornParticleIsGrabbedAgainWhenItComesBackWithinReach) {
    SlimeRig rig;
    MultiFingerDistance& grab = rig.AddSlime(SlimeRig::Sheet(), SlimeType::FullScreen);
    rig.StartGrabbing();
    rig.PlaceFinger(0, {0.0f, 0.0f});
    rig.SetFingerOn(0, true);
    rig.world.RunFrames(1);
    const int p = rig.ParticlesWithin({0.0f, 0.0f}, 0.1f).front();
    const Vector3 rest = grab.OriginalPos[p];
    // Five units is past the default tear distance of 1.8, so the next frame tears the particle
    // loose although the finger has not moved.
    grab.OriginalPos[p].x += 5.0f;
    rig.world.RunFrames(1);
    ASSERT_TRUE(grab.ToReturn.Contains(p));

    // Putting the rest position back removes the stretch while the finger still covers the
    // particle. The next frame takes it up again and strikes it off ToReturn, so it is not held
    // and pulled back at the same time.
    grab.OriginalPos[p] = rest;
    rig.world.RunFrames(1);
    EXPECT_TRUE(rig.handles[0]->Holds(p));
    EXPECT_FALSE(grab.ToReturn.Contains(p));
}

// ---- release

TEST(MultiFingerDistanceRelease, AShapeSlimeKeepsThePulledShapeAndEachReleaseMakesItTheRestShape) {
    SlimeRig rig;
    const engine::TriangleMesh bar = SlimeRig::BarMesh();
    MultiFingerDistance& grab = rig.AddSlime(SlimeRig::PlasticBar(bar), SlimeType::Shape);
    grab.PushDistance = 0.0f;
    rig.StartGrabbing();
    // The routine leaves this flag false for a Shape slime, while a FullScreen one has it true
    // once the slime is open. It decides what a release does: keep the new shape or spring back.
    EXPECT_FALSE(grab.ShouldIComeBack);
    const std::vector<Vector3> initial(rig.Positions().begin(), rig.Positions().end());
    // Extent of the whole body in x, read afresh from the live positions at each call.
    auto width = [&] {
        float low = 1e9f, high = -1e9f;
        for (const Vector3& p : rig.Positions()) {
            low = std::min(low, p.x);
            high = std::max(high, p.x);
        }
        return high - low;
    };
    const float restWidth = width();

    // Both ends held, the right one pulled out by a unit.
    rig.PlaceFinger(0, {-0.9f, 0.0f});
    rig.PlaceFinger(1, {0.9f, 0.0f});
    rig.SetFingerOn(0, true);
    rig.SetFingerOn(1, true);
    rig.world.RunFrames(1);
    rig.DragFinger(1, {1.9f, 0.0f}, 60);
    // Frames with both fingers still, so the bar can settle into the pulled shape before it is let
    // go.
    rig.world.RunFrames(30);
    rig.LiftFinger(1);
    rig.LiftFinger(0);
    // Copied right after the last lift and before more frames run, because the new rest shape
    // equals the positions exactly only until the particles move on.
    const std::vector<Vector3> atRelease(rig.Positions().begin(), rig.Positions().end());
    EXPECT_EQ(grab.OriginalPos, atRelease);
    EXPECT_NE(grab.OriginalPos, initial);
    EXPECT_TRUE(grab.AddedParts.empty());
    EXPECT_TRUE(grab.ToReturn.empty());

    rig.world.AdvanceSeconds(2.0f);
    // The right end was pulled out by 1 unit. At least 0.6 of that has to remain after two
    // seconds, which allows some relaxing but not a return to the old width.
    EXPECT_GT(width(), restWidth + 0.6f);

    // A second pull and release moves the rest shape again.
    rig.PlaceFinger(0, {-0.9f, 0.0f});
    rig.SetFingerOn(0, true);
    rig.world.RunFrames(1);
    rig.DragFinger(0, {-1.4f, 0.5f}, 30);
    rig.LiftFinger(0);
    EXPECT_EQ(grab.OriginalPos, std::vector<Vector3>(rig.Positions().begin(), rig.Positions().end()));
    // Differing from the first release shows that the rest shape is taken anew at each release and
    // not just once.
    EXPECT_NE(grab.OriginalPos, atRelease);
}

TEST(MultiFingerDistanceRelease, ASpringySlimePullsTheGrabbedParticlesBackToRestWhereAShapeSlimeLeavesThem) {
    for (SlimeType type : {SlimeType::FullScreen, SlimeType::Shape}) {
        SCOPED_TRACE(type == SlimeType::FullScreen ? "springy" : "shape");
        // A new rig for each type, so the second run starts from an untouched sheet.
        SlimeRig rig;
        MultiFingerDistance& grab = rig.AddSlime(SlimeRig::Sheet(), type);
        grab.PushDistance = 0.0f;
        // Borax 100 gives a return speed of 10, against 0.1 at borax 0, so the way back fits into
        // the one second allowed below.
        grab.PushBoraxParameters(100.0f);
        rig.StartGrabbing();
        const std::vector<Vector3> rest = grab.OriginalPos;
        rig.PlaceFinger(0, {0.0f, 0.0f});
        rig.SetFingerOn(0, true);
        rig.world.RunFrames(1);
        rig.DragFinger(0, {1.0f, 0.5f}, 30);
        // Taken before the lift, because the release empties AddedParts.
        const std::vector<int> grabbed = grab.AddedParts.ToVector();
        ASSERT_FALSE(grabbed.empty());
        rig.LiftFinger(0);
        rig.world.AdvanceSeconds(1.0f);

        float largest = 0.0f;
        for (int p : grabbed)
            largest = std::max(largest, glm::distance(Xy(rig.Positions()[p]), Xy(rest[p])));
        // Pulled 1.1 away; the free rest of the sheet drags on the returning patch, so "back" is near.
        if (type == SlimeType::FullScreen) {
            EXPECT_LT(largest, 0.25f);
            // Particles stay listed after they are back near rest: a second later ToReturn still
            // holds every grabbed one, in the order they were grabbed.
            EXPECT_EQ(grab.ToReturn.ToVector(), grabbed);
        } else {
            // The Shape slime gets the same pull, so a distance above 0.7 shows that nothing drew
            // the patch back, and ToReturn was never filled.
            EXPECT_GT(largest, 0.7f);
            EXPECT_TRUE(grab.ToReturn.empty());
        }
    }
}

TEST(MultiFingerDistanceRelease, TheSpringBackStaysCalmWhenEveryFrameIsLong) {
    SlimeRig rig;
    MultiFingerDistance& grab = rig.AddSlime(SlimeRig::Sheet(), SlimeType::FullScreen);
    grab.PushDistance = 0.0f;
    grab.PushBoraxParameters(100.0f);
    grab.PushWaterParameters(100.0f);
    rig.StartGrabbing();
    rig.PlaceFinger(0, {0.0f, 0.0f});
    rig.SetFingerOn(0, true);
    rig.world.RunFrames(1);
    rig.DragFinger(0, {1.0f, 0.5f}, 30);
    const std::vector<int> grabbed = grab.AddedParts.ToVector();
    rig.LiftFinger(0);

    // A stalling device: a third of a second every frame.
    rig.world.time().SetFixedFrameTime(1.0f / 3.0f);
    // Widest distance over all 60 frames, so a swing that grows and later shrinks is still
    // noticed. The limit of 2.2 is twice the pull of 1.1.
    float largest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        rig.world.RunFrames(1);
        for (int p : grabbed)
            largest = std::max(largest, glm::distance(Xy(rig.Positions()[p]), Xy(grab.OriginalPos[p])));
    }
    // Pulled 1.1 away: the first long frame swings it past rest, and the swing dies down instead of growing.
    EXPECT_LT(largest, 2.2f);
    // Distance in the last frame alone, which tells a swing that died down from one that merely
    // stayed bounded.
    float now = 0.0f;
    for (int p : grabbed)
        now = std::max(now, glm::distance(Xy(rig.Positions()[p]), Xy(grab.OriginalPos[p])));
    EXPECT_LT(now, 0.25f);
}

TEST(MultiFingerDistanceRelease, ASpringyReleaseAppendsTheGrabbedParticlesNotAlreadyReturning) {
    SlimeRig rig;
    MultiFingerDistance& grab = rig.AddSlime(SlimeRig::Sheet(), SlimeType::FullScreen);
    grab.ClearDistance(); // before grabbing is allowed: nothing
    rig.StartGrabbing();
    grab.AddedParts.Add(7);
    grab.AddedParts.Add(3);
    grab.AddedParts.Add(9);
    // Particle 3 is both grabbed and already returning. The release appends 7, skips 3 and appends
    // 9, so the result is 3, 7, 9: the older entry keeps its place and there are no duplicates.
    grab.ToReturn.Add(3);
    grab.ClearDistance();
    EXPECT_EQ(grab.ToReturn.ToVector(), (std::vector<int>{3, 7, 9}));
    EXPECT_TRUE(grab.AddedParts.empty());
}

TEST(MultiFingerDistanceRelease, LiftingOneFingerLeavesTheOtherFingersGripAsItWas) {
    SlimeRig rig;
    rig.AddSlime(SlimeRig::Sheet(), SlimeType::FullScreen);
    rig.StartGrabbing();
    rig.PlaceFinger(0, {-1.0f, 0.0f});
    rig.PlaceFinger(1, {1.0f, 0.0f});
    rig.SetFingerOn(0, true);
    rig.SetFingerOn(1, true);
    rig.world.RunFrames(1);
    rig.DragFinger(1, {1.3f, 0.2f}, 10);
    // Lets the sheet settle around the dragged finger, so a later change of the grip comes from
    // the lift of the other finger.
    rig.world.RunFrames(30);
    // Kept by value, since the handle goes on changing its own list in the frames that follow.
    const auto gripBefore = rig.handles[1]->handle()->HeldParticles();
    ASSERT_FALSE(gripBefore.empty());

    // The lift empties AddedParts, so the next step offers every particle under finger 1 to it again.
    rig.LiftFinger(0);
    rig.world.RunFrames(2);

    const engine::ParticleHandle& after = *rig.handles[1]->handle();
    for (const engine::ParticleHandle::Held& held : gripBefore) {
        // This has to stop the test on failure: the search below is dereferenced without comparing
        // it with end(), which is valid only if the particle is in the list.
        ASSERT_TRUE(after.Holds(held.index)) << "particle " << held.index;
        const auto& now = *std::find_if(after.HeldParticles().begin(), after.HeldParticles().end(),
                                        [&](const auto& h) { return h.index == held.index; });
        // An equal offset means that the repeated offer left the existing pin alone. Pinning again
        // would take a new offset from where the particle lies now, and the grip would creep with
        // each lift of another finger.
        EXPECT_EQ(now.offset, held.offset) << "particle " << held.index;
        EXPECT_TRUE(rig.grab->AddedParts.Contains(held.index));
    }
}

// ---- reset and end

TEST(MultiFingerDistanceReset, ResetClothRestoresTheInitialShapeAndForgetsEveryGrab) {
    SlimeRig rig;
    MultiFingerDistance& grab = rig.AddSlime(SlimeRig::Sheet(), SlimeType::FullScreen);
    rig.StartGrabbing();
    // The shape the actor was built with, which is what the reset goes back to, whatever
    // OriginalPos has become.
    const std::vector<Vector3> initial(rig.actor->actor()->InitialPositions().begin(),
                                       rig.actor->actor()->InitialPositions().end());
    rig.PlaceFinger(0, {0.0f, 0.0f});
    rig.SetFingerOn(0, true);
    rig.world.RunFrames(1);
    rig.DragFinger(0, {1.0f, 1.0f}, 20);
    // Spoils the rest shape by hand, so the reset has to restore OriginalPos as well as the
    // particles.
    grab.OriginalPos[0].x += 10.0f;
    rig.world.RunFrames(1);
    // ToReturn needs an entry before the reset, or finding it empty afterwards would show nothing.
    ASSERT_FALSE(grab.ToReturn.empty());

    grab.ResetCloth();
    EXPECT_EQ(std::vector<Vector3>(rig.Positions().begin(), rig.Positions().end()), initial);
    EXPECT_EQ(grab.OriginalPos, initial);
    EXPECT_TRUE(grab.ToReturn.empty());
    EXPECT_TRUE(grab.AddedParts.empty());
}

TEST(MultiFingerDistanceReset, ForceEnditStopsTheSlimeAndNothingCanGrabItAfterwards) {
    SlimeRig rig;
    MultiFingerDistance& grab = rig.AddSlime(SlimeRig::Sheet(), SlimeType::FullScreen);
    rig.StartGrabbing();
    grab.ForceEndit();
    EXPECT_FALSE(rig.actor->actor()->Enabled());
    // Ending the slime drops its handlers and anchors as well as disabling the actor.
    EXPECT_TRUE(grab.Handler.empty());
    EXPECT_TRUE(grab.anchor.empty());

    // The same touch that grabs in the other tests, now given two frames to show that the end is
    // lasting.
    rig.PlaceFinger(0, {0.0f, 0.0f});
    rig.SetFingerOn(0, true);
    rig.world.RunFrames(2);
    EXPECT_EQ(rig.handles[0]->heldCount(), 0);
    EXPECT_TRUE(grab.AddedParts.empty());
}

// ---- the recipe

struct RecipeCase {
    float value;
    float stretch; // after PushGlueParameters(value)
    float speed;   // after PushBoraxParameters(value)
    float water;   // gravityMultiplier after PushWaterParameters(value)
    float damping;
};

class Recipe : public ::testing::TestWithParam<RecipeCase> {};

TEST_P(Recipe, SetsTearDistanceReturnSpeedWaterAndDampingFromTheRecipeValue) {
    SlimeRig rig;
    MultiFingerDistance& grab = rig.AddSlime(SlimeRig::Sheet(), SlimeType::FullScreen);
    engine::Solver& solver = rig.actor->solver();
    // Gravity needs a known value other than zero before the recipe is applied, or the water
    // multiplier could not be seen. UpdateParameters puts the edited Parameters in force, and
    // ActiveParameters is what the checks read.
    solver.Parameters().gravity = Vector3(0.0f, -2.0f, 0.0f);
    solver.UpdateParameters();
    grab.PushGlueParameters(GetParam().value);
    grab.PushWaterParameters(GetParam().value);
    grab.PushBoraxParameters(GetParam().value);
    EXPECT_FLOAT_EQ(grab.StrechDistance, GetParam().stretch);
    EXPECT_FLOAT_EQ(grab.SpeedOfReturn, GetParam().speed);
    EXPECT_FLOAT_EQ(grab.gravityMultiplier, GetParam().water);
    EXPECT_FLOAT_EQ(solver.ActiveParameters().damping, GetParam().damping);
    // Water scales the gravity that was set: value 50 halves -2 to -1, and value 0 leaves the
    // slime weightless.
    EXPECT_FLOAT_EQ(solver.ActiveParameters().gravity.y, -2.0f * GetParam().water);
}

// Values between the ends lie on a straight line. For 50 the stretch is 0.05 + 0.5 * (4 - 0.05) =
// 2.025 and the speed is 0.1 + 0.5 * (10 - 0.1) = 5.05. Damping falls from just under 1 to 0.9,
// with 0.95 halfway.
INSTANTIATE_TEST_SUITE_P(Values, Recipe,
                         ::testing::Values(RecipeCase{0.0f, 0.05f, 0.1f, 0.0f, 0.9999999f},
                                           RecipeCase{50.0f, 2.025f, 5.05f, 0.5f, 0.95f},
                                           RecipeCase{100.0f, 4.0f, 10.0f, 1.0f, 0.9f}));

TEST(MultiFingerDistanceRecipe, WithoutARecordTheTemplateValuesStand) {
    SlimeRig rig;
    MultiFingerDistance& grab = rig.AddSlime(SlimeRig::Sheet(), SlimeType::FullScreen);
    // Tests that push no recipe rely on these defaults: a reach of 0.5, a push depth of 1.2 and
    // tearing beyond 1.8.
    EXPECT_FLOAT_EQ(grab.StrechDistance, 1.8f);
    EXPECT_FLOAT_EQ(grab.SpeedOfReturn, 1.0f);
    EXPECT_FLOAT_EQ(grab.gravityMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(grab.anchorRadius, 0.5f);
    EXPECT_FLOAT_EQ(grab.PushDistance, 1.2f);
    // 5 is halfway from 0 to 10, and halfway from 100 to 200 is 150.
    EXPECT_FLOAT_EQ(MultiFingerDistance::Remap(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
}

// ---- tilt gravity, which only a slime under an app root applies

struct TiltCase {
    const char* name;
    bool useAcceleration;
    float water;
    Vector3 expectedGravity;
};

class TiltGravity : public ::testing::TestWithParam<TiltCase> {};

TEST_P(TiltGravity, FollowsTheDeviceTiltOnlyWhenTiltIsOnScaledByWater) {
    SlimeRig rig;
    engine::GameObject& root = rig.world.CreateObject("App");
    // Kept inactive until the app has its model and settings, so that it does not wake half
    // configured.
    root.SetActive(false);
    PlimmoApp& app = root.AddComponent<PlimmoApp>();
    app.clearPrefs = false;
    app.model = rig.model;
    root.SetActive(true);
    rig.model->UseAcceleration = GetParam().useAcceleration;
    rig.input->SetAcceleration({0.4f, -0.6f, -0.7f});
    MultiFingerDistance& grab = rig.AddSlime(SlimeRig::Sheet(), SlimeType::FullScreen);
    grab.PushWaterParameters(GetParam().water);
    rig.world.RunFrames(1);
    const Vector3 gravity = rig.actor->solver().ActiveParameters().gravity;
    EXPECT_NEAR(gravity.x, GetParam().expectedGravity.x, 1e-6f);
    EXPECT_NEAR(gravity.y, GetParam().expectedGravity.y, 1e-6f);
    EXPECT_NEAR(gravity.z, GetParam().expectedGravity.z, 1e-6f);
}

// In x and y the gravity is the device reading times 5 times the water share: for water 50, 0.4 *
// 5 * 0.5 = 1 and -0.6 * 5 * 0.5 = -1.5. Depth does not follow that rule: -0.7 * 5 would be -3.5,
// but full water gives -0.1 and half water -0.05.
INSTANTIATE_TEST_SUITE_P(
    Cases, TiltGravity,
    ::testing::Values(TiltCase{"TiltOffWater100", false, 100.0f, Vector3(0.0f)},
                      TiltCase{"TiltOnWater100", true, 100.0f, Vector3(2.0f, -3.0f, -0.1f)},
                      TiltCase{"TiltOnWater50", true, 50.0f, Vector3(1.0f, -1.5f, -0.05f)},
                      TiltCase{"TiltOnWater0", true, 0.0f, Vector3(0.0f)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MultiFingerDistanceTilt, WithoutAnAppRootTheSolverKeepsItsGravity) {
    SlimeRig rig;
    rig.model->UseAcceleration = true;
    rig.input->SetAcceleration({0.4f, -0.6f, -0.7f});
    // Reached through the world, so gravity can be set before a slime exists. Tilt is on and a
    // reading is present, so an unchanged value shows that the app root is what makes tilt apply.
    engine::Solver& solver = engine::SoftBodyWorld::Of(rig.world).solver();
    solver.Parameters().gravity = Vector3(0.0f, -1.0f, 0.0f);
    solver.UpdateParameters();
    rig.AddSlime(SlimeRig::Sheet(), SlimeType::FullScreen);
    rig.world.RunFrames(2);
    EXPECT_EQ(solver.ActiveParameters().gravity, Vector3(0.0f, -1.0f, 0.0f));
}

TEST(MultiFingerDistanceSound, LiftingThePrimaryPointerStopsTheLoopedSoundOfAGrabbableSlime) {
    SlimeRig rig;
    engine::GameObject& root = rig.world.CreateObject("App");
    // The root stays inactive until the sources, the assistant and their links are complete, so
    // everything under it wakes together.
    root.SetActive(false);
    PlimmoApp& app = root.AddComponent<PlimmoApp>();
    app.clearPrefs = false;
    app.model = rig.model;
    engine::GameObject& audioObject = rig.world.CreateObject("Audio", &root);
    for (int i = 0; i < 3; ++i)
        audioObject.AddComponent<engine::AudioSourceComponent>().playOnAwake = false;
    AudioAssistant& audio = audioObject.AddComponent<AudioAssistant>();
    audio.wModel = rig.model;
    app.AudioManager = audio;
    root.SetActive(true);
    // Silent samples are enough, since the test asks only whether the source is playing.
    rig.model->SfxClips = {
        engine::AudioClip::FromSamples("liquiMain", 1, 1000, std::vector<std::int16_t>(5000))};
    rig.AddSlime(SlimeRig::Sheet(), SlimeType::FullScreen);
    rig.StartGrabbing();
    audio.PlayLooped("liquiMain");
    rig.input->FeedMouseButton(0, true, {100.0f, 100.0f});
    rig.world.RunFrames(2);
    // Still playing after two frames with the button down, so the stop below comes from the lift.
    ASSERT_TRUE(audio.LoopedSfx->source.IsPlaying());

    rig.input->FeedMouseButton(0, false, {100.0f, 100.0f});
    rig.world.RunFrames(1);
    EXPECT_FALSE(audio.LoopedSfx->source.IsPlaying());
    EXPECT_EQ(audio.CurrentLoop, "");
}

// ---- sprinkles

engine::Template SprinkleTemplate(const char* name) {
    // Each run of the lambda creates a new material, so pieces made from one template can be
    // coloured independently.
    return engine::Template(name, [](engine::GameObject& root) {
        root.AddComponent<engine::MeshFilter>(engine::MeshBuilder::Cube());
        root.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>());
    });
}

TEST(MultiFingerDistanceSprinkles, PlacesOnePiecePerTwentyTwoParticlesEachOnItsOwnParticleAndMovesThemAlong) {
    SlimeRig rig;
    // A fixed number for the random source keeps the placement repeatable from run to run.
    rig.world.SetService(std::make_shared<engine::Random>(7));
    MultiFingerDistance& grab = rig.AddSlime(SlimeRig::Sheet(), SlimeType::FullScreen);
    grab.SprinkleTemplates = {SprinkleTemplate("Dot"), SprinkleTemplate("Star")};
    grab.SprinkleColor_Arr = {engine::Color::Red(), engine::Color::Blue()};
    grab.MultiCol_Arr = {false, false};
    rig.StartGrabbing();

    // The sheet has 441 particles, and integer division by 22 gives 20 pieces.
    const int pieces = 441 / 22;
    ASSERT_TRUE(grab.HaveSprinkles);
    ASSERT_EQ(static_cast<int>(grab.sprinklesHolder.size()), pieces);
    ASSERT_EQ(static_cast<int>(grab.tempList.size()), pieces);
    // A set drops duplicates, so equal sizes mean that no two pieces sit on the same particle.
    EXPECT_EQ(std::set<int>(grab.tempList.begin(), grab.tempList.end()).size(), grab.tempList.size());
    for (std::size_t j = 0; j < grab.sprinklesHolder.size(); ++j) {
        engine::GameObject* piece = grab.sprinklesHolder[j].get();
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->parent(), rig.slime);
        const engine::Color colour = piece->GetComponent<engine::MeshRenderer>()->material()->color();
        EXPECT_TRUE(colour == engine::Color::Red() || colour == engine::Color::Blue());
    }

    rig.PlaceFinger(0, {0.0f, 0.0f});
    rig.SetFingerOn(0, true);
    rig.world.RunFrames(1);
    rig.DragFinger(0, {1.0f, 0.0f}, 20);
    // The two lists run in parallel: piece j rides on particle tempList[j]. Changing the order or
    // length of one without the other would attach pieces to the wrong particles.
    for (std::size_t j = 0; j < grab.sprinklesHolder.size(); ++j)
        EXPECT_EQ(grab.sprinklesHolder[j]->transform().position(), rig.Positions()[grab.tempList[j]]);
}

TEST(MultiFingerDistanceSprinkles, AKindWithoutATemplateIsLeftOutAndGrabbingStillStarts) {
    engine::LogCapture log;
    SlimeRig rig;
    rig.world.SetService(std::make_shared<engine::Random>(3));
    MultiFingerDistance& grab = rig.AddSlime(SlimeRig::Sheet(), SlimeType::FullScreen);
    // Kind 0 has an empty template and kind 1 a usable one, so the random choice can fall on
    // either.
    grab.SprinkleTemplates = {engine::Template(), SprinkleTemplate("Dot")};
    grab.SprinkleColor_Arr = {engine::Color::Red(), engine::Color::Green()};
    grab.MultiCol_Arr = {false, true};
    rig.StartGrabbing();

    EXPECT_TRUE(grab.youhavefreedom);
    EXPECT_TRUE(grab.HaveSprinkles);
    EXPECT_GT(grab.sprinklesHolder.size(), 0u);
    // Pieces that fall to kind 0 are left out and not replaced by another kind, so fewer than 20
    // remain. The equal list sizes below show that no particle is reserved for a missing piece.
    EXPECT_LT(static_cast<int>(grab.sprinklesHolder.size()), 441 / 22);
    EXPECT_EQ(grab.sprinklesHolder.size(), grab.tempList.size());
    for (const auto& piece : grab.sprinklesHolder)
        EXPECT_EQ(piece->name(), "Dot");
    // The gap is logged once for the kind, not once for each piece left out.
    EXPECT_EQ(log.Count("sprinkle kind 0 has no template"), 1);
}

TEST(MultiFingerDistanceSprinkles, NoTemplatesMakeNoPieces) {
    SlimeRig rig;
    MultiFingerDistance& grab = rig.AddSlime(SlimeRig::Sheet(), SlimeType::FullScreen);
    // A colour alone is not enough: without a template there is nothing to build, and the slime
    // gets no child objects.
    grab.SprinkleColor_Arr = {engine::Color::Red()};
    rig.StartGrabbing();
    EXPECT_FALSE(grab.HaveSprinkles);
    EXPECT_TRUE(grab.sprinklesHolder.empty());
    EXPECT_EQ(rig.slime->childCount(), 0);
}

} // namespace
} // namespace plimmo
