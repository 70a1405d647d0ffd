#pragma once
// RawImage: a texture drawn in the rect through a uv rect (default the whole texture), tinted by the
// colour. For pictures that are not sprites: photos, read-backs, textures made at run time. Owned by its
// object like any Graphic; the texture is shared with whoever made it.

#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class RawImage : public Graphic {
public:
    RawImage() = default;

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture);
    // In uv units of the texture: (0, 0, 1, 1) is all of it.
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uv);

    const Texture2D* mainTexture() const override { return texture_.get(); }
    // Sets the rect's size to the texture's size times the uv rect's.
    void SetNativeSize();

protected:
    void PopulateMesh(std::vector<QuadVertex>& quads) const override;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
