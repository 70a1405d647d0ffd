#pragma once
// The general picture table of the data model, by exact name ("Color Picker Bar", "Color Picker_0").
// The data model (RModel) implements it beside its own base; buttons reach it through
// PlimmoApp::GetModel<PlimmoSpriteTable>() and show no picture, with a log line, while there is none.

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
