/*
 * Generates a cube, a sphere and a quad by filling a temporary set of arrays and handing it to a
 * new mesh. Cube and Quad add rectangles through AddFace, while Sphere writes its own grid of
 * vertices and indices. Build comes last and moves the arrays into the mesh, where SetVertices
 * also computes the bounds.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <numbers>

namespace engine {

namespace {
struct Arrays {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // A rectangle centred on `center` spanning +-u and +-v. With u x v = -normal, (bottom-left,
    // top-left, top-right) winds clockwise seen from the side the normal points to.
    void AddFace(const Vector3& center, const Vector3& u, const Vector3& v, const Vector3& normal) {
        // Indices count from the vertices already present: the second face has base 4 and adds 4,
        // 5, 6 and 4, 6, 7.
        int base = static_cast<int>(vertices.size());
        const Vector3 corners[4] = {center - u - v, center - u + v, center + u + v, center + u - v};
        const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int i = 0; i < 4; ++i) {
            vertices.push_back(corners[i]);
            normals.push_back(normal);
            uv.push_back(uvs[i]);
        }
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }

    // Moves the arrays out, so call it once, after the last face.
    std::shared_ptr<Mesh> Build(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};
} // namespace

std::shared_ptr<Mesh> MeshBuilder::Cube(float size) {
    Arrays a;
    float h = size * 0.5f;
    const Vector3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const Vector3& n : normals) {
        // v must not be parallel to the normal, or the cross product below would be zero; the top
        // and bottom faces therefore take Z.
        Vector3 v = std::abs(n.y) > 0.5f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
        // This order gives the u x v = -normal that AddFace needs: n = (0, 0, -1) and v = (0, 1,
        // 0) give u = (1, 0, 0), and u x v = (0, 0, 1).
        Vector3 u = glm::cross(n, v);
        a.AddFace(n * h, u * h, v * h, n);
    }
    return a.Build("Cube");
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int slices, int stacks) {
    slices = std::max(3, slices);
    stacks = std::max(2, stacks);
    Arrays a;
    for (int j = 0; j <= stacks; ++j) {
        // Runs from -pi/2 at the bottom pole (j = 0) to pi/2 at the top pole (j = stacks).
        float lat = std::numbers::pi_v<float> * (static_cast<float>(j) / stacks - 0.5f);
        // The column at i = slices repeats the positions of the first one so that the texture's u
        // can reach 1 at the seam. Each row thus has slices + 1 vertices, the stride that `at`
        // uses.
        for (int i = 0; i <= slices; ++i) {
            float lon = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / slices;
            Vector3 n(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
            a.vertices.push_back(n * radius);
            a.normals.push_back(n);
            a.uv.push_back({static_cast<float>(i) / slices, static_cast<float>(j) / stacks});
        }
    }
    // Going up a stack and then along a slice winds clockwise seen from outside.
    auto at = [slices](int i, int j) { return j * (slices + 1) + i; };
    for (int j = 0; j < stacks; ++j)
        for (int i = 0; i < slices; ++i) {
            int p = at(i, j), up = at(i, j + 1), diagonal = at(i + 1, j + 1), along = at(i + 1, j);
            a.triangles.insert(a.triangles.end(), {p, up, diagonal, p, diagonal, along});
        }
    return a.Build("Sphere");
}

std::shared_ptr<Mesh> MeshBuilder::Quad(float width, float height) {
    Arrays a;
    a.AddFace(Vector3(0.0f), Vector3(width * 0.5f, 0, 0), Vector3(0, height * 0.5f, 0), Vector3(0, 0, -1));
    return a.Build("Quad");
}

} // namespace engine
