#pragma once
// ColorJson: the one reader of a colour as it travels between screens and notification paths: the
// JSON text of its four channels, {"r":1,"g":0,"b":0,"a":1}, floats from 0 to 1. Static; nothing to
// make or own.
//
// As for every record, a channel the text lacks keeps its initial value, and a colour starts with 0
// in every channel: {"r":1,"g":0,"b":0} is a red of alpha 0, which shows nothing. A channel of the
// wrong type is skipped the same way; unknown keys are ignored.

#include "engine/base/Math.h"

#include <optional>
#include <string_view>

namespace plimmo {

class ColorJson {
public:
    ColorJson() = delete;

    // The colour of `text`; none, with one log line naming `what` ("the colour of a colour button"),
    // when the text is not a JSON object.
    static std::optional<engine::Color> Read(std::string_view text, std::string_view what);
};

} // namespace plimmo
