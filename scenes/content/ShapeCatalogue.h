#pragma once
// ShapeCatalogue: the table of every shape template of the main scene, one row per shape name of the
// notification bus. A row says which group the template belongs to (the `Category` and `ExtraData`
// texts of its CategoryIdentifier), what kind of slime it builds, how its material looks and which
// maker gives its mesh. The scene builder makes the templates from these rows; the table itself is
// fixed data, read-only, alive for the whole process.
//
//   const ShapeEntry* heart = ShapeCatalogue::Find("Heart");
//   auto mesh = heart->makeMesh();
//   auto material = ShapeCatalogue::MakeMaterial(*heart, texture); // texture loaded from heart->texture

#include "engine/base/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <span>
#include <string_view>

namespace plimmo {

enum class SlimeBody {
    ShapeBody,       // a puffy body of particles that keeps the shape it is pulled into, over a background
    FullScreenSheet, // a sheet filling the screen that springs back
    Clay,            // a mesh that touches sculpt directly (no particles)
};

// The light response of a material, from wet jelly to dry clay.
enum class SurfaceFinish { Jelly, Liquid, Food, Ball, Planet, Clay };

struct ShapeEntry {
    std::string_view name;      // the template's name: the ShapeName of records and the bus path
    std::string_view Category;  // CategoryIdentifier.Category
    std::string_view ExtraData; // CategoryIdentifier.ExtraData: "regular" or "magic" on clay, else ""
    SlimeBody body;
    engine::Color baseColor;       // material colour; white where the vertex colours carry the look
    std::string_view texture;      // resource path of the main texture ("Slimes/BlueScales"); "" for none
    engine::Vector2 textureTiling; // repeats of the texture across the mesh's uvs
    SurfaceFinish finish;
    std::shared_ptr<engine::Mesh> (*makeMesh)();
};

class ShapeCatalogue {
public:
    // Every row, in the order of the bus vocabulary.
    static std::span<const ShapeEntry> Entries();
    // The row of that exact name; none when no row has it.
    static const ShapeEntry* Find(std::string_view name);
    // A lit material for the row: its colour, finish, and `texture` (may be null) with the row's tiling.
    static std::shared_ptr<engine::Material> MakeMaterial(const ShapeEntry& entry,
                                                          std::shared_ptr<engine::Texture2D> texture);
};

} // namespace plimmo
