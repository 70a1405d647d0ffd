#pragma once
// SlimePlay: the real main scene, headless, with a slime open in the in-game screen and fingers that
// play with it as a person would, frame by frame (1/60 s), through the scripted input. It also measures
// what the feel tests check: where the particles are, how fast they move, how far from rest, the drawn
// surface's volume and smoothness.
//
// Launch: terms accepted, home reached, the free catalogue card Earth opened through the black fade;
// Open(name) then switches the slime in place, as an in-game strip card does, and lets it settle.
// Gestures are given in world units of the slime's plane (z = 0) and turned into screen pixels through
// the main camera. Made on a test's stack.

#include "engine/base/Math.h"
#include "engine/render/Bounds.h"
#include "tests/screens/ScreensWorld.h"

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Mesh;
class ParticleActor;
} // namespace engine

namespace plimmo {
class MultiFingerDistance;
}

namespace plimmo::test {

class SlimePlay {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    // Starts the scene up to the in-game screen; `beforeStart` may attach a renderer first.
    explicit SlimePlay(const std::function<void(ScreensWorld&)>& beforeStart = {});

    // Opens the catalogue slime of that shape name and runs `settleFrames` frames. False (with a test
    // failure) when no soft slime of that name is shown then.
    bool Open(const std::string& shapeName, int settleFrames = 30);

    // ---- fingers, in world units of the plane z = 0
    engine::Vector2 ScreenOf(engine::Vector2 world) const;
    void Down(int finger, engine::Vector2 at);
    void Move(int finger, engine::Vector2 to);
    void Up(int finger, engine::Vector2 at);
    // Runs one frame, then calls `watch` (a measurement hook run after every frame of the gestures).
    void Frame();
    void Frames(int n);
    // Fingers moving together in straight lines from `from[i]` to `to[i]` over `frames` frames, already
    // down; they stay down at the end.
    void MoveTogether(const std::vector<int>& fingers, const std::vector<engine::Vector2>& from,
                      const std::vector<engine::Vector2>& to, int frames);
    // Fingers put down at `from`, moved together to `to` over `frames` frames and lifted there; returns
    // after the frame of the lift.
    void Stroke(const std::vector<int>& fingers, const std::vector<engine::Vector2>& from,
                const std::vector<engine::Vector2>& to, int frames);
    std::function<void()> watch;

    // ---- the shown slime
    MultiFingerDistance& Grab() const;
    engine::ParticleActor& Actor() const;
    std::span<const engine::Vector3> Positions() const;
    bool IsSheet() const;
    // Particles held by the fingers' handles now.
    int HeldCount() const;
    // Sets held[i] for every particle i a finger's handle holds now (held is sized to the particles).
    void MarkHeld(std::vector<bool>& held) const;
    // The box around every particle.
    engine::Bounds ParticleBounds() const;
    // The visible frame of the plane z = 0, with the depth limits.
    engine::Bounds ViewBounds() const;
    // The box the slime must stay in: the visible frame with its depth limits, grown to hold the
    // slime's own rest box (a full-screen sheet overfills the frame by design).
    engine::Bounds AllowedBounds(const engine::Bounds& rest) const;
    // The drawn surface: the mesh the slime's renderer draws, in the slime's own space.
    const engine::Mesh& DrawnMesh() const;

    ScreensWorld& screens() { return s_; }

private:
    ScreensWorld s_;
};

// ---- measures

// The largest distance a particle moved between two snapshots, divided by `seconds`.
float LargestSpeed(std::span<const engine::Vector3> before, std::span<const engine::Vector3> after,
                   float seconds);
// The largest distance of a particle from its rest position.
float LargestDistance(std::span<const engine::Vector3> rest, std::span<const engine::Vector3> now);
// The volume a closed triangle mesh encloses.
float EnclosedVolume(const engine::Mesh& mesh);
// Pairs of vertices joined by a triangle edge, each pair once, whose normals are less than `degrees`
// apart now: the smooth part of a surface, without the corners the shape has by design.
std::vector<std::pair<int, int>> SmoothEdges(const engine::Mesh& mesh, float degrees);
// The largest angle, in degrees, between the normals of two vertices joined by one of `edges`.
float LargestNormalAngle(const engine::Mesh& mesh, const std::vector<std::pair<int, int>>& edges);
// How many particles a finger held lie within `tolerance` of the depth z now and did not before: the
// ones a play left pinned there (a body's lattice may have a layer resting at that depth from the start,
// and neighbours of a dent may pass through it).
int CountLeftAtDepth(std::span<const engine::Vector3> before, std::span<const engine::Vector3> now,
                     const std::vector<bool>& held, float z, float tolerance);
bool Inside(const engine::Bounds& outer, const engine::Bounds& inner, float tolerance);

} // namespace plimmo::test
