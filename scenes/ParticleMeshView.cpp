/*
 * Turns a particle actor's latest surface into mesh data, working on local copies until the final
 * writes. LateUpdate compares versions, turns the normals if asked, and for a sheet calls Raise
 * with heights that ReliefHeights computed once and relief_ keeps. Each refresh starts from the
 * actor's own vertices, so the relief never adds up over frames.
 */
#include "scenes/ParticleMeshView.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/softbody/ParticleActor.h"
#include "engine/softbody/SoftSheet.h"
#include "scenes/content/SurfacePaint.h"

#include <algorithm>

namespace plimmo {

namespace {

// Two octaves of smooth noise: broad folds with a few smaller ones on them, none finer than the grid.
constexpr float kBroadShare = 0.7f;
// Fine folds are 1 / 2.1 of the spacing apart: about 0.95 for a spacing of 2.
constexpr float kFineScale = 2.1f;

// Maps 0..1 to -1..1, so 0.5 means no offset.
float Signed(float noise) {
    return noise * 2.0f - 1.0f;
}

} // namespace

std::vector<float> ParticleMeshView::ReliefHeights(std::span<const engine::Vector3> positions, float height,
                                                   float spacing) {
    std::vector<float> heights;
    heights.reserve(positions.size());
    // A spacing of zero or less falls back to scale 1 instead of dividing by it.
    const float scale = spacing > 0.0f ? 1.0f / spacing : 1.0f;
    for (const engine::Vector3& p : positions) {
        const engine::Vector3 at(p.x * scale, p.y * scale, 0.5f);
        const float broad = Signed(paint::Noise(at));
        // The shift samples another region of the noise, so the two octaves don't peak together at
        // the origin.
        const float fine = Signed(paint::Noise(at * kFineScale + engine::Vector3(17.3f, 5.1f, 0.0f)));
        // With height 0.1, broad 0.5 and fine -0.5 this gives 0.1 * (0.35 - 0.15) = 0.02.
        heights.push_back(height * (kBroadShare * broad + (1.0f - kBroadShare) * fine));
    }
    return heights;
}

void ParticleMeshView::Raise(int columns, int rows, std::span<const float> heights,
                             std::vector<engine::Vector3>& vertices, std::vector<engine::Vector3>& normals) {
    const std::size_t count = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    // Sizes that don't match the grid leave both arrays untouched.
    if (columns < 2 || rows < 2 || vertices.size() != count || normals.size() != count ||
        heights.size() != count)
        return;
    // All vertices move before any normal is computed, since each normal reads its neighbours.
    for (std::size_t v = 0; v < count; ++v)
        vertices[v] += normals[v] * heights[v];
    auto at = [&](int column, int row) -> const engine::Vector3& {
        return vertices[static_cast<std::size_t>(row) * columns + column];
    };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // Clamping makes border vertices use a one-sided difference: column 0 takes column 1
            // minus itself.
            const engine::Vector3 across =
                at(std::min(column + 1, columns - 1), row) - at(std::max(column - 1, 0), row);
            const engine::Vector3 up =
                at(column, std::min(row + 1, rows - 1)) - at(column, std::max(row - 1, 0));
            engine::Vector3& normal = normals[static_cast<std::size_t>(row) * columns + column];
            engine::Vector3 raised = glm::cross(across, up);
            const float length = glm::length(raised);
            // Written as a negation so that a NaN length is skipped too.
            if (!(length > 1e-8f)) continue; // a collapsed cell keeps the sheet's own normal
            raised /= length;
            normal = glm::dot(raised, normal) < 0.0f ? -raised : raised;
        }
}

void ParticleMeshView::LateUpdate() {
    const auto* actor = gameObject().GetComponent<engine::ParticleActor>();
    auto* filter = gameObject().GetComponent<engine::MeshFilter>();
    // An empty surface returns before the version is stored, so it is tried again next frame.
    if (!actor || !filter || actor->meshVersion() == shownVersion_ || actor->meshVertices().empty()) return;
    shownVersion_ = actor->meshVersion();
    engine::Mesh& mesh = *filter->mesh();
    const auto surface = actor->meshVertices();
    const auto triangles = actor->meshTriangles();
    std::vector<engine::Vector3> vertices(surface.begin(), surface.end());
    std::vector<engine::Vector3> normals(actor->meshNormals().begin(), actor->meshNormals().end());
    // Done before Raise, which both lifts along these normals and takes its side from them.
    if (facesCamera)
        for (auto& n : normals)
            n = -n;
    const engine::SoftSheet* sheet = actor->sheet();
    if (sheet && reliefHeight > 0.0f) {
        // The heights belong to the grid's vertices, taken once from where the grid was first drawn.
        if (relief_.size() != vertices.size()) relief_ = ReliefHeights(vertices, reliefHeight, reliefSpacing);
        Raise(sheet->Columns(), sheet->Rows(), relief_, vertices, normals);
    }
    if (mesh.vertexCount() != static_cast<int>(vertices.size()) ||
        mesh.triangles().size() != triangles.size()) {
        // Another surface than the mesh's own: its uvs and colours would not fit.
        mesh.Clear();
        mesh.SetVertices(std::move(vertices));
        mesh.SetTriangles({triangles.begin(), triangles.end()});
    } else {
        mesh.SetVertices(std::move(vertices));
    }
    // Comes after both branches, because Clear would drop normals set earlier.
    mesh.SetNormals(std::move(normals));
}

} // namespace plimmo
