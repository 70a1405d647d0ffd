#pragma once
// The general picture table of the data model, by exact name ("Color Picker Bar", "Color Picker_0").
// Buttons reach it through PlimmoApp::GetModel<PlimmoSpriteTable>().
//
// No model of the main scene implements it yet: RModel's sprite tables are still to come, so in the
// main scene every look-up finds no table, and the buttons keep their templates' pictures. The UI
// root's start-up says so in one log line; tests put a table of their own on the model object.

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
