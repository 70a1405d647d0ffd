#pragma once
// ButtonInfo: one button of a selection row, as the screens hand it to UISelectionPanel::CustomInit.
// A plain value; the sprite is shared with the table it came from.
//
//   ButtonInfo("Temp.Set.Color", nullptr, R"({"r":1,"g":0,"b":0,"a":1})", true)   // a red swatch
//   ButtonInfo("Temp.BG", backgroundSprite, "Beach", false)                       // a picture button

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {
class Sprite;
}

namespace plimmo {

struct ButtonInfo {
    ButtonInfo() = default;
    ButtonInfo(std::string n, std::shared_ptr<engine::Sprite> s, std::string noti, bool c)
        : buttonName(std::move(n)), sprite(std::move(s)), notification(std::move(noti)), color(c) {}

    // The notification path the button sends ("Temp.BG", "Temp.Set.Color").
    std::string buttonName;
    std::shared_ptr<engine::Sprite> sprite;
    // The argument sent with the path, and the button's label: a name, or a colour as JSON.
    std::string notification;
    // Kept for screens that set it; no button calls it.
    std::function<void(const std::string&)> customNotification;
    // `notification` is a colour ({"r":..,"g":..,"b":..,"a":..}) that tints the button.
    bool color = false;
};

} // namespace plimmo
