#pragma once
// MeshFilter: holds the mesh its object's MeshRenderer draws (and that mesh colliders and deformers
// read). sharedMesh() is the mesh as given, possibly shared with a template or other objects; mesh() is
// this filter's own copy, made on first use, so deforming it never changes the original.
// Owned by its object; holds the mesh through std::shared_ptr.

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // This filter's own mesh (a copy of the shared one, or a new empty mesh), made on first use.
    const std::shared_ptr<Mesh>& mesh();
    // Makes `mesh` this filter's own, as it is (no copy).
    void SetMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> mesh_;
    bool ownsMesh_ = false;
};

} // namespace engine
