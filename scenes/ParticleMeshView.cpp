#include "scenes/ParticleMeshView.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/softbody/ParticleActor.h"

#include <vector>

namespace plimmo {

void ParticleMeshView::LateUpdate() {
    const auto* actor = gameObject().GetComponent<engine::ParticleActor>();
    auto* filter = gameObject().GetComponent<engine::MeshFilter>();
    if (!actor || !filter || actor->meshVersion() == shownVersion_ || actor->meshVertices().empty()) return;
    shownVersion_ = actor->meshVersion();
    engine::Mesh& mesh = *filter->mesh();
    const auto vertices = actor->meshVertices();
    const auto triangles = actor->meshTriangles();
    if (mesh.vertexCount() != static_cast<int>(vertices.size()) ||
        mesh.triangles().size() != triangles.size()) {
        // Another surface than the mesh's own: its uvs and colours would not fit.
        mesh.Clear();
        mesh.SetVertices({vertices.begin(), vertices.end()});
        mesh.SetTriangles({triangles.begin(), triangles.end()});
    } else {
        mesh.SetVertices({vertices.begin(), vertices.end()});
    }
    std::vector<engine::Vector3> normals(actor->meshNormals().begin(), actor->meshNormals().end());
    if (facesCamera)
        for (auto& n : normals) n = -n;
    mesh.SetNormals(std::move(normals));
}

} // namespace plimmo
