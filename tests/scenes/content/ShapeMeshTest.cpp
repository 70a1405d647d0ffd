// The meshes of every shape template: sound geometry, the size the scene expects, a triangle count
// the soft body can skin every frame, and silhouettes and colours a person recognises.

#include "MeshChecks.h"
#include "engine/softbody/SoftBody.h"
#include "engine/softbody/SoftSheet.h"
#include "scenes/content/ShapeCatalogue.h"
#include "scenes/content/SlimeView.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <ostream>

namespace plimmo {

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ShapeEntry& entry, std::ostream* out) {
    *out << entry.name;
}

namespace {

using engine::Color;
using engine::Vector2;

// A shape body is skinned to its particles every frame; this is its budget.
constexpr int kBodyTriangles = 3000;
constexpr int kSheetTriangles = 6000;
constexpr int kClayTriangles = 8000;

class EveryShapeMesh : public ::testing::TestWithParam<ShapeEntry> {
protected:
    static std::shared_ptr<engine::Mesh> Make() { return GetParam().makeMesh(); }
};

TEST_P(EveryShapeMesh, IsValidWithFiniteUnitNormalsAndOpaqueColours) {
    const auto mesh = Make();
    std::string why;
    ASSERT_TRUE(mesh->IsValid(&why)) << why;
    ASSERT_GT(mesh->triangles().size(), 0u);
    ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
    ASSERT_EQ(mesh->colors().size(), mesh->vertices().size());
    for (std::size_t i = 0; i < mesh->vertices().size(); ++i) {
        const engine::Vector3& p = mesh->vertices()[i];
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << "vertex " << i;
        ASSERT_NEAR(glm::length(mesh->normals()[i]), 1.0f, 1e-3f) << "normal " << i;
        const Color& c = mesh->colors()[i];
        ASSERT_EQ(c.a, 1.0f) << "colour " << i;
        for (float channel : {c.r, c.g, c.b})
            ASSERT_TRUE(channel >= 0.0f && channel <= 1.0f) << "colour " << i;
    }
}

TEST_P(EveryShapeMesh, StaysWithinItsTriangleBudget) {
    const int triangles = static_cast<int>(Make()->triangles().size() / 3);
    switch (GetParam().body) {
    case SlimeBody::ShapeBody:
        EXPECT_LE(triangles, kBodyTriangles);
        break;
    case SlimeBody::FullScreenSheet:
        EXPECT_LE(triangles, kSheetTriangles);
        break;
    case SlimeBody::Clay:
        EXPECT_LE(triangles, kClayTriangles);
        break;
    }
    // Fewer than this and the silhouette turns angular.
    EXPECT_GE(triangles, 1000);
}

TEST_P(EveryShapeMesh, HasTheSizeTheSceneExpects) {
    const auto mesh = Make();
    const engine::Bounds& b = mesh->bounds();
    const engine::Vector3 size = b.size();
    switch (GetParam().body) {
    case SlimeBody::ShapeBody:
        EXPECT_NEAR(std::max(size.x, size.y), 1.0f, 0.05f);
        EXPECT_LT(glm::length(Vector2(b.center)), 0.05f) << "centred on the origin";
        EXPECT_NEAR(b.center.z, 0.0f, 0.02f) << "as thick in front as behind";
        // Puffy: a real slab, never a sheet of paper nor thicker than it is wide.
        EXPECT_GE(size.z / std::max(size.x, size.y), 0.12f);
        EXPECT_LE(size.z / std::max(size.x, size.y), 1.01f);
        break;
    case SlimeBody::FullScreenSheet:
        EXPECT_FLOAT_EQ(size.x, SlimeView::kSheetWidth);
        EXPECT_FLOAT_EQ(size.y, SlimeView::kSheetHeight);
        EXPECT_FLOAT_EQ(size.z, 0.0f);
        EXPECT_GT(size.x, SlimeView::kViewHeight * SlimeView::kViewAspect) << "covers the view's width";
        EXPECT_GT(size.y, SlimeView::kViewHeight) << "covers the view's height";
        break;
    case SlimeBody::Clay:
        EXPECT_NEAR(std::max(size.x, size.y), SlimeView::kClayWidth, SlimeView::kClayWidth * 0.15f);
        EXPECT_LT(glm::length(engine::Vector3(b.center)), 0.2f);
        break;
    }
}

TEST_P(EveryShapeMesh, IsTheSameEveryTimeItIsMade) {
    const auto first = Make(), second = Make();
    EXPECT_EQ(first->vertices(), second->vertices());
    EXPECT_EQ(first->triangles(), second->triangles());
    EXPECT_EQ(first->colors().size(), second->colors().size());
    EXPECT_TRUE(std::equal(first->colors().begin(), first->colors().end(), second->colors().begin()));
}

INSTANTIATE_TEST_SUITE_P(ShapeCatalogue, EveryShapeMesh,
                         ::testing::ValuesIn(ShapeCatalogue::Entries().begin(),
                                             ShapeCatalogue::Entries().end()),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<ShapeEntry> SolidEntries() {
    std::vector<ShapeEntry> solid;
    for (const ShapeEntry& entry : ShapeCatalogue::Entries())
        if (entry.body != SlimeBody::FullScreenSheet) solid.push_back(entry);
    return solid;
}

class EverySolidMesh : public EveryShapeMesh {};

// The soft body fills the inside of a body with particles, and clay is hit by rays from the front:
// both need a closed surface whose faces know their outside.
TEST_P(EverySolidMesh, IsClosedWithItsFacesOutwards) {
    const auto mesh = Make();
    EXPECT_TRUE(test::IsClosed(*mesh));
    EXPECT_GT(test::Volume(*mesh), 0.0f);
    const auto& t = mesh->triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        ASSERT_TRUE(t[i] != t[i + 1] && t[i + 1] != t[i + 2] && t[i] != t[i + 2]) << "triangle " << i / 3;
}

INSTANTIATE_TEST_SUITE_P(ShapeCatalogue, EverySolidMesh, ::testing::ValuesIn(SolidEntries()),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<ShapeEntry> SheetEntries() {
    std::vector<ShapeEntry> sheets;
    for (const ShapeEntry& entry : ShapeCatalogue::Entries())
        if (entry.body == SlimeBody::FullScreenSheet) sheets.push_back(entry);
    return sheets;
}

class EverySheetMesh : public EveryShapeMesh {};

// The drawn sheet follows its particles vertex for vertex; a grid of another size or order would lose
// its uvs and colours, or draw them in the wrong places.
TEST_P(EverySheetMesh, PutsAVertexOnEveryParticleOfTheSoftSheetInItsOrder) {
    const auto mesh = Make();
    engine::SoftSheetDef def;
    def.columns = SlimeView::kSheetColumns;
    def.rows = SlimeView::kSheetRows;
    def.size = {SlimeView::kSheetWidth, SlimeView::kSheetHeight};
    const auto sheet = engine::SoftSheet::Build(def);
    ASSERT_NE(sheet, nullptr);
    const auto particles = sheet->InitialPositions();
    ASSERT_EQ(static_cast<std::size_t>(mesh->vertexCount()), particles.size());
    for (std::size_t i = 0; i < particles.size(); ++i)
        ASSERT_LT(glm::length(Vector2(particles[i]) - Vector2(mesh->vertices()[i])), 1e-4f) << "vertex " << i;
    EXPECT_EQ(mesh->triangles().size(), engine::SoftSheet::GridTriangles(def.columns, def.rows).size());
}

INSTANTIATE_TEST_SUITE_P(ShapeCatalogue, EverySheetMesh, ::testing::ValuesIn(SheetEntries()),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<ShapeEntry> BodyEntries() {
    std::vector<ShapeEntry> bodies;
    for (const ShapeEntry& entry : ShapeCatalogue::Entries())
        if (entry.body == SlimeBody::ShapeBody) bodies.push_back(entry);
    return bodies;
}

class EveryBodyMesh : public EveryShapeMesh {};

// The soft body fills the mesh with a lattice of particles: as many as its volume holds.
TEST_P(EveryBodyMesh, FillsWithParticlesAsTheSceneShowsIt) {
    const auto mesh = Make();
    const std::vector<std::uint32_t> triangles(mesh->triangles().begin(), mesh->triangles().end());
    engine::SoftBodyDef def;
    def.vertices = mesh->vertices();
    def.triangles = triangles;
    def.scale = engine::Vector3(SlimeView::kBodyScale);
    def.particleSpacing = 0.15f;
    const auto body = engine::SoftBody::Build(def);
    ASSERT_NE(body, nullptr);
    const float volume = test::Volume(*mesh) * std::pow(SlimeView::kBodyScale, 3.0f);
    const float expected = volume / std::pow(def.particleSpacing, 3.0f);
    EXPECT_GT(body->ParticleCount(), expected * 0.6f);
    // The lattice also closes every cell the surface passes through, so particles reach up to a cell
    // diagonal past it: at most the volume grown by that much.
    float area = 0.0f;
    const auto v = mesh->vertices();
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
        area += 0.5f * glm::length(glm::cross(v[triangles[t + 1]] - v[triangles[t]],
                                              v[triangles[t + 2]] - v[triangles[t]]));
    area *= SlimeView::kBodyScale * SlimeView::kBodyScale;
    const float grown = volume + area * def.particleSpacing * std::sqrt(3.0f);
    EXPECT_LT(body->ParticleCount(), grown / std::pow(def.particleSpacing, 3.0f) * 1.2f);
    EXPECT_GT(body->ClusterCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(ShapeCatalogue, EveryBodyMesh, ::testing::ValuesIn(BodyEntries()),
                         [](const auto& info) { return std::string(info.param.name); });

// Points of a silhouette, in shares of the mesh's half width and half height from its centre: where a
// person expects the shape and where they expect a gap.
struct Silhouette {
    const char* name;
    std::vector<Vector2> inside;
    std::vector<Vector2> outside;
};

void PrintTo(const Silhouette& s, std::ostream* out) {
    *out << s.name;
}

std::vector<Vector2> Ring(int count, float radius, float firstDegrees) {
    std::vector<Vector2> points;
    for (int i = 0; i < count; ++i) {
        const float a = (firstDegrees + 360.0f * i / count) * std::numbers::pi_v<float> / 180.0f;
        points.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return points;
}

const Silhouette kSilhouettes[] = {
    // Two lobes with a cleft between them, one point at the bottom.
    {"Heart", {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -0.8f}}, {{0.0f, 0.85f}, {-0.85f, -0.7f}, {0.85f, -0.7f}}},
    // Five tips with gaps between them.
    {"Star", Ring(5, 0.8f, 90.0f), Ring(5, 0.8f, 126.0f)},
    {"Circle", {{0.0f, 0.0f}, {0.95f, 0.0f}, {0.0f, -0.95f}}, {{0.8f, 0.8f}, {-0.8f, -0.8f}}},
    {"Square", {{0.9f, 0.9f}, {-0.9f, -0.9f}, {0.9f, -0.9f}}, {}},
    // Apex up, flat foot.
    {"Triangle", {{0.0f, 0.8f}, {-0.85f, -0.9f}, {0.85f, -0.9f}}, {{-0.6f, 0.6f}, {0.6f, 0.6f}}},
    {"Diamond", {{0.0f, 0.9f}, {0.0f, -0.9f}, {0.9f, 0.0f}}, {{0.6f, 0.6f}, {-0.6f, -0.6f}}},
    {"Hexago", {{0.9f, 0.0f}, {-0.9f, 0.0f}, {0.4f, 0.8f}}, {{0.85f, 0.85f}, {-0.85f, -0.85f}}},
    // Rings with their hole.
    {"Donut", {{0.7f, 0.0f}, {0.0f, -0.7f}}, {{0.0f, 0.0f}}},
    {"Bagel", {{0.7f, 0.0f}, {0.0f, 0.7f}}, {{0.0f, 0.0f}}},
    // A half disc: the flat cut on top, the rind curving below.
    {"WaterMelon", {{-0.9f, 0.9f}, {0.9f, 0.9f}, {0.0f, -0.9f}}, {{-0.9f, -0.8f}, {0.9f, -0.8f}}},
    // A crescent: horns up, hollow between them.
    {"Canteloupe", {{0.0f, -0.8f}, {-0.85f, 0.7f}, {0.85f, 0.7f}}, {{0.0f, 0.6f}}},
    {"Croissant", {{0.0f, 0.6f}, {-0.8f, -0.7f}, {0.8f, -0.7f}}, {{0.0f, -0.85f}, {-0.9f, 0.6f}}},
    // A hook at the top left, the straight stem on the right.
    {"CandyCane", {{0.7f, -0.9f}, {-0.7f, 0.5f}, {0.0f, 0.95f}}, {{-0.7f, -0.6f}, {0.0f, 0.4f}}},
    // Head, spread arms and legs with a gap between them.
    {"GingerMan",
     {{0.0f, 0.75f}, {-0.9f, 0.35f}, {0.9f, 0.35f}, {-0.6f, -0.85f}, {0.6f, -0.85f}},
     {{0.0f, -0.9f}, {-0.8f, 0.9f}, {0.8f, 0.9f}}},
    // Wide at the foot, pointed at the top, on a trunk.
    {"ChristmasTree",
     {{-0.85f, -0.6f}, {0.85f, -0.6f}, {0.0f, 0.9f}, {0.0f, -0.95f}},
     {{-0.6f, 0.7f}, {-0.6f, -0.95f}}},
    // Three balls stacked, narrower to the top.
    {"SnowMan", {{0.0f, -0.5f}, {-0.9f, -0.5f}, {0.0f, 0.5f}}, {{-0.8f, 0.5f}, {0.8f, 0.5f}}},
    // The leg up on the right, the foot out to the left at the bottom.
    {"ChristmasSock", {{0.4f, 0.8f}, {-0.9f, -0.7f}, {0.3f, -0.7f}}, {{-0.7f, 0.4f}}},
    // A cone below a scoop.
    {"IceCream", {{0.0f, 0.6f}, {0.0f, -0.9f}, {-0.8f, 0.3f}}, {{-0.6f, -0.7f}, {0.6f, -0.7f}}},
    // A pop on a thin stick.
    {"Popsicle", {{0.0f, -0.95f}, {-0.8f, 0.5f}, {0.8f, 0.5f}}, {{-0.6f, -0.8f}, {0.6f, -0.8f}}},
    // A wedge narrowing to a point at the bottom.
    {"Pie", {{-0.85f, 0.85f}, {0.85f, 0.85f}, {0.0f, -0.9f}}, {{-0.6f, -0.7f}, {0.6f, -0.7f}}},
    // A cupcake narrows to its foot.
    {"CupCake", {{-0.85f, 0.0f}, {0.0f, -0.95f}, {0.0f, 0.9f}}, {{-0.9f, -0.9f}, {0.9f, -0.9f}}},
    // A bent cone with a pompom off to the right and a brim along the bottom.
    {"SantasHat", {{-0.9f, -0.85f}, {0.9f, -0.85f}, {0.75f, 0.85f}}, {{-0.8f, 0.7f}, {0.75f, 0.3f}}},
    {"Strawberry", {{-0.8f, 0.2f}, {0.8f, 0.2f}, {0.0f, -0.85f}}, {{-0.7f, -0.7f}, {0.7f, -0.7f}}},
};

class RecognisableSilhouette : public ::testing::TestWithParam<Silhouette> {};

TEST_P(RecognisableSilhouette, CoversItsShapeAndLeavesItsGapsOpen) {
    const ShapeEntry* entry = ShapeCatalogue::Find(GetParam().name);
    ASSERT_NE(entry, nullptr);
    const auto mesh = entry->makeMesh();
    const engine::Bounds& b = mesh->bounds();
    const auto at = [&](Vector2 share) { return Vector2(b.center) + share * Vector2(b.extents); };
    for (Vector2 p : GetParam().inside)
        EXPECT_TRUE(test::Covers(*mesh, at(p))) << "a gap at (" << p.x << ", " << p.y << ")";
    for (Vector2 p : GetParam().outside)
        EXPECT_FALSE(test::Covers(*mesh, at(p))) << "filled at (" << p.x << ", " << p.y << ")";
}

INSTANTIATE_TEST_SUITE_P(ShapeMeshes, RecognisableSilhouette, ::testing::ValuesIn(kSilhouettes),
                         [](const auto& info) { return std::string(info.param.name); });

// The colour a person expects at a point of the front (shares of the half size, as above).
struct Landmark {
    const char* name;
    Vector2 at;
    Color expected;
    const char* what;
};

void PrintTo(const Landmark& l, std::ostream* out) {
    *out << l.name << " " << l.what;
}

const Color kRed(0.9f, 0.2f, 0.25f), kGreen(0.2f, 0.5f, 0.2f), kBlack(0.1f, 0.1f, 0.1f), kWhite(1, 1, 1),
    kOrange(1.0f, 0.6f, 0.15f), kBrown(0.55f, 0.35f, 0.2f), kBlue(0.15f, 0.4f, 0.75f);

const Landmark kLandmarks[] = {
    {"WaterMelon", {0.0f, 0.5f}, kRed, "flesh"},
    {"WaterMelon", {0.0f, -0.97f}, kGreen, "rind"},
    {"Kiwi", {0.0f, 0.0f}, Color(0.95f, 0.97f, 0.9f), "pale core"},
    {"Kiwi", {0.6f, 0.0f}, Color(0.55f, 0.75f, 0.3f), "green flesh"},
    {"Orange", {0.5f, 0.1f}, kOrange, "segment"},
    {"CandyCane", {0.7f, -0.6f}, kWhite, "white or red stripe"},
    {"ChristmasTree", {0.0f, -0.95f}, kBrown, "trunk"},
    {"ChristmasTree", {-0.6f, -0.55f}, Color(0.2f, 0.55f, 0.25f), "branches"},
    {"SnowMan", {0.0f, -0.5f}, kWhite, "snow"},
    {"SantasHat", {0.0f, -0.85f}, kWhite, "fur brim"},
    {"SantasHat", {-0.2f, 0.2f}, Color(0.83f, 0.18f, 0.18f), "red cloth"},
    {"FootBall", {0.0f, 0.0f}, kWhite, "white or black panel"},
    {"Earth", {0.0f, 0.97f}, kWhite, "polar ice"},
    {"Mars", {0.4f, -0.2f}, Color(0.75f, 0.35f, 0.2f), "red ground"},
    {"BasketBall", {0.0f, 0.0f}, kBlack, "where the lines cross"},
    {"BasketBall", {0.5f, 0.5f}, Color(0.88f, 0.45f, 0.15f), "leather"},
    {"Toast", {0.0f, 0.95f}, Color(0.55f, 0.27f, 0.07f), "crust"},
};

class RecognisableColours : public ::testing::TestWithParam<Landmark> {};

TEST_P(RecognisableColours, ShowTheExpectedColourThere) {
    const Landmark& l = GetParam();
    const auto mesh = ShapeCatalogue::Find(l.name)->makeMesh();
    const engine::Bounds& b = mesh->bounds();
    const auto color = test::FrontColorNear(*mesh, Vector2(b.center) + l.at * Vector2(b.extents));
    ASSERT_TRUE(color);
    const std::string what = l.what;
    if (what == "white or red stripe" || what == "white or black panel") {
        // Two-coloured by design: the point shows one of them, never something in between.
        const bool white = color->r > 0.9f && color->g > 0.9f && color->b > 0.85f;
        const bool other =
            what[9] == 'r' ? (color->r > 0.8f && color->g < 0.3f) : (color->r < 0.2f && color->g < 0.2f);
        EXPECT_TRUE(white || other) << color->r << " " << color->g << " " << color->b;
        return;
    }
    EXPECT_NEAR(color->r, l.expected.r, 0.2f) << l.what;
    EXPECT_NEAR(color->g, l.expected.g, 0.2f) << l.what;
    EXPECT_NEAR(color->b, l.expected.b, 0.2f) << l.what;
}

INSTANTIATE_TEST_SUITE_P(ShapeMeshes, RecognisableColours, ::testing::ValuesIn(kLandmarks),
                         [](const auto& info) {
                             std::string name = std::string(info.param.name) + "_" + info.param.what;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(ShapeMeshes, GiveTheBallsAndPlanetsTheirPaintAllRound) {
    // A ball's seams and a planet's seas are painted over the whole sphere: the back shows them too.
    for (const char* name : {"Earth", "Jupiter", "TennisBall", "VolleyBall", "BaseBall", "Moon"}) {
        const auto mesh = ShapeCatalogue::Find(name)->makeMesh();
        float lowest = 3.0f, highest = 0.0f;
        for (std::size_t i = 0; i < mesh->vertices().size(); ++i) {
            if (mesh->vertices()[i].z <= 0.0f) continue;
            const Color& c = mesh->colors()[i];
            const float brightness = c.r + c.g + c.b;
            lowest = std::min(lowest, brightness);
            highest = std::max(highest, brightness);
        }
        EXPECT_GT(highest - lowest, 0.3f) << name << " looks plain from behind";
    }
}

} // namespace
} // namespace plimmo
