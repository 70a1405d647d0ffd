/*
 * Checks how the tracks of an animation clip reach the values they drive. A track name resolves to
 * a registered property and one of its channels, and playing the clip passes sampled values to
 * that property's writer. Most tests build a headless world, play a clip made with ClipBuilder,
 * run frames of 1/60 s and read the target back; two use a bare property table instead. Names are
 * bound when a clip is played, so a property has to be registered before the Play that needs it.
 */
#include "engine/anim/AnimatedProperties.h"

#include "engine/anim/Animation.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <string>

namespace engine {
namespace {

using test::HeadlessWorld;

// Leaves room for the rounding that builds up when many frame steps are added.
constexpr float kTolerance = 1e-4f;

// Stands in for a component of another module whose values clips drive (a canvas group, a graphic).
class Fader : public Component {
public:
    float alpha = 1;
    Color tint = Color::White();
};

// Registration belongs to one world, so each test that drives a Fader calls this for its own. The
// writers use Or with the current value as the fallback, so a channel without a track keeps what
// the component holds.
void RegisterFader(World& world) {
    AnimatedProperties& properties = AnimatedProperties::Of(world);
    // An empty channel list makes a single-valued property: its track is named plain "alpha" and
    // its value sits at index 0.
    properties.RegisterComponent<Fader>("alpha", {},
                                        [](Fader& f, const AnimatedValue& v) { f.alpha = v.Or(0, f.alpha); });
    // The order of the channel names fixes the indices passed to Or. Swapping two names without
    // swapping the indices would write one colour channel into another.
    properties.RegisterComponent<Fader>("tint", {"r", "g", "b", "a"}, [](Fader& f, const AnimatedValue& v) {
        f.tint = {v.Or(0, f.tint.r), v.Or(1, f.tint.g), v.Or(2, f.tint.b), v.Or(3, f.tint.a)};
    });
}

TEST(AnimatedProperties, ABindingByNameReachesARegisteredProperty) {
    HeadlessWorld world;
    RegisterFader(world);
    GameObject& popUp = world.CreateObject("PopUp");
    Fader& fader = popUp.AddComponent<Fader>();
    Animation& anim = popUp.AddComponent<Animation>();
    anim.AddClip(ClipBuilder("UnFade", 0.2f).Float("", "alpha", 1, 0).Share());
    anim.Play("UnFade");
    // Three frames are 0.05 s, a quarter of the 0.2 s clip, so alpha has gone from 1 to 0.75.
    world.RunFrames(3);
    EXPECT_NEAR(fader.alpha, 0.75f, kTolerance);
    // The clip needs 12 frames in all, so these 20 carry it well past its end, and the last value
    // must stay.
    world.RunFrames(20);
    EXPECT_NEAR(fader.alpha, 0, kTolerance);
}

TEST(AnimatedProperties, TheComponentIndexPicksAmongComponentsOfThatType) {
    HeadlessWorld world;
    RegisterFader(world);
    GameObject& root = world.CreateObject("Header");
    GameObject& icon = world.CreateObject("Icon", &root);
    Fader& first = icon.AddComponent<Fader>();
    Fader& second = icon.AddComponent<Fader>();
    Animation& anim = root.AddComponent<Animation>();
    // The last argument is the component index: 1 picks the second Fader on Icon. After 30 frames
    // the one-second clip is halfway, so green falls from 1 to 0.5 while red is 1 at both ends.
    anim.AddClip(ClipBuilder("Flash", 1).Color("Icon", "tint", Color::White(), Color::Red(), 1).Share());
    anim.Play("Flash");
    world.RunFrames(30);
    EXPECT_EQ(first.tint, Color::White());
    EXPECT_NEAR(second.tint.g, 0.5f, kTolerance);
    EXPECT_NEAR(second.tint.r, 1, kTolerance);
}

TEST(AnimatedProperties, ChannelsNoTrackDrivesKeepTheTargetsValues) {
    HeadlessWorld world;
    GameObject& root = world.CreateObject("Root");
    root.transform().SetLocalPosition({3, 0, -2});
    Animation& anim = root.AddComponent<Animation>();
    anim.AddClip(ClipBuilder("Rise", 1).Float("", "localPosition.y", 0, 10).Share());
    anim.Play("Rise");
    root.transform().SetLocalPosition({4, 0, -5}); // moved by someone else while it plays
    world.RunFrames(30);
    // Only y has a track and reaches 5 halfway through. The values 4 and -5 were set after Play,
    // so the undriven channels must come from the target as it is now and not from a copy taken
    // when the clip started.
    const Vector3 p = root.transform().localPosition();
    EXPECT_NEAR(p.x, 4, kTolerance);
    EXPECT_NEAR(p.y, 5, kTolerance);
    EXPECT_NEAR(p.z, -5, kTolerance);
}

TEST(AnimatedProperties, EulerTracksTurnPastAHalfTurnAndQuaternionsAreNormalised) {
    HeadlessWorld world;
    GameObject& spinner = world.CreateObject("Spinner");
    GameObject& wheel = world.CreateObject("Wheel");
    Animation& spin = spinner.AddComponent<Animation>();
    // The angles themselves are interpolated. A blend between the two end orientations would not
    // turn at all, since 0 and 360 degrees are the same orientation.
    spin.AddClip(ClipBuilder("Turn", 1).Rotation("", {0, 0, 0}, {0, 0, 360}).Share());
    Animation& roll = wheel.AddComponent<Animation>();
    // Half of a raw (0,0,0,1) -> (0,0,1,0) is not a unit quaternion; the binding must normalise it.
    roll.AddClip(
        ClipBuilder("Roll", 1).Float("", "localRotation.z", 0, 1).Float("", "localRotation.w", 1, 0).Share());
    spin.Play("Turn");
    roll.Play("Roll");
    world.RunFrames(45); // three quarters: 270 degrees
    // Turning (0, 1) by an angle a about z gives (-sin a, cos a), which at 270 degrees is (1, 0).
    const Vector3 up = spinner.transform().up();
    EXPECT_NEAR(up.x, 1, kTolerance);
    EXPECT_NEAR(up.y, 0, kTolerance);
    world.RunFrames(15);
    EXPECT_NEAR(spinner.transform().up().y, 1, kTolerance) << "a full turn ends where it began";

    // The one-second clip has ended after 60 frames, so it is played again to give SetTime a
    // playhead to move. SetTime writes the pose at once and no frame is needed.
    roll.Play("Roll");
    roll.SetTime(0.5f);
    // At half time z and w are both 0.5, a length of about 0.707. Normalised they are both about
    // 0.707, which is a turn of 90 degrees about z.
    EXPECT_NEAR(glm::length(wheel.transform().localRotation()), 1, kTolerance);
    EXPECT_NEAR(wheel.transform().localEulerAngles().z, 90, 1e-2f);
}

struct ResolveCase {
    std::string track;
    std::string property; // "" when it resolves to nothing
    // Index into the property's channel names; not read for rows that resolve to nothing.
    int channel;
};

// The transform properties resolve without being registered here. A property name may itself
// contain a dot, as material.color does. A property with channels needs one of them named, and a
// property without channels accepts no suffix.
TEST(AnimatedProperties, ResolvesTrackNamesIntoPropertyAndChannel) {
    AnimatedProperties properties;
    properties.Register({"alpha", {}, [](GameObject&, int, const AnimatedValue&) { return true; }});
    properties.Register({"material.color", {"r", "g", "b", "a"}, [](GameObject&, int, const AnimatedValue&) {
                             return true;
                         }});
    const ResolveCase cases[] = {
        {"localPosition.x", "localPosition", 0},
        {"localScale.z", "localScale", 2},
        {"localRotation.w", "localRotation", 3},
        {"alpha", "alpha", 0},
        {"material.color.b", "material.color", 2},
        {"localPosition.w", "", 0},
        {"localPosition", "", 0},
        {"alpha.x", "", 0},
        {"nothing.x", "", 0},
    };
    for (const ResolveCase& c : cases) {
        const AnimatedProperties::Channel got = properties.Resolve(c.track);
        if (c.property.empty()) {
            EXPECT_EQ(got.property, nullptr) << c.track;
            continue;
        }
        // Fatal, because the next lines read through the pointer.
        ASSERT_NE(got.property, nullptr) << c.track;
        EXPECT_EQ(got.property->name, c.property) << c.track;
        EXPECT_EQ(got.channel, c.channel) << c.track;
    }
}

TEST(AnimatedProperties, RegisteringANameAgainReplacesItAndBadPropertiesAreRefused) {
    AnimatedProperties properties;
    int calls = 0;
    // Takes the place of the built-in localScale, which also has a z channel. Finding a single
    // channel afterwards proves that the old entry is gone and was not merged.
    properties.Register(
        {"localScale", {"x"}, [&](GameObject&, int, const AnimatedValue&) { return ++calls > 0; }});
    ASSERT_NE(properties.Find("localScale"), nullptr);
    EXPECT_EQ(properties.Find("localScale")->channels.size(), 1u);

    LogCapture log;
    // A property needs a writer and at most four channels: four are accepted elsewhere in these
    // tests, and the fifth is what gets tooWide refused.
    properties.Register({"noWriter", {}, nullptr});
    properties.Register(
        {"tooWide", {"a", "b", "c", "d", "e"}, [](GameObject&, int, const AnimatedValue&) { return true; }});
    EXPECT_EQ(log.Count("refused"), 2);
    EXPECT_EQ(properties.Find("noWriter"), nullptr);
    EXPECT_EQ(properties.Find("tooWide"), nullptr);
}

TEST(AnimatedProperties, UnknownPropertiesAndMissingComponentsAreReportedOnce) {
    HeadlessWorld world;
    RegisterFader(world);
    GameObject& root = world.CreateObject("Toast");
    Animation& anim = root.AddComponent<Animation>();
    anim.AddClip(ClipBuilder("Show", 0.5f)
                     .Float("", "alpah", 0, 1) // misspelt
                     .Float("", "alpha", 0, 1) // the object has no Fader
                     .Scale("", 0.0f, 1.0f)
                     .Share());
    // Opened before Play so that reports made while the tracks are bound are counted. The 40
    // frames run past the 30 of the clip, so a report repeated in every frame would show.
    LogCapture log;
    anim.Play("Show");
    world.RunFrames(40);
    EXPECT_EQ(log.Count("no animated property \"alpah\""), 1);
    EXPECT_EQ(log.Count("no component for \"alpha\""), 1);
    EXPECT_NEAR(root.transform().localScale().x, 1, kTolerance) << "the tracks that bind still play";
}

TEST(AnimatedProperties, APropertyRegisteredAfterAPlayReachesTheNextPlay) {
    HeadlessWorld world;
    GameObject& root = world.CreateObject("PopUp");
    Fader& fader = root.AddComponent<Fader>();
    Animation& anim = root.AddComponent<Animation>();
    anim.AddClip(ClipBuilder("Fade", 0.1f).Float("", "alpha", 1, 0.5f).Share());
    {
        // This Play meets a property that is not registered yet, so its report is captured here.
        LogCapture log;
        anim.Play("Fade");
    }
    world.RunFrames(10);
    // Exactly 1, because nothing wrote to it: the 10 frames cover the whole 6-frame clip.
    EXPECT_FLOAT_EQ(fader.alpha, 1);
    RegisterFader(world);
    anim.Play("Fade");
    world.RunFrames(10);
    EXPECT_NEAR(fader.alpha, 0.5f, kTolerance);
}

} // namespace
} // namespace engine
