// One frame of the soft-body solver (1/60 s, default substeps) for the two kinds of slime actor, and the
// skinning of a drawn mesh.
//
// The grabbed cases are the ones the slimes must meet: a body filling an ellipsoid, or a free sheet
// hanging under gravity, held by two particles on handles at opposite points of a circle of a quarter
// of the actor's size, turning at 1 Hz, timed after 60 frames of warm-up. Besides the time they report how
// well the actor kept together: the 99th percentile and the largest stretch (length over rest length) of the
// edges between lattice or grid neighbours at the worst frame, and for the body the drawn volume over
// its rest volume (the smallest and the largest ratio seen).

#include "engine/softbody/SkinnedMesh.h"
#include "engine/softbody/SoftBody.h"
#include "engine/softbody/SoftSheet.h"
#include "engine/softbody/Solver.h"
#include "engine/softbody/TriangleMesh.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 60;

// Gives the particles motion to work on, so the constraints do real corrections every frame.
void Stir(Actor& actor) {
    for (int i = 0; i < actor.ParticleCount(); ++i)
        actor.SetVelocity(i, Vector3(std::sin(i * 1.7f), std::cos(i * 2.3f), std::sin(i * 0.9f)) * 0.5f);
}

// The stretch of neighbour edges, worst over the frames it was shown.
class StretchWatch {
public:
    StretchWatch(std::span<const Vector3> rest, std::vector<std::pair<int, int>> edges)
        : edges_(std::move(edges)) {
        for (const auto& [a, b] : edges_)
            restLength_.push_back(glm::distance(rest[a], rest[b]));
        stretch_.resize(edges_.size());
    }
    // Pairs of particles whose rest distance is `length` (to a hundredth): the lattice's or the grid's
    // neighbours along its axes.
    static std::vector<std::pair<int, int>> EdgesOfLength(std::span<const Vector3> rest, float length) {
        std::vector<std::pair<int, int>> edges;
        for (std::size_t a = 0; a < rest.size(); ++a)
            for (std::size_t b = a + 1; b < rest.size(); ++b)
                if (std::fabs(glm::distance(rest[a], rest[b]) - length) < length * 0.01f)
                    edges.emplace_back(static_cast<int>(a), static_cast<int>(b));
        return edges;
    }

    void Look(std::span<const Vector3> positions) {
        for (std::size_t e = 0; e < edges_.size(); ++e)
            stretch_[e] =
                glm::distance(positions[edges_[e].first], positions[edges_[e].second]) / restLength_[e];
        const auto p99 = stretch_.begin() + static_cast<std::ptrdiff_t>(stretch_.size() * 99 / 100);
        std::nth_element(stretch_.begin(), p99, stretch_.end());
        worstP99_ = std::max(worstP99_, *p99);
        worstMax_ = std::max(worstMax_, *std::max_element(p99, stretch_.end()));
    }
    void Report(benchmark::State& state) const {
        state.counters["edges"] = static_cast<double>(edges_.size());
        state.counters["stretch_p99"] = worstP99_;
        state.counters["stretch_max"] = worstMax_;
    }

private:
    std::vector<std::pair<int, int>> edges_;
    std::vector<float> restLength_;
    std::vector<float> stretch_;
    float worstP99_ = 0.0f;
    float worstMax_ = 0.0f;
};

// Two handles, each holding one particle, at opposite ends of a diameter of one circle about the
// particles' midpoint (the particles are picked a quarter of the actor's size either side of its middle,
// so the circle's radius is a quarter of the size), turning round it once a second in the actor's plane.
class CirclingHandles {
public:
    CirclingHandles(Solver& solver, ActorId actor, int first, int second) : solver_(solver) {
        const Actor& a = *solver.GetActor(actor);
        centre_ = (a.Position(first) + a.Position(second)) * 0.5f;
        for (int particle : {first, second}) {
            const HandleId id = solver.CreateHandle(actor);
            ParticleHandle& handle = *solver.GetHandle(id);
            arms_.push_back(a.Position(particle) - centre_);
            handle.SetTransform(a.Position(particle), glm::identity<Quaternion>());
            handle.AddParticle(particle, a.Position(particle));
            handles_.push_back(id);
        }
    }
    // One frame: the handles turn on (1 Hz at 60 frames a second) and the solver steps.
    void Frame() {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(frame_++) * kFrame;
        const Quaternion turn = glm::angleAxis(angle, Vector3(0.0f, 0.0f, 1.0f));
        for (std::size_t k = 0; k < handles_.size(); ++k)
            solver_.GetHandle(handles_[k])->SetTransform(centre_ + turn * arms_[k], turn);
        solver_.Step(kFrame);
    }
    void WarmUp() {
        while (frame_ < kWarmUpFrames)
            Frame();
    }

private:
    Solver& solver_;
    Vector3 centre_{0.0f};
    int frame_ = 0;
    std::vector<HandleId> handles_;
    std::vector<Vector3> arms_;
};

int NearestParticle(const Actor& actor, Vector3 point) {
    int best = 0;
    for (int i = 1; i < actor.ParticleCount(); ++i)
        if (glm::distance(actor.Position(i), point) < glm::distance(actor.Position(best), point)) best = i;
    return best;
}

// The bodies of the shape slimes are about this stiff and plastic (creep 1 keeps a pulled shape).
SoftBodyDef SlimeBody(const TriangleMesh& mesh, float spacing, float creep) {
    SoftBodyDef def;
    def.vertices = mesh.vertices;
    def.triangles = mesh.triangles;
    def.particleSpacing = spacing;
    def.stiffness = 0.35f;
    def.plasticYield = 0.03f;
    def.plasticCreep = creep;
    return def;
}

SolverParameters SlimeSolver(Vector3 gravity) {
    SolverParameters p;
    p.gravity = gravity;
    p.damping = 0.95f; // a recipe with half the water
    return p;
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

// The ellipsoid body of about 1,800 particles, 2.4 x 1.8 x 1.2, held by two particles half-way from its
// centre to its ends.
void BM_GrabbedBodyFrame(benchmark::State& state) {
    const Vector3 radii(1.2f, 0.9f, 0.6f);
    const TriangleMesh mesh = [&] {
        TriangleMesh m = TriangleMesh::Sphere(1.0f, 16);
        for (Vector3& v : m.vertices)
            v *= radii;
        return m;
    }();
    Solver solver(SlimeSolver(Vector3(0.0f)));
    const ActorId id = solver.CreateBody(SlimeBody(mesh, 0.14f, static_cast<float>(state.range(0)) / 100.0f));
    SoftBody& body = *solver.GetBody(id);
    SkinnedMesh skin;
    skin.BindEmbedded(mesh.vertices, mesh.triangles, body.Embed(mesh.vertices),
                      static_cast<std::size_t>(body.ParticleCount()));
    const float restVolume = mesh.Volume();
    StretchWatch stretch(body.InitialPositions(),
                         StretchWatch::EdgesOfLength(body.InitialPositions(), body.Spacing()));
    const float size = 2.0f * radii.x;
    CirclingHandles handles(solver, id, NearestParticle(body, Vector3(-0.25f * size, 0.0f, 0.0f)),
                            NearestParticle(body, Vector3(0.25f * size, 0.0f, 0.0f)));
    handles.WarmUp();
    float smallestVolume = 1.0f, largestVolume = 1.0f;
    for (auto _ : state) {
        handles.Frame();
        benchmark::DoNotOptimize(body.Positions().data());
        state.PauseTiming();
        stretch.Look(body.Positions());
        skin.Deform(body.Positions());
        const float ratio = TriangleMesh::Volume(skin.Positions(), skin.Triangles()) / restVolume;
        smallestVolume = std::min(smallestVolume, ratio);
        largestVolume = std::max(largestVolume, ratio);
        state.ResumeTiming();
    }
    state.counters["particles"] = body.ParticleCount();
    state.counters["clusters"] = body.ClusterCount();
    stretch.Report(state);
    state.counters["volume_min"] = smallestVolume;
    state.counters["volume_max"] = largestVolume;
}
BENCHMARK(BM_GrabbedBodyFrame)->Arg(0)->Arg(100)->ArgName("creepPercent")->Unit(benchmark::kMicrosecond);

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

// A free 64 x 64 sheet, 4 x 4, hanging under gravity from two particles of its top row, a quarter of
// its width in from each side.
void BM_HangingSheetFrame(benchmark::State& state) {
    SoftSheetDef def;
    def.columns = 64;
    def.rows = 64;
    def.tetherStretch = static_cast<float>(state.range(0)) / 100.0f;
    def.stretchStiffness = 1.0f;
    Solver solver(SlimeSolver(Vector3(0.0f, -9.81f, 0.0f)));
    const ActorId id = solver.CreateSheet(def);
    SoftSheet& sheet = *solver.GetSheet(id);
    std::vector<std::pair<int, int>> edges;
    for (int row = 0; row < def.rows; ++row)
        for (int column = 0; column < def.columns; ++column) {
            if (column + 1 < def.columns)
                edges.emplace_back(sheet.Index(column, row), sheet.Index(column + 1, row));
            if (row + 1 < def.rows)
                edges.emplace_back(sheet.Index(column, row), sheet.Index(column, row + 1));
        }
    StretchWatch stretch(sheet.InitialPositions(), std::move(edges));
    CirclingHandles handles(solver, id, sheet.Index(def.columns / 4, def.rows - 1),
                            sheet.Index(def.columns - 1 - def.columns / 4, def.rows - 1));
    handles.WarmUp();
    for (auto _ : state) {
        handles.Frame();
        benchmark::DoNotOptimize(sheet.Positions().data());
        state.PauseTiming();
        stretch.Look(sheet.Positions());
        state.ResumeTiming();
    }
    state.counters["particles"] = sheet.ParticleCount();
    state.counters["constraints"] = sheet.ConstraintCount();
    stretch.Report(state);
}
BENCHMARK(BM_HangingSheetFrame)
    ->Arg(0)
    ->Arg(100)
    ->Arg(110)
    ->ArgName("tetherPercent")
    ->Unit(benchmark::kMicrosecond);

// Placing a drawn mesh the size of a heart slime (about 1,400 vertices, 2,700 triangles, 3.6 x 3.2 x 1.3
// at the shape bodies' spacing) on its deformed body, normals included.
void BM_SkinHeartSizedMesh(benchmark::State& state) {
    TriangleMesh mesh = TriangleMesh::Sphere(1.0f, 15);
    for (Vector3& v : mesh.vertices)
        v *= Vector3(1.8f, 1.6f, 0.65f);
    Solver solver(SlimeSolver(Vector3(0.0f)));
    const ActorId id = solver.CreateBody(SlimeBody(mesh, 0.2f, 1.0f));
    SoftBody& body = *solver.GetBody(id);
    SkinnedMesh skin;
    skin.BindEmbedded(mesh.vertices, mesh.triangles, body.Embed(mesh.vertices),
                      static_cast<std::size_t>(body.ParticleCount()));
    Stir(body);
    for (int frame = 0; frame < 10; ++frame)
        solver.Step(kFrame);
    for (auto _ : state) {
        skin.Deform(body.Positions());
        benchmark::DoNotOptimize(skin.Normals().data());
    }
    state.counters["vertices"] = static_cast<double>(mesh.vertices.size());
    state.counters["triangles"] = static_cast<double>(mesh.triangles.size() / 3);
    state.counters["particles"] = body.ParticleCount();
}
BENCHMARK(BM_SkinHeartSizedMesh)->Unit(benchmark::kMicrosecond);

} // namespace
