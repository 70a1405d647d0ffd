#pragma once
// A text resource as loaded: its name (the file name without extension, "English" for
// "Languages/English.json") and its whole content.

#include <string>

namespace engine {

struct TextAsset {
    std::string name;
    std::string text;
};

} // namespace engine
