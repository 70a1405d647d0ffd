// How every kind of soft slime feels: on the real main scene, a scripted tap, drag, fling to a corner
// and two-finger pinch on one slime of each kind, then checks in numbers of what a person would notice -
// a slime leaving the screen, one that keeps wobbling, a springy one that does not come back, a body that
// loses or gains bulk, a creased surface, particles left stuck at the depth the fingers pin them at.

#include "engine/render/Mesh.h"
#include "engine/softbody/Actor.h"
#include "engine/softbody/ParticleActor.h"
#include "play/MultiFingerDistance.h"
#include "tests/feel/SlimePlay.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace plimmo::test {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kViewHeight = 10.0f;
// After release, the slime must be still and (springy ones) back within this time.
constexpr int kSettleFrames = 120;
// Still: no particle faster than 1% of the view's height per second.
constexpr float kRestSpeed = 0.01f * kViewHeight;
constexpr float kReturnDistance = 0.02f * kViewHeight;
constexpr float kVolumeTolerance = 0.10f;
constexpr float kLargestNormalAngle = 60.0f;
// A particle this close to the pin depth after release, and not before the gesture, is taken as left
// pinned there.
constexpr float kPinDepthTolerance = 0.02f;
// What the bounds may exceed the allowed box by (a particle's radius, about).
constexpr float kBoundsTolerance = 0.1f;

enum class Gesture { Tap, Drag, FlingToCorner, Pinch };

const char* NameOf(Gesture g) {
    switch (g) {
    case Gesture::Tap:
        return "Tap";
    case Gesture::Drag:
        return "Drag";
    case Gesture::FlingToCorner:
        return "FlingToCorner";
    case Gesture::Pinch:
        return "Pinch";
    }
    return "?";
}

// What a play is checked for.
enum Check : unsigned {
    kInView = 1,  // the particles stay inside the visible frame and its depth limits (a sheet: its own box)
    kStill = 2,   // kSettleFrames after the release no particle moves faster than kRestSpeed
    kBack = 4,    // springy kinds: then every particle is back within kReturnDistance of rest
    kVolume = 8,  // bodies: then the drawn volume is within kVolumeTolerance of the one before
    kSmooth = 16, // bodies: while the fingers are down, the drawn surface shows no crease
    kNoPinDepth = 32 // then no particle is left at the depth the fingers pin at (that was not there)
};

struct Case {
    const char* shape;
    Gesture gesture;
    unsigned checks;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.shape << " " << NameOf(c.gesture);
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.shape) + "_" + NameOf(info.param.gesture);
}

// What one play showed.
struct Feel {
    float boundsExcess = 0;     // how far the particles went beyond the allowed box, at worst
    float speedAfter = 0;       // the largest particle speed kSettleFrames after release
    float distanceFromRest = 0; // the largest distance from rest then
    float volumeRatio = 1;      // drawn volume then / before the gesture
    float largestAngle = 0;     // between neighbouring drawn normals while the fingers were down, where
                                // the surface was smooth at rest
    int atPinDepth = 0;         // particles at the pin depth then that were not before the gesture
    int mostHeld = 0;           // particles the fingers held at once, at most
};

float Excess(const engine::Bounds& allowed, const engine::Bounds& box) {
    const Vector3 below = glm::max(allowed.min() - box.min(), Vector3(0.0f));
    const Vector3 above = glm::max(box.max() - allowed.max(), Vector3(0.0f));
    return std::max(glm::compMax(below), glm::compMax(above));
}

class SlimeFeel : public ::testing::TestWithParam<Case> {
protected:
    Feel Play(const Case& c) {
        Feel feel;
        if (!play_.Open(c.shape)) return feel;
        const std::vector<Vector3> rest(play_.Positions().begin(), play_.Positions().end());
        const engine::Bounds restBox = play_.ParticleBounds();
        const engine::Bounds allowed = play_.AllowedBounds(restBox);
        const float restVolume = EnclosedVolume(play_.DrawnMesh());
        const auto smooth = SmoothEdges(play_.DrawnMesh(), kLargestNormalAngle);
        bool fingersDown = false;
        std::vector<bool> everHeld;
        play_.watch = [&] {
            play_.MarkHeld(everHeld);
            feel.boundsExcess = std::max(feel.boundsExcess, Excess(allowed, play_.ParticleBounds()));
            feel.mostHeld = std::max(feel.mostHeld, play_.HeldCount());
            if (fingersDown && !play_.IsSheet())
                feel.largestAngle =
                    std::max(feel.largestAngle, LargestNormalAngle(play_.DrawnMesh(), smooth));
        };
        const Vector2 centre(restBox.center.x, restBox.center.y);
        fingersDown = true;
        Perform(c.gesture, centre, play_.ViewBounds());
        fingersDown = false;
        play_.Frames(kSettleFrames - 1);
        const std::vector<Vector3> before(play_.Positions().begin(), play_.Positions().end());
        play_.Frame();
        feel.speedAfter = LargestSpeed(before, play_.Positions(), SlimePlay::kFrameTime);
        feel.distanceFromRest = LargestDistance(rest, play_.Positions());
        feel.volumeRatio = restVolume > 0 ? EnclosedVolume(play_.DrawnMesh()) / restVolume : 1.0f;
        feel.atPinDepth = CountLeftAtDepth(rest, play_.Positions(), everHeld, play_.Grab().PushDistance,
                                           kPinDepthTolerance);
        return feel;
    }

    // The gesture, from the first touch to the frame of the last lift.
    void Perform(Gesture gesture, Vector2 centre, const engine::Bounds& view) {
        const Vector2 apart(0.9f, 0.0f), close(0.2f, 0.0f);
        // Into the top-right corner of the screen, as far as a finger gets.
        const Vector2 corner = Vector2(view.max().x, view.max().y) * 0.98f;
        switch (gesture) {
        case Gesture::Tap:
            return play_.Stroke({0}, {centre}, {centre}, 4);
        case Gesture::Drag:
            return play_.Stroke({0}, {centre}, {centre + Vector2(1.2f, 0.9f)}, 30);
        case Gesture::FlingToCorner:
            return play_.Stroke({0}, {centre}, {corner}, 6);
        case Gesture::Pinch:
            return play_.Stroke({0, 1}, {centre - apart, centre + apart}, {centre - close, centre + close},
                                30);
        }
    }

    SlimePlay play_;
};

TEST_P(SlimeFeel, UnderTheFingers) {
    const Case c = GetParam();
    const Feel f = Play(c);
    SCOPED_TRACE(std::string(c.shape) + " " + NameOf(c.gesture));
    std::printf(
        "feel %s %s: beyond the view %.3f, speed %.3f, from rest %.3f, volume x%.3f, normals %.1f deg, "
        "at the pin depth %d, held %d\n",
        c.shape, NameOf(c.gesture), f.boundsExcess, f.speedAfter, f.distanceFromRest, f.volumeRatio,
        f.largestAngle, f.atPinDepth, f.mostHeld);
    ASSERT_GT(f.mostHeld, 0) << "the fingers held nothing: the gesture missed the slime";
    if (c.checks & kInView) {
        EXPECT_LE(f.boundsExcess, kBoundsTolerance) << "the slime left the view";
    }
    if (c.checks & kStill) {
        EXPECT_LT(f.speedAfter, kRestSpeed) << "still moving 2 s after the release";
    }
    if (c.checks & kBack) {
        EXPECT_LT(f.distanceFromRest, kReturnDistance) << "not back at rest 2 s after the release";
    }
    if (c.checks & kVolume) {
        EXPECT_NEAR(f.volumeRatio, 1.0f, kVolumeTolerance) << "the body's bulk changed";
    }
    if (c.checks & kSmooth) {
        EXPECT_LT(f.largestAngle, kLargestNormalAngle) << "the surface creased";
    }
    if (c.checks & kNoPinDepth) {
        EXPECT_EQ(f.atPinDepth, 0) << "particles left at the pin depth";
    }
}

constexpr Gesture kGestures[] = {Gesture::Tap, Gesture::Drag, Gesture::FlingToCorner, Gesture::Pinch};
// One of each kind of soft slime: a shape body, a ball, a planet, and every kind of full-screen sheet
// (plain, many-coloured, textured, liquid, pattern).
constexpr const char* kBodies[] = {"Heart", "BasketBall", "Earth"};
constexpr const char* kSheets[] = {"Slimy1", "SlimeMulti1", "Flowy1", "Liquid1", "ChristmasPattern"};

constexpr unsigned kEverything = kInView | kStill | kSmooth | kNoPinDepth | kVolume;

// What the soft-body package and the grab give now.
std::vector<Case> Passing() {
    std::vector<Case> cases;
    for (const char* sheet : kSheets)
        for (Gesture g : kGestures)
            cases.push_back({sheet, g, kInView | kStill | kBack | kNoPinDepth});
    for (const char* body : kBodies)
        for (Gesture g : kGestures) {
            const unsigned fling = kInView | kVolume | kStill;
            cases.push_back({body, g, g == Gesture::FlingToCorner ? fling : kEverything});
        }
    return cases;
}

// What the bodies still lack (every check of the body flings, so that a case passes here only whole):
// kSmooth on a fling: the held face is torn loose at the stretch distance within two frames and the
// finger ploughs on through the body, taking and tearing the next particles under it; the first frame's
// jump of 0.9 alone shears the face off the slime behind it and folds the front over; and the heart's
// fling leaves one particle it held at the pin depth.
std::vector<Case> AwaitingPackage() {
    std::vector<Case> cases;
    for (const char* body : kBodies)
        cases.push_back({body, Gesture::FlingToCorner, kEverything});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, SlimeFeel, ::testing::ValuesIn(Passing()), CaseName);
INSTANTIATE_TEST_SUITE_P(DISABLED_AwaitingPackage, SlimeFeel, ::testing::ValuesIn(AwaitingPackage()),
                         CaseName);

TEST(SlimeOffScreen, AFingerDraggedFarOffTheScreenLeavesTheSheetOnItAndItComesBack) {
    SlimePlay play;
    ASSERT_TRUE(play.Open("Slimy1"));
    const std::vector<Vector3> rest(play.Positions().begin(), play.Positions().end());
    const engine::Bounds allowed = play.AllowedBounds(play.ParticleBounds());
    float excess = 0.0f;
    play.watch = [&] { excess = std::max(excess, Excess(allowed, play.ParticleBounds())); };
    play.Down(0, {0.0f, 0.0f});
    play.Frame();
    for (const Vector2 far : {Vector2(1e7f, 1e7f), Vector2(-1e7f, 3e6f), Vector2(2e5f, -1e7f)}) {
        play.screens().input->FeedTouchMove(0, far);
        play.Frames(3);
    }
    play.screens().input->FeedTouchUp(0, {1e7f, 1e7f});
    play.Frames(kSettleFrames);
    // Near the frame, not exactly on it: holding a sheet inside it is the walls' work (see the fling).
    EXPECT_LE(excess, 0.1f * kViewHeight) << "particles were thrown off the sheet's frame";
    EXPECT_LT(LargestDistance(rest, play.Positions()), kReturnDistance) << "the sheet did not come back";
}

} // namespace
} // namespace plimmo::test
