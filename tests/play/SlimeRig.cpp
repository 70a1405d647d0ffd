/*
 * Sets up a world with a camera, a model and two idle fingers, then lets a test add one slime and
 * pull it about. The order is AddSlime, StartGrabbing, then finger moves, because the later calls
 * use the actor and grab pointers that AddSlime fills. Fingers are moved through their transforms
 * and take effect as the world runs frames; the measuring methods read the particle positions
 * afterwards.
 */
#include "SlimeRig.h"

#include "engine/scene/World.h"
#include "engine/softbody/SoftBodyWorld.h"

#include <algorithm>

namespace plimmo::test {

// 21 particles leave 20 gaps, and 4 / 20 = 0.2 between neighbours. The odd count puts a particle
// exactly in the middle.
engine::SoftSheetDef SlimeRig::Sheet() {
    engine::SoftSheetDef def;
    def.columns = 21;
    def.rows = 21;
    def.size = {4.0f, 4.0f};
    return def;
}

// The vector holds half sizes, hence a bar of 2 x 1 x 1.
engine::TriangleMesh SlimeRig::BarMesh() {
    return engine::TriangleMesh::RoundedBox(engine::Vector3(1.0f, 0.5f, 0.5f), 0.2f, 6);
}

engine::SoftBodyDef SlimeRig::PlasticBar(const engine::TriangleMesh& mesh) {
    engine::SoftBodyDef def;
    def.vertices = mesh.vertices;
    def.triangles = mesh.triangles;
    def.particleSpacing = 0.2f;
    def.stiffness = 0.2f;
    def.plasticCreep = 1.0f;
    return def;
}

SlimeRig::SlimeRig() {
    input->SetScreen(375, 812, 160.0f);
    world.SetService(input);
    world.AddFrameHook(
        engine::FramePhase::Input, [in = input](engine::World&) { in->NewFrame(); }, -1000);
    // Parameters are edited in place, then handed over by UpdateParameters; a later change needs
    // that call too.
    engine::Solver& solver = engine::SoftBodyWorld::Of(world).solver();
    solver.Parameters().gravity = engine::Vector3(0.0f);
    solver.Parameters().damping = 0.9f;
    solver.UpdateParameters();

    engine::GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag(engine::CameraComponent::kMainCameraTag);
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera = &cameraObject.AddComponent<engine::CameraComponent>();

    engine::GameObject& modelObject = world.CreateObject("Model");
    modelObject.SetTag("ModelTag");
    model = &modelObject.AddComponent<WModel>();
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& finger = world.CreateObject("Finger " + std::to_string(i));
        // Parked at (-10, 10) and (-9, 10), well away from a sheet reaching from -2 to 2, with
        // handles off, the fingers cannot disturb the slime before a test places them.
        finger.transform().SetPosition({-10.0f + i, 10.0f, 0.0f});
        auto& handle = finger.AddComponent<engine::ParticleHandleComponent>();
        handle.SetEnabled(false);
        fingers.push_back(&finger);
        handles.push_back(&handle);
        model->FingerHandler.emplace_back(handle);
    }
}

MultiFingerDistance& SlimeRig::AddSlime(const engine::SoftSheetDef& def, SlimeType type) {
    slime = &world.CreateObject("Slime");
    actor = &slime->AddComponent<engine::ParticleActor>(def);
    return BindSlime(type);
}

MultiFingerDistance& SlimeRig::AddSlime(const engine::SoftBodyDef& def, SlimeType type) {
    slime = &world.CreateObject("Slime");
    actor = &slime->AddComponent<engine::ParticleActor>(def);
    return BindSlime(type);
}

// Needs the actor already created, since both handles are pointed at it here.
MultiFingerDistance& SlimeRig::BindSlime(SlimeType type) {
    for (auto* handle : handles)
        handle->SetActor(actor);
    grab = &slime->AddComponent<MultiFingerDistance>();
    grab->ThisSlimeType = type;
    return *grab;
}

void SlimeRig::StartGrabbing() {
    grab->InitializePlimmo();
    world.RunFrames(1);
}

void SlimeRig::PlaceFinger(int i, engine::Vector2 xy) {
    fingers[static_cast<std::size_t>(i)]->transform().SetPosition({xy.x, xy.y, 0.0f});
}

// Clearing in both directions means a finger switched on again starts without particles from its
// last grab.
void SlimeRig::SetFingerOn(int i, bool on) {
    engine::ParticleHandleComponent& handle = *handles[static_cast<std::size_t>(i)];
    handle.Clear();
    handle.SetEnabled(on);
}

void SlimeRig::LiftFinger(int i) {
    SetFingerOn(i, false);
    grab->ClearDistance();
}

// The start is read once, so the steps are equal: from x = 0 to 1 in 4 frames the finger stands at
// 0.25, 0.5, 0.75 and 1. With zero frames nothing moves.
void SlimeRig::DragFinger(int i, engine::Vector2 to, int frames) {
    const engine::Vector3 from = fingers[static_cast<std::size_t>(i)]->transform().position();
    for (int f = 1; f <= frames; ++f) {
        const float t = static_cast<float>(f) / static_cast<float>(frames);
        PlaceFinger(i, engine::Vector2(from.x, from.y) + (to - engine::Vector2(from.x, from.y)) * t);
        world.RunFrames(1);
    }
}

// Depth is ignored and the limit is strict, so a particle exactly at the radius is left out.
std::vector<int> SlimeRig::ParticlesWithin(engine::Vector2 centre, float radius) const {
    std::vector<int> found;
    const auto positions = Positions();
    for (int p = 0; p < static_cast<int>(positions.size()); ++p)
        if (glm::distance(engine::Vector2(positions[p].x, positions[p].y), centre) < radius)
            found.push_back(p);
    return found;
}

// Pairs particles with OriginalPos by index, so that list must cover every particle. From rest (1,
// 0) to (1.3, 0.4) counts as 0.5.
float SlimeRig::LargestDistanceFromRest() const {
    float largest = 0.0f;
    const auto positions = Positions();
    for (std::size_t p = 0; p < positions.size(); ++p)
        largest = std::max(
            largest, glm::distance(engine::Vector2(positions[p]), engine::Vector2(grab->OriginalPos[p])));
    return largest;
}

} // namespace plimmo::test
