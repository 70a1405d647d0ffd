#pragma once
// ParticleMeshView: shows a soft slime. After each solver step it copies the drawn surface of the
// engine::ParticleActor on its object (a body's mesh skinned to its particles, or a sheet's grid, in the
// object's own space) into the own mesh of the engine::MeshFilter on the same object, so the object's
// MeshRenderer draws the slime as it is now. It copies only when the actor refreshed its surface.
//
// Added by the scene after the ParticleActor and the MeshFilter; owned by its object.
//   LateUpdate   copies the surface (the solver has stepped in this frame's physics phase).

#include "engine/scene/Component.h"

#include <cstdint>

namespace plimmo {

class ParticleMeshView : public engine::Component {
public:
    // A sheet's grid faces away from a camera that looks along +z; its normals are turned to face it.
    bool facesCamera = false;

protected:
    void LateUpdate() override;

private:
    std::uint64_t shownVersion_ = 0;
};

} // namespace plimmo
