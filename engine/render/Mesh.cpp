/*
 * Stores a mesh's arrays and derives normals and bounds from them. The setters take each array as
 * it is, without comparing lengths, so the arrays may disagree while a mesh is being filled;
 * IsValid checks them together afterwards. Replacing an array ends in Touch, which is how a change
 * becomes visible through version().
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
    Touch();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    Touch();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Touch();
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    Touch();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    triangles_ = std::move(triangles);
    Touch();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = Bounds();
    Touch();
}

// Needs the vertices and triangles to be set already, and replaces any normals given before.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size(), Vector3(0.0f));
    int count = static_cast<int>(vertices_.size());
    // The bound t + 2 leaves out an incomplete triangle at the end: with 7 indices, only t = 0 and
    // t = 3 run.
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // The mesh need not have passed IsValid, so faces with bad indices are skipped to keep the
        // array accesses in range.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        // The cross product's length is twice the face area, which weights large faces more.
        Vector3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    for (Vector3& n : sums) {
        float length = glm::length(n);
        // The sum is also near zero when faces have no area or cancel out; dividing by that length
        // would give unusable normals.
        n = length > 1e-12f ? n / length : Vector3(0.0f, 0.0f, -1.0f);
    }
    normals_ = std::move(sums);
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex keeps the origin out of the box: x values 2 and 5 give 2 to 5,
    // not 0 to 5.
    Vector3 lo = vertices_.front(), hi = vertices_.front();
    for (const Vector3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

bool Mesh::IsValid(std::string* why) const {
    auto fail = [why](const char* text) {
        if (why) *why = text;
        return false;
    };
    size_t n = vertices_.size();
    if (!normals_.empty() && normals_.size() != n) return fail("normals and vertices differ in count");
    if (!uv_.empty() && uv_.size() != n) return fail("uvs and vertices differ in count");
    if (!colors_.empty() && colors_.size() != n) return fail("colours and vertices differ in count");
    if (triangles_.size() % 3 != 0) return fail("triangle indices are not a multiple of three");
    for (int index : triangles_)
        if (index < 0 || static_cast<size_t>(index) >= n)
            return fail("a triangle index is outside the vertex array");
    return true;
}

} // namespace engine
