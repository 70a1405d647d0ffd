/*
 * Sorts the scene's shape templates into the wizard's groups, loads the clip lists and answers
 * look-ups by name over the model's lists. One table, kGroups, drives the grouping: it ties each
 * group's field to its icon, its category text and its place in AllCategories. The look-ups scan
 * from the front, so the first of several equal names wins, and they log a miss before returning
 * an empty result.
 */
#include "core/WModel.h"

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"

namespace plimmo {

namespace {

// The field is a pointer to member, so one static table serves whichever WModel instance it is
// applied to with this->*field.
struct GroupSpec {
    CategoryClass WModel::*field;
    const char* icon;
    const char* category;
    int allCategoriesPosition; // 1-based; 0 when the shape step does not offer the group
};

// The category text must equal ShapeTemplate::Category exactly; a shape whose category is not
// listed here lands in no group. The positions must stay within 1 to 9, the range
// LoadShapeTemplates walks.
constexpr GroupSpec kGroups[] = {
    {&WModel::Slimy_S, "Slimy Inactive", "Slimy", 1},
    {&WModel::Flowy_S, "Flowy Inactive", "Flowy", 2},
    {&WModel::Liquid_S, "Liquid Inactive", "Liquid", 3},
    {&WModel::Desserts_S, "Desserts Inactive", "Desserts", 4},
    {&WModel::Shapes_S, "Shapes Inactive", "Shapes", 5},
    {&WModel::Bread_S, "Bread Inactive", "Bread", 6},
    {&WModel::SportsBalls_S, "Sports Inactive", "SportsBalls", 7},
    {&WModel::Planets_S, "Space Inactive", "Planets", 8},
    {&WModel::Fruits_S, "Fruits Inactive", "Fruits", 9},
    {&WModel::Christmas_S, "Christmas Inactive", "Christmas", 0},
    {&WModel::MagicPlimmo_S, "Magic Plimmo Inactive", "MagicPlimmo", 0},
    {&WModel::PokeMe_S, "Poke Me Inactive", "PokeMe", 0},
};

bool IsClayName(const std::string& name) {
    return name.find("RegularPlimmo") != std::string::npos || name.find("MagicPlimmo") != std::string::npos;
}

} // namespace

void WModel::LoadShapeTemplates() {
    // Every group is reset first, so a second call does not double its elements.
    for (const auto& g : kGroups) this->*g.field = CategoryClass{g.icon, {}};
    for (const auto& shape : ShapesArray) {
        for (const auto& g : kGroups)
            if (shape.Category == g.category) {
                (this->*g.field).Elements.push_back({shape.name(), false});
                break;
            }
    }
    // AllCategories receives copies, so it has to be built after the groups are filled, and a
    // later change to a group's field does not show in it. A Christmas shape, with position 0, is
    // found in Christmas_S only.
    AllCategories.clear();
    for (int position = 1; position <= 9; ++position)
        for (const auto& g : kGroups)
            if (g.allCategoriesPosition == position) AllCategories.push_back(this->*g.field);
}

void WModel::LoadAudioData() {
    MusicClips = engine::AudioClip::LoadFolder("Music");
    SfxClips = engine::AudioClip::LoadFolder("Sfx");
}

engine::AudioClipPtr WModel::GetSoundByName(const std::string& ClipName) const {
    for (const auto& clip : SfxClips)
        if (clip && clip->Name() == ClipName) return clip;
    engine::Log::Error("File Does Not Exist in SFX array " + ClipName);
    return nullptr;
}

const ShapeTemplate* WModel::GetShapeByName(const std::string& ShapeName, int& index) const {
    for (size_t i = 0; i < ShapesArray.size(); ++i)
        if (ShapesArray[i].name() == ShapeName) {
            index = static_cast<int>(i);
            return &ShapesArray[i];
        }
    index = -1;
    engine::Log::Error("File Does Not Exist in Shape array = " + ShapeName);
    return nullptr;
}

// The result points into ShapesArray and is good only until that list changes.
const ShapeTemplate* WModel::GetShapeRandomly() const {
    // Draw among the templates that are not clay, so the draw always ends.
    std::vector<const ShapeTemplate*> candidates;
    for (const auto& shape : ShapesArray)
        if (!IsClayName(shape.name())) candidates.push_back(&shape);
    if (candidates.empty()) return nullptr;
    auto* random = world().Service<engine::Random>();
    // The pick is used as an index unchecked, so the upper bound has to be exclusive. Without a
    // random source the first candidate is taken.
    const int pick = random ? random->Range(0, static_cast<int>(candidates.size())) : 0;
    return candidates[static_cast<size_t>(pick)];
}

std::shared_ptr<engine::Texture2D> WModel::GetBackgroundByName(const std::string& backGroundName) const {
    for (const auto& texture : BackgroundTextures)
        if (texture && texture->name() == backGroundName) return texture;
    engine::Log::Error("couldnt find background");
    return nullptr;
}

engine::Template WModel::GetSprinkleByName(const std::string& Sprinkle) const {
    for (const auto& t : SprinklesArray)
        if (t.shortName() == Sprinkle) return t;
    engine::Log::Error("File Does Not Exist in Shape array");
    return {};
}

} // namespace plimmo
