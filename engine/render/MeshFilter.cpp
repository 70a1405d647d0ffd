/*
 * Keeps one mesh pointer and a flag for whether that mesh is the filter's own, so mesh() copies
 * only while the flag is false.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ownsMesh_ = false;
}

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
    if (!ownsMesh_) {
        mesh_ = mesh_ ? mesh_->Clone() : std::make_shared<Mesh>();
        ownsMesh_ = true;
    }
    return mesh_;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    // Null leaves the flag false, so that mesh() then makes an empty mesh instead of returning
    // null.
    ownsMesh_ = mesh_ != nullptr;
}

} // namespace engine
