// One frame of the grab step (MultiFingerDistance::FrameStep) on a springy 64 x 64 sheet (4,096
// particles) under two finger handles that circle over it, with no, or a quarter of, the particles being
// pulled back. The solver step itself is measured by SoftBodyBench.

#include "core/WModel.h"
#include "engine/scene/World.h"
#include "engine/softbody/ParticleActor.h"
#include "engine/softbody/ParticleHandleComponent.h"
#include "engine/softbody/SoftBodyWorld.h"
#include "play/MultiFingerDistance.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

using namespace engine;
using plimmo::MultiFingerDistance;

constexpr float kFrame = 1.0f / 60.0f;

void BM_GrabStep(benchmark::State& state) {
    World world;
    Solver& solver = SoftBodyWorld::Of(world).solver();
    // Without gravity the sheet is not dragged away from the handles, which move in the plane z =
    // 0. The changed parameters are handed to the solver by the call that follows.
    solver.Parameters().gravity = Vector3(0.0f);
    solver.UpdateParameters();

    GameObject& modelObject = world.CreateObject("Model");
    modelObject.SetTag("ModelTag");
    auto& model = modelObject.AddComponent<plimmo::WModel>();
    GameObject* fingers[2];
    for (int i = 0; i < 2; ++i) {
        fingers[i] = &world.CreateObject("Finger");
        model.FingerHandler.emplace_back(fingers[i]->AddComponent<ParticleHandleComponent>());
    }

    SoftSheetDef def;
    def.columns = 64;
    def.rows = 64;
    def.size = {6.0f, 6.0f};
    def.pinBorder = true;
    GameObject& slime = world.CreateObject("Slime");
    auto& actor = slime.AddComponent<ParticleActor>(def);
    for (const auto& handle : model.FingerHandler)
        handle->SetActor(actor);
    auto& grab = slime.AddComponent<MultiFingerDistance>();
    grab.ThisSlimeType = MultiFingerDistance::SlimeType::FullScreen;
    // The handles are already in the model and tied to the actor by now. Two world frames then run
    // before the check that grabbing has started; without it the loop could time a step that grabs
    // nothing.
    grab.InitializePlimmo();
    world.RunFrame(kFrame);
    world.RunFrame(kFrame);
    if (!grab.youhavefreedom) {
        state.SkipWithError("grabbing did not start");
        return;
    }
    const int returning = static_cast<int>(state.range(0));
    // Every fourth index is marked: 1024 entries give 0, 4, 8 up to 4092, spread over the whole
    // sheet and inside its 4,096 particles.
    for (int p = 0; p < returning; ++p)
        grab.ToReturn.Add(p * 4);

    int frame = 0;
    for (auto _ : state) {
        // Time comes from the iteration count, not the clock, so the path is the same on a fast or
        // slow machine: iteration 60 gives t = 1, with the first finger near (0.81, 0.84).
        const float t = static_cast<float>(frame) * kFrame;
        fingers[0]->transform().SetPosition({std::cos(t) * 1.5f, std::sin(t) * 1.5f, 0.0f});
        fingers[1]->transform().SetPosition({-std::cos(t * 1.3f) * 1.2f, std::sin(t * 0.7f), 0.0f});
        // Called directly, with no world frame inside the loop, which keeps the solver's work out
        // of the timing.
        grab.FrameStep();
        benchmark::DoNotOptimize(grab.AddedParts.size());
        ++frame;
    }
    // Read once after the loop, so the held and returning counts are those the last step left, not
    // the ones the run began with.
    state.counters["particles"] = actor.particleCount();
    state.counters["held"] = grab.AddedParts.size();
    state.counters["returning"] = grab.ToReturn.size();
}
BENCHMARK(BM_GrabStep)->Arg(0)->Arg(1024)->ArgName("returning")->Unit(benchmark::kMicrosecond);

} // namespace
