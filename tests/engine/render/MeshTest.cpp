/*
 * Builds small meshes and checks the geometry computed from them: bounds, normals, validity and
 * transformed boxes. Most expectations come from shapes whose answer is known by hand, such as a
 * cube's axis-aligned normals. The version and identity checks cover what tells one mesh, or one
 * state of a mesh, from another.
 */
#include "engine/render/Mesh.h"

#include "engine/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kEps = 1e-5f;

void ExpectNear(const Vector3& a, const Vector3& b, float eps = kEps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Mesh, CubeBoundsSpanItsSizeAroundTheOrigin) {
    auto cube = MeshBuilder::Cube(2.0f);
    ExpectNear(cube->bounds().center, Vector3(0.0f));
    ExpectNear(cube->bounds().size(), Vector3(2.0f));
}

TEST(Mesh, RecalculatedCubeNormalsPointOutOfEachFace) {
    auto cube = MeshBuilder::Cube(1.0f);
    // Drops the built normals so that the check below cannot pass on them.
    cube->SetNormals({});
    cube->RecalculateNormals();
    // Six faces with four vertices each; corners are not shared, which lets every face keep its
    // own flat normal.
    ASSERT_EQ(cube->normals().size(), 24u);
    for (size_t i = 0; i < cube->vertices().size(); ++i) {
        const Vector3& v = cube->vertices()[i];
        const Vector3& n = cube->normals()[i];
        // Each vertex belongs to one face: the normal is the axis on which the vertex is at +-0.5.
        Vector3 axis = glm::abs(n);
        EXPECT_NEAR(glm::length(n), 1.0f, kEps);
        // For a unit vector the absolute components add up to 1 only when it lies along an axis; a
        // diagonal one gives more.
        EXPECT_NEAR(axis.x + axis.y + axis.z, 1.0f, kEps) << "not an axis at vertex " << i;
        EXPECT_NEAR(glm::dot(v, n), 0.5f, kEps) << "normal points inwards at vertex " << i;
    }
}

TEST(Mesh, RecalculatedSphereNormalsMatchTheBuiltOnesAwayFromThePoles) {
    auto sphere = MeshBuilder::Sphere(2.0f, 24, 12);
    std::vector<Vector3> built = sphere->normals();
    sphere->RecalculateNormals();
    for (size_t i = 0; i < built.size(); ++i) {
        if (std::abs(built[i].y) > 0.99f) continue; // poles and seams share positions, not indices
        // A dot product of 0.98 allows about 11 degrees between the faceted result and the smooth
        // normal.
        EXPECT_GT(glm::dot(sphere->normals()[i], built[i]), 0.98f) << "vertex " << i;
    }
}

TEST(Mesh, SharedVertexNormalIsAreaWeighted) {
    // Two faces meet at vertex 0: a big one facing -Z and a small one facing -X.
    Mesh mesh;
    // The cross products are (0, 0, -16) for the big face and (-1, 0, 0) for the small one.
    // Weighted by area, z outweighs x by 16 to 1, while an unweighted average would make them
    // equal.
    mesh.SetVertices({{0, 0, 0}, {0, 4, 0}, {4, 0, 0}, {0, 0, 1}, {0, 1, 0}});
    mesh.SetTriangles({0, 1, 2, 0, 3, 4});
    mesh.RecalculateNormals();
    Vector3 n = mesh.normals()[0];
    EXPECT_LT(n.z, 0.0f);
    EXPECT_LT(n.x, 0.0f);
    EXPECT_GT(std::abs(n.z), std::abs(n.x) * 10.0f);
}

TEST(Mesh, SettingVerticesRecomputesBoundsAndBumpsTheVersion) {
    Mesh mesh;
    auto before = mesh.version();
    mesh.SetVertices({{-1, 0, 2}, {3, 5, 2}, {0, -2, 4}});
    EXPECT_GT(mesh.version(), before);
    // Each limit is taken per axis, so the corners need not be vertices of the mesh.
    ExpectNear(mesh.bounds().min(), {-1, -2, 2});
    ExpectNear(mesh.bounds().max(), {3, 5, 4});
}

TEST(Mesh, CloneIsAnIndependentMeshWithItsOwnIdentity) {
    auto original = MeshBuilder::Quad();
    auto copy = original->Clone();
    EXPECT_NE(copy->id(), original->id());
    auto vertices = copy->vertices();
    // Moves one corner far out, so the copy's bounds must grow while the original's stay.
    vertices[0] = {9, 9, 9};
    copy->SetVertices(vertices);
    EXPECT_NE(original->vertices()[0], copy->vertices()[0]);
    EXPECT_NE(original->bounds(), copy->bounds());
}

TEST(Mesh, ValidityNamesWhatDoesNotFit) {
    struct Case {
        const char* what;
        std::vector<Vector3> normals;
        std::vector<int> triangles;
        bool valid;
    };
    const Case cases[] = {
        {"fitting", {}, {0, 1, 2}, true},          {"normals short", {{0, 0, 1}}, {0, 1, 2}, false},
        {"partial triangle", {}, {0, 1}, false},   {"index past the end", {}, {0, 1, 3}, false},
        {"negative index", {}, {0, -1, 2}, false},
    };
    for (const Case& c : cases) {
        Mesh mesh;
        mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
        mesh.SetNormals(c.normals);
        mesh.SetTriangles(c.triangles);
        std::string why;
        EXPECT_EQ(mesh.IsValid(&why), c.valid) << c.what;
        // A reason is given exactly when the mesh is invalid.
        EXPECT_EQ(why.empty(), c.valid) << c.what;
    }
}

TEST(Bounds, TransformedBoxHoldsEveryTransformedCorner) {
    Bounds box(Vector3(1, 2, 3), Vector3(2, 4, 6));
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), Vector3(5, 0, 0)) * glm::mat4_cast(math::Euler(0, 45, 30)) *
                  glm::scale(Matrix4x4(1.0f), Vector3(2, 1, 1));
    Bounds world = box.Transformed(m);
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the index choose max or min per axis: corner 5 is binary 101, so max
        // x, min y, max z.
        Vector3 local(corner & 1 ? box.max().x : box.min().x, corner & 2 ? box.max().y : box.min().y,
                      corner & 4 ? box.max().z : box.min().z);
        Vector3 p = Vector3(m * Vector4(local, 1.0f));
        // Pulls the point slightly towards the centre, since a corner exactly on the box's surface
        // could fall outside through rounding.
        EXPECT_TRUE(world.Contains(p + (world.center - p) * 1e-4f)) << "corner " << corner;
    }
}

} // namespace
} // namespace engine
