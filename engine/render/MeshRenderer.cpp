/*
 * Hands the filter's current mesh, the material and the object's matrix to the renderer. It reads
 * sharedMesh(), which also returns the filter's own copy once there is one, because mesh() could
 * clone.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

Bounds MeshRenderer::WorldBounds() const {
    const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    const Matrix4x4& placement = gameObject().transform().localToWorldMatrix();
    // Without a mesh the bounds are a point at the object's position, the fourth column of the
    // matrix.
    if (!filter || !filter->sharedMesh()) return Bounds(Vector3(placement[3]), Vector3(0.0f));
    return filter->sharedMesh()->bounds().Transformed(placement);
}

void MeshRenderer::Draw(Renderer& renderer, const Camera&) {
    const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    renderer.DrawMesh(*filter->sharedMesh(), MaterialOrDefault(),
                      gameObject().transform().localToWorldMatrix());
}

} // namespace engine
