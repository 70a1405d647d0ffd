#pragma once
// CategoryIdentifier: what kind of slime a shape template builds. A plain scene component on every
// shape template, filled by the template's builder and read by the slime controller when it builds
// or resets the slime; it lives and dies with the instance.
//
// Category is the catalogue category ("Slimy", "Liquid", "Clay", "Planets", ... and the variants with a
// trailing "x"); "Clay", "PokeMe" and "MagicPlimmo" build clay, every other category a soft body.

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace plimmo {

class CategoryIdentifier : public engine::Component {
public:
    std::string Category;
    // "regular" or "magic" on clay templates: which sculpting component shapes it.
    std::string ExtraData;
    // The material "ResetMat" puts back on the slime.
    std::shared_ptr<engine::Material> OriginalMaterial;

    static bool IsClayCategory(const std::string& category) {
        return category == "Clay" || category == "PokeMe" || category == "MagicPlimmo";
    }
};

} // namespace plimmo
