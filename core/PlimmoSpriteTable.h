#pragma once
// The general picture table of the data model, by exact name ("Color Picker Bar", "Color Picker_0").
// Buttons reach it through PlimmoApp::GetModel<PlimmoSpriteTable>().
//
// RModel implements it over its PlimmoSprites, which the scene fills with the sprites it has; a name
// it lacks finds nothing, and the buttons keep their templates' pictures. Tests may put a table of
// their own on the model object.

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace plimmo {

class PlimmoSpriteTable {
public:
    virtual ~PlimmoSpriteTable() = default;
    // The first sprite of that name, or nullptr.
    virtual std::shared_ptr<engine::Sprite> GetSpecificPlimmoSprite(const std::string& id) const = 0;
};

} // namespace plimmo
