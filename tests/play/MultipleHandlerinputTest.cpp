/*
 * Feeds touches and pointer buttons into a simulated world and checks how MultipleHandlerinput
 * turns them into a finger that grips the slime, plays an effect and shows a trail. A touch
 * becomes a world position and switches the handle on; the lift switches it off, which lets the
 * slime spring back. The base fixture builds two such fingers, and later ones add a button over
 * half the screen or a network double. Input has to be fed before a frame runs, because the finger
 * reacts during that frame.
 */
#include "play/MultipleHandlerinput.h"

#include "SlimeRig.h"
#include "core/AudioAssistant.h"
#include "core/RModel.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystemComponent.h"
#include "engine/render/TrailComponent.h"
#include "engine/softbody/ParticleHandle.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "play/FingerNames.h"
#include "play/FingerNetwork.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plimmo {
namespace {

using engine::Vector2;
using engine::Vector3;
using test::SlimeRig;
using SlimeType = MultiFingerDistance::SlimeType;

// Records the calls a finger sends and hands them back to the copy at once, as the room does for the
// sender's own copy.
class LoopbackNetwork : public FingerNetwork {
public:
    bool IsMine() const override { return mine; }
    void SendActivateFinger(const std::string& state) override {
        sent.push_back(std::string(kActivateFingerCall) + " " + state);
        // Delivered within the send itself, so its effect is visible without another frame. With
        // no finger set, the call is only recorded.
        if (finger) finger->ActivateFinger(state);
    }
    void SendChangeFingerAction(int id) override {
        sent.push_back(std::string(kChangeFingerActionCall) + " " + std::to_string(id));
        if (finger) finger->ChangeFingerAction(id);
    }

    // Set to false to make the finger the copy of another player.
    bool mine = true;
    // Not owned; the fixture points it at a finger that lives in the rig's world.
    MultipleHandlerinput* finger = nullptr;
    // Call name and argument in the order sent, such as "ActivateFinger True".
    std::vector<std::string> sent;
};

// A sheet slime under two fingers that follow touches 0 and 1, each with a trail and the sixteen
// effects as child objects.
class FingerTouch : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is in place before the fingers are created. It lives in memory and belongs to
        // one fixture, so nothing carries over between tests; a test that needs a stored effect
        // writes it before Begin().
        rig.world.SetService(store);
        rig.AddSlime(SlimeRig::Sheet(), SlimeType::FullScreen);
        for (int i = 0; i < 2; ++i)
            inputs.push_back(&AddFingerInput(i));
    }

    MultipleHandlerinput& AddFingerInput(int i) {
        engine::GameObject& finger = *rig.fingers[static_cast<std::size_t>(i)];
        finger.AddComponent<engine::TrailComponent>();
        auto& input = finger.AddComponent<MultipleHandlerinput>();
        input.FingerID = i;
        input.AnchorScript = rig.grab;
        // The position in particles is the effect id, so the order of creation matters. Playing on
        // awake is off, so an effect that plays was started by the finger.
        for (int e = 0; e < kFingerEffectCount; ++e) {
            engine::GameObject& effect = rig.world.CreateObject("Effect " + std::to_string(e), &finger);
            auto& system = effect.AddComponent<engine::ParticleSystemComponent>();
            system.playOnAwake = false;
            input.particles.emplace_back(system);
        }
        return input;
    }

    // Starts the fingers and the grabbing.
    void Begin() { rig.StartGrabbing(); }

    // Tests name points in the world while touches arrive in screen coordinates, so the camera
    // converts them. The point is taken at z = 0, the plane the fingers move in.
    Vector2 ScreenOf(Vector2 worldXy) {
        const Vector3 s = rig.camera->WorldToScreenPoint(Vector3(worldXy, 0.0f));
        return {s.x, s.y};
    }
    // Feeds the touch and runs one frame, so the finger has already reacted when this returns.
    void Down(int finger, Vector2 worldXy) {
        rig.input->FeedTouchDown(finger, ScreenOf(worldXy));
        rig.world.RunFrames(1);
    }
    void Move(int finger, Vector2 worldXy) {
        rig.input->FeedTouchMove(finger, ScreenOf(worldXy));
        rig.world.RunFrames(1);
    }
    void Up(int finger, Vector2 worldXy) {
        rig.input->FeedTouchUp(finger, ScreenOf(worldXy));
        rig.world.RunFrames(1);
    }

    Vector3 FingerAt(int i) { return rig.fingers[static_cast<std::size_t>(i)]->transform().position(); }
    engine::ParticleHandleComponent& Handle(int i) { return *rig.handles[static_cast<std::size_t>(i)]; }
    engine::TrailComponent& Trail(int i) {
        return *rig.fingers[static_cast<std::size_t>(i)]->GetComponent<engine::TrailComponent>();
    }
    engine::ParticleSystemComponent& Effect(int i, int id) {
        return *inputs[static_cast<std::size_t>(i)]->particles[static_cast<std::size_t>(id)];
    }

    std::shared_ptr<engine::Store> store = std::make_shared<engine::Store>(engine::Store::InMemory());
    SlimeRig rig;
    std::vector<MultipleHandlerinput*> inputs;
};

// The small tolerance absorbs the rounding of the trip from world to screen and back.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(FingerTouch, StartLeavesTheHandleAndTrailOffAndTheStoredEffectShownButNotPlaying) {
    store->SetInt("FActionId", 3);
    Begin();
    EXPECT_EQ(inputs[0]->Finger.get(), &Handle(0));
    EXPECT_FALSE(Handle(0).enabled());
    EXPECT_FALSE(Trail(0).enabled());
    EXPECT_EQ(inputs[0]->chosenParticle, 3);
    EXPECT_EQ(inputs[0]->myParticle.get(), &Effect(0, 3));
    EXPECT_TRUE(Effect(0, 3).gameObject().activeSelf());
    EXPECT_FALSE(Effect(0, 3).IsPlaying());
}

TEST_F(FingerTouch, FollowsItsTouchAtItsDepthAndHoldsTheSlimeOnlyWhileDown) {
    Begin();
    Down(0, {0.5f, 0.3f});
    ExpectNear(FingerAt(0), {0.5f, 0.3f, 0.0f});
    EXPECT_TRUE(Handle(0).enabled());
    EXPECT_GT(Handle(0).heldCount(), 0);
    EXPECT_TRUE(Effect(0, 0).IsPlaying());
    EXPECT_TRUE(Trail(0).enabled());
    // Touch 0 belongs to finger 0 alone, so the other finger's handle stays off.
    EXPECT_FALSE(Handle(1).enabled());

    Move(0, {1.0f, 0.5f});
    ExpectNear(FingerAt(0), {1.0f, 0.5f, 0.0f});
    EXPECT_TRUE(Handle(0).enabled());

    Up(0, {1.0f, 0.5f});
    EXPECT_FALSE(Handle(0).enabled());
    EXPECT_EQ(Handle(0).heldCount(), 0);
    EXPECT_FALSE(Effect(0, 0).IsPlaying());
    EXPECT_FALSE(Trail(0).enabled());
    // The lift reached the slime: what was grabbed springs back.
    EXPECT_TRUE(rig.grab->AddedParts.empty());
    EXPECT_FALSE(rig.grab->ToReturn.empty());
}

TEST_F(FingerTouch, TheSlimeIsSteppedWithTheFingerWhereItsTouchIsThisFrame) {
    Begin();
    Down(0, {0.0f, 0.0f});
    // Extra frames, so the first grips have been through a solver step before the drag starts.
    rig.world.RunFrames(2);
    const engine::ParticleHandle& handle = *Handle(0).handle();
    // Each move is about 0.27 long, from 0.25 in x and 0.1 in y. A slime stepped before the finger
    // moved would lag by that much, far beyond the tolerance of 0.001.
    for (int i = 1; i <= 6; ++i) {
        Move(0, {0.25f * static_cast<float>(i), 0.1f * static_cast<float>(i)}); // a fast drag
        const Vector3 finger = FingerAt(0);
        int onTheFinger = 0;
        for (const auto& held : handle.HeldParticles()) {
            if (held.gripping) continue; // taken after this frame's step: on its point from the next
            const Vector3 at = rig.Positions()[static_cast<std::size_t>(held.index)];
            EXPECT_LT(glm::distance(at, finger + held.offset), 1e-3f)
                << "frame " << i << ", particle " << held.index;
            ++onTheFinger;
        }
        // If every held particle were skipped as newly gripped, the loop above would check
        // nothing.
        EXPECT_GT(onTheFinger, 0) << "frame " << i;
    }
}

TEST_F(FingerTouch, NothingHappensUntilTheSlimeLetsFingersGrabOrForABot) {
    rig.world.RunFrames(1);
    Down(0, {0.5f, 0.3f});
    EXPECT_FALSE(Handle(0).enabled());
    // Finger 0 waits at (-10, 10) and finger 1 at (-9, 10) until a touch moves them, so these
    // positions mean that the touch was not followed.
    ExpectNear(FingerAt(0), {-10.0f, 10.0f, 0.0f});
    Up(0, {0.5f, 0.3f});

    // The slime is opened this time, so the bot flag alone keeps finger 1 from reacting.
    inputs[1]->bot = true;
    Begin();
    Down(1, {0.5f, 0.3f});
    EXPECT_FALSE(Handle(1).enabled());
    ExpectNear(FingerAt(1), {-9.0f, 10.0f, 0.0f});
}

TEST_F(FingerTouch, OfTwoTouchesWithItsFingerIdOnlyTheFirstInTheListCounts) {
    Begin();
    Down(1, {0.5f, 0.3f});
    ASSERT_TRUE(Handle(1).enabled());
    // Lifted and put down elsewhere between two frames: an ended touch and a new one share the id.
    rig.input->FeedTouchUp(1, ScreenOf({0.5f, 0.3f}));
    rig.input->FeedTouchDown(1, ScreenOf({-1.0f, -1.0f}));
    rig.world.RunFrames(1);
    // Both touches are in the list this frame, the ended one first. The finger therefore lets go
    // where it was; acting on the second as well would carry it to (-1, -1) and switch it on
    // again.
    ASSERT_EQ(rig.input->touchCount(), 2);
    EXPECT_FALSE(Handle(1).enabled());
    ExpectNear(FingerAt(1), {0.5f, 0.3f, 0.0f});
}

// A button over the lower half of the screen; the upper half is slime.
class FingerOverButton : public FingerTouch {
protected:
    void SetUp() override {
        FingerTouch::SetUp();
        engine::GameObject& canvas = rig.world.CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::CanvasScaler>();
        canvas.AddComponent<engine::Canvas>().UpdateForScreen();
        engine::GameObject& button = rig.world.CreateObject("Button", &canvas);
        auto& rect = button.AddComponent<engine::RectTransform>();
        // Anchors from (0, 0) to (1, 0.5) with no extra size fill exactly the lower half of the
        // canvas. In these tests world points below y = 0 lie over the button.
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.5f});
        rect.SetSizeDelta({0.0f, 0.0f});
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>();
    }
};

TEST_F(FingerOverButton, ATouchOverAButtonNeitherMovesNorActivatesTheFinger) {
    Begin();

    Down(0, {0.5f, -0.5f});
    Move(0, {0.8f, -0.6f});
    EXPECT_FALSE(Handle(0).enabled());
    EXPECT_FALSE(Effect(0, 0).IsPlaying());
    ExpectNear(FingerAt(0), {-10.0f, 10.0f, 0.0f});
    Up(0, {0.8f, -0.6f});

    // The upper half is slime.
    Down(0, {0.5f, 0.5f});
    EXPECT_TRUE(Handle(0).enabled());
    ExpectNear(FingerAt(0), {0.5f, 0.5f, 0.0f});
}

TEST_F(FingerOverButton, AFingerDraggedOntoAButtonStopsThereAndLetsGoWhenLiftedThere) {
    Begin();
    Down(0, {0.5f, 0.5f});
    Move(0, {0.5f, 0.2f});
    ASSERT_GT(Handle(0).heldCount(), 0);
    Move(0, {0.6f, -0.4f});
    // The finger keeps its last position off the button, and its grip with it.
    ExpectNear(FingerAt(0), {0.5f, 0.2f, 0.0f});
    EXPECT_TRUE(Handle(0).enabled()) << "a move over the button changes nothing";

    // A lift has to count even over the button. If it were ignored like the move, the handle would
    // stay on and the slime would remain held with no touch down.
    Up(0, {0.6f, -0.4f});
    EXPECT_FALSE(Handle(0).enabled());
    EXPECT_EQ(Handle(0).heldCount(), 0);
    EXPECT_FALSE(Effect(0, 0).IsPlaying());
    EXPECT_FALSE(Trail(0).enabled());
    EXPECT_TRUE(rig.grab->AddedParts.empty());
    EXPECT_FALSE(rig.grab->ToReturn.empty()) << "what the finger held springs back";
}

TEST_F(FingerTouch, ChangeFingerActionShowsTheNewEffectAndTheNextTouchPlaysIt) {
    Begin();
    // Bombs has the value 5, which is also the index of its effect.
    inputs[0]->ChangeFingerAction(static_cast<int>(FingerNames::Bombs));
    EXPECT_FALSE(Effect(0, 0).gameObject().activeSelf());
    EXPECT_TRUE(Effect(0, 5).gameObject().activeSelf());
    EXPECT_FALSE(Effect(0, 5).IsPlaying());
    EXPECT_EQ(inputs[0]->chosenParticle, 5);

    Down(0, {0.0f, 0.0f});
    EXPECT_TRUE(Effect(0, 5).IsPlaying());
    EXPECT_FALSE(Effect(0, 0).IsPlaying());
}

TEST_F(FingerTouch, AnEffectIdOutsideTheEffectsIsIgnoredWithALogLine) {
    Begin();
    // Chosen so that an ignored id can be told from a fall back to the starting effect 0.
    inputs[0]->ChangeFingerAction(2);
    engine::LogCapture log;
    // 16 is one past the last of the sixteen effects, and -1 lies below the first.
    inputs[0]->ChangeFingerAction(16);
    inputs[0]->ChangeFingerAction(-1);
    EXPECT_EQ(inputs[0]->chosenParticle, 2);
    EXPECT_EQ(inputs[0]->myParticle.get(), &Effect(0, 2));
    EXPECT_TRUE(Effect(0, 2).gameObject().activeSelf());
    EXPECT_EQ(log.Count("finger effect"), 2);
}

struct StoredActionCase {
    // Value under FActionId before the fingers start.
    int stored;
    int shown;
    int storedAfter;
    int logLines;
};

// FingerTouch already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StoredAction : public FingerTouch, public ::testing::WithParamInterface<StoredActionCase> {};

TEST_P(StoredAction, AStoredEffectOutsideTheEffectsIsIgnoredAndTheKeySetBackToZero) {
    store->SetInt("FActionId", GetParam().stored);
    engine::LogCapture log;
    Begin();
    EXPECT_EQ(inputs[0]->chosenParticle, GetParam().shown);
    EXPECT_TRUE(Effect(0, GetParam().shown).gameObject().activeSelf());
    EXPECT_EQ(store->GetInt("FActionId"), GetParam().storedAfter);
    // The first finger sets the key back, so the second reads 0.
    EXPECT_EQ(log.Count("FActionId"), GetParam().logLines);
}

// 15 is the last valid id and is kept; 16 and -3 lie outside on either side, show effect 0 and
// rewrite the key.
INSTANTIATE_TEST_SUITE_P(Values, StoredAction,
                         ::testing::Values(StoredActionCase{15, 15, 15, 0}, StoredActionCase{16, 0, 0, 1},
                                           StoredActionCase{-3, 0, 0, 1}));

// ---- the lift sound

class LiftSound : public FingerTouch, public ::testing::WithParamInterface<bool> {};

TEST_P(LiftSound, ThePrimaryPointerLiftedOffAnOpenSlimePlaysLiquidOffOnce) {
    engine::GameObject& models = rig.world.CreateObject("Models");
    RModel& data = models.AddComponent<RModel>();
    // The parameter sets whether the model counts as in game; the sound is expected only when it
    // does.
    data.SetIsInGame(GetParam());
    rig.model->SfxClips = {
        engine::AudioClip::FromSamples("LiquidOff", 1, 1000, std::vector<std::int16_t>(500))};
    engine::GameObject& audioObject = rig.world.CreateObject("Audio");
    // Inactive until the sources and the model link are in place, so the assistant wakes with both
    // present.
    audioObject.SetActive(false);
    for (int i = 0; i < 3; ++i)
        audioObject.AddComponent<engine::AudioSourceComponent>().playOnAwake = false;
    AudioAssistant& audio = audioObject.AddComponent<AudioAssistant>();
    audio.wModel = rig.model;
    audioObject.SetActive(true);
    inputs[0]->AudioManager = audio;
    inputs[0]->Model = data;
    Begin();

    // Fed as a pointer button and not as a touch, because this sound follows the primary pointer.
    rig.input->FeedMouseButton(0, true, ScreenOf({0.0f, 0.0f}));
    rig.world.RunFrames(2);
    // Silent while the button is held, so the one shot counted afterwards comes from the lift.
    EXPECT_EQ(audio.sfx->source.PlayingOneShots(), 0);
    rig.input->FeedMouseButton(0, false, ScreenOf({0.0f, 0.0f}));
    rig.world.RunFrames(1);
    EXPECT_EQ(audio.sfx->source.PlayingOneShots(), GetParam() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(InGameOrNot, LiftSound, ::testing::Bool());

// ---- room copies

class RoomFinger : public FingerTouch {
protected:
    void SetUp() override {
        FingerTouch::SetUp();
        // Added before Begin() starts the finger, and pointed back at it so that sent calls
        // arrive.
        network = &rig.fingers[0]->AddComponent<LoopbackNetwork>();
        network->finger = inputs[0];
        inputs[0]->Networked = true;
    }
    LoopbackNetwork* network = nullptr;
};

TEST_F(RoomFinger, TheOwnCopySendsOneActivationPerTouchAndOneReleaseAtTheLift) {
    Begin();
    Down(0, {0.0f, 0.0f});
    EXPECT_EQ(network->sent, std::vector<std::string>{"ActivateFinger True"});
    EXPECT_TRUE(Handle(0).enabled());
    EXPECT_GT(Handle(0).heldCount(), 0);
    Move(0, {0.4f, 0.2f});
    Move(0, {0.6f, 0.2f});
    ExpectNear(FingerAt(0), {0.6f, 0.2f, 0.0f});
    // Moves are followed locally and send nothing, so a drag costs no calls beyond the one at its
    // start.
    EXPECT_EQ(network->sent.size(), 1u);

    Up(0, {0.6f, 0.2f});
    EXPECT_EQ(network->sent, (std::vector<std::string>{"ActivateFinger True", "ActivateFinger False"}));
    EXPECT_FALSE(Handle(0).enabled());
    EXPECT_FALSE(Trail(0).enabled());
    // Room copies do not release the slime themselves.
    EXPECT_FALSE(rig.grab->AddedParts.empty());
}

TEST_F(RoomFinger, TheOtherPlayersCopyReadsNoTouchesButFollowsTheRemoteCalls) {
    // Set before Begin(), so the finger belongs to the other player from its start.
    network->mine = false;
    Begin();
    Down(0, {0.0f, 0.0f});
    EXPECT_TRUE(network->sent.empty());
    ExpectNear(FingerAt(0), {-10.0f, 10.0f, 0.0f});
    EXPECT_FALSE(Handle(0).enabled());

    // Called directly, as a message from the owner would arrive. The state travels as the text
    // "True" or "False".
    inputs[0]->ChangeFingerAction(7);
    inputs[0]->ActivateFinger("True");
    EXPECT_TRUE(Handle(0).enabled());
    EXPECT_TRUE(Effect(0, 7).IsPlaying());
    EXPECT_TRUE(Trail(0).enabled());
    inputs[0]->ActivateFinger("False");
    EXPECT_FALSE(Handle(0).enabled());
    EXPECT_FALSE(Effect(0, 7).IsPlaying());
    EXPECT_FALSE(Trail(0).enabled());
}

TEST_F(RoomFinger, CallChangeFingerSendsTheIdToEveryCopy) {
    Begin();
    inputs[0]->CallChangeFinger(9);
    EXPECT_EQ(network->sent, std::vector<std::string>{"ChangeFingerAction 9"});
    // CallChangeFinger sends the id, and the double hands it back to ChangeFingerAction, which
    // makes the change on this copy.
    EXPECT_EQ(inputs[0]->chosenParticle, 9);
}

} // namespace
} // namespace plimmo
