#pragma once
// ParticleMeshView: shows a soft slime. After each solver step it copies the drawn surface of the
// engine::ParticleActor on its object (a body's mesh skinned to its particles, or a sheet's grid, in the
// object's own space) into the own mesh of the engine::MeshFilter on the same object, so the object's
// MeshRenderer draws the slime as it is now. It copies only when the actor refreshed its surface.
//
// A sheet may be drawn with a relief: each vertex of its grid stands off the sheet along the normal by a
// fixed height of its own, and the normals are taken from that raised surface. A resting sheet then
// shows soft folds that catch the highlight instead of one flat colour, and they travel with the grid
// as it is pulled. The particles stay where the solver has them; only the drawing is raised.
//
// Added by the scene after the ParticleActor and the MeshFilter; owned by its object.
//   LateUpdate   copies the surface (the solver has stepped in this frame's physics phase).

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <span>
#include <vector>

namespace plimmo {

class ParticleMeshView : public engine::Component {
public:
    // A sheet's grid faces away from a camera that looks along +z; its normals are turned to face it.
    bool facesCamera = false;
    // Largest height of a sheet's relief, in world units; 0 draws the sheet flat.
    float reliefHeight = 0.0f;
    // Typical distance between two folds of the relief, in world units.
    float reliefSpacing = 1.0f;

    // Heights of the relief over a grid of `columns` x `rows` vertices at `positions` (row by row), each
    // in [-height, height]; the same positions always give the same heights.
    static std::vector<float> ReliefHeights(std::span<const engine::Vector3> positions, float height,
                                            float spacing);
    // Raises each vertex of the grid along its normal by its height, then gives every vertex the normal
    // of the raised surface (across its neighbours), on the side of its old normal.
    static void Raise(int columns, int rows, std::span<const float> heights,
                      std::vector<engine::Vector3>& vertices, std::vector<engine::Vector3>& normals);

protected:
    void LateUpdate() override;

private:
    std::uint64_t shownVersion_ = 0;
    std::vector<float> relief_;
};

} // namespace plimmo
