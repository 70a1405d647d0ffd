#pragma once
// A slime scene in miniature for the finger tests: a headless world with an Input service for a
// 375 x 812 screen, a main camera at (0, 0, -10) looking at the origin, a world model (tagged
// "ModelTag") whose FingerHandler holds two finger handles, and one slime at the origin with its
// ParticleActor and MultiFingerDistance. Gravity is off so that only the fingers move the slime.

#include "core/WModel.h"
#include "engine/input/Input.h"
#include "engine/render/CameraComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/softbody/ParticleActor.h"
#include "engine/softbody/ParticleHandleComponent.h"
#include "engine/softbody/SoftBodyDef.h"
#include "engine/softbody/SoftSheetDef.h"
#include "engine/softbody/TriangleMesh.h"
#include "play/MultiFingerDistance.h"
#include "tests/support/HeadlessWorld.h"

#include <memory>
#include <span>
#include <vector>

namespace plimmo::test {

class SlimeRig {
public:
    using SlimeType = MultiFingerDistance::SlimeType;

    // A 21 x 21 sheet 4 units wide (particles 0.2 apart), free at its border.
    static engine::SoftSheetDef Sheet();
    // A plastic 2 x 1 x 1 bar that keeps a pulled shape.
    static engine::SoftBodyDef PlasticBar(const engine::TriangleMesh& mesh);
    static engine::TriangleMesh BarMesh();

    SlimeRig();

    // Adds the slime (call once). Before it the fixture may change the model or the fingers.
    MultiFingerDistance& AddSlime(const engine::SoftSheetDef& def, SlimeType type);
    MultiFingerDistance& AddSlime(const engine::SoftBodyDef& def, SlimeType type);
    // InitializePlimmo and the frames it takes until grabbing is allowed.
    void StartGrabbing();

    // Moves finger i (its object) to (x, y) in the plane z = 0.
    void PlaceFinger(int i, engine::Vector2 xy);
    // Switches finger i's handle on (cleared first, as a finger does) or off (cleared).
    void SetFingerOn(int i, bool on);
    // What a lifted finger does: handle cleared and off, then the slime's ClearDistance.
    void LiftFinger(int i);
    // Moves finger i in a straight line to `to` over `frames` frames.
    void DragFinger(int i, engine::Vector2 to, int frames);

    std::span<const engine::Vector3> Positions() const { return actor->positions(); }
    std::vector<int> ParticlesWithin(engine::Vector2 centre, float radius) const;
    // The largest xy distance of a particle from its rest position (MultiFingerDistance::OriginalPos).
    float LargestDistanceFromRest() const;

    engine::test::HeadlessWorld world;
    std::shared_ptr<engine::Input> input = std::make_shared<engine::Input>();
    engine::CameraComponent* camera = nullptr;
    WModel* model = nullptr;
    std::vector<engine::GameObject*> fingers;
    std::vector<engine::ParticleHandleComponent*> handles;
    engine::GameObject* slime = nullptr;
    engine::ParticleActor* actor = nullptr;
    MultiFingerDistance* grab = nullptr;

private:
    MultiFingerDistance& BindSlime(SlimeType type);
    engine::TriangleMesh barMesh_;
};

} // namespace plimmo::test
