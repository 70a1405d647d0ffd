// One frame of the soft-body solver (1/60 s, default substeps) for the two kinds of slime actor.

#include "engine/softbody/SoftBody.h"
#include "engine/softbody/SoftSheet.h"
#include "engine/softbody/Solver.h"
#include "engine/softbody/TriangleMesh.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

// Gives the particles motion to work on, so the constraints do real corrections every frame.
void Stir(Actor& actor) {
    for (int i = 0; i < actor.ParticleCount(); ++i)
        actor.SetVelocity(i, Vector3(std::sin(i * 1.7f), std::cos(i * 2.3f), std::sin(i * 0.9f)) * 0.5f);
}

void BM_BodyFrame(benchmark::State& state) {
    const TriangleMesh sphere = TriangleMesh::Sphere(1.0f, 16);
    SoftBodyDef def;
    def.vertices = sphere.vertices;
    def.triangles = sphere.triangles;
    def.particleSpacing = 0.13f;
    def.stiffness = 0.5f;
    def.plasticCreep = static_cast<float>(state.range(0)) / 100.0f;
    Solver solver;
    const ActorId id = solver.CreateBody(def);
    SoftBody& body = *solver.GetBody(id);
    ParticleHandle& handle = *solver.GetHandle(solver.CreateHandle(id));
    handle.SetTransform(Vector3(0.0f, 0.9f, 0.0f), glm::identity<Quaternion>());
    for (int i = 0; i < body.ParticleCount(); ++i)
        if (body.Position(i).y > 0.7f) handle.AddParticle(i, body.Position(i), 0.0f);
    int frame = 0;
    for (auto _ : state) {
        if (frame % 120 == 0) Stir(body);
        handle.SetTransform(Vector3(std::sin(frame * 0.05f) * 0.5f, 0.9f, 0.0f), glm::identity<Quaternion>());
        solver.Step(kFrame);
        benchmark::DoNotOptimize(body.Positions().data());
        ++frame;
    }
    state.counters["particles"] = body.ParticleCount();
    state.counters["clusters"] = body.ClusterCount();
    state.counters["members"] = body.ClusterMemberCount();
    state.counters["ns_per_member_update"] = benchmark::Counter(
        static_cast<double>(body.ClusterMemberCount()) * solver.ActiveParameters().substeps,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BodyFrame)->Arg(0)->Arg(50)->ArgName("creepPercent")->Unit(benchmark::kMicrosecond);

void BM_SheetFrame(benchmark::State& state) {
    SoftSheetDef def;
    def.columns = 64;
    def.rows = 64;
    def.pinBorder = true;
    Solver solver;
    const ActorId id = solver.CreateSheet(def);
    SoftSheet& sheet = *solver.GetSheet(id);
    ParticleHandle& handle = *solver.GetHandle(solver.CreateHandle(id));
    handle.SetTransform(Vector3(0.0f), glm::identity<Quaternion>());
    for (int i = 0; i < sheet.ParticleCount(); ++i)
        if (glm::length(sheet.Position(i)) < 0.5f)
            handle.AddParticle(i, sheet.Position(i) + Vector3(0, 0, 1.2f), 0.0f);
    int frame = 0;
    for (auto _ : state) {
        if (frame % 120 == 0) Stir(sheet);
        handle.SetTransform(Vector3(std::sin(frame * 0.05f), 0.0f, 0.0f), glm::identity<Quaternion>());
        solver.Step(kFrame);
        benchmark::DoNotOptimize(sheet.Positions().data());
        ++frame;
    }
    state.counters["particles"] = sheet.ParticleCount();
    state.counters["constraints"] = sheet.ConstraintCount();
}
BENCHMARK(BM_SheetFrame)->Unit(benchmark::kMicrosecond);

} // namespace
