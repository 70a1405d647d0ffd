#pragma once
// MeshRenderer: draws the mesh of the MeshFilter on the same object with its material, placed by the
// object's transform. Nothing is drawn without a filter or a mesh. See RendererComponent for materials
// and draw order.

#include "engine/render/RendererComponent.h"

namespace engine {

class MeshRenderer : public RendererComponent {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    Bounds WorldBounds() const override;
    void Draw(Renderer& renderer, const Camera& camera) override;
};

} // namespace engine
