#pragma once
// What the app may know about the device: its unique identifier, its name and its system language
// (a name such as "English" or "Arabic"). A World service, filled by the platform shell; tests set it.

#include <string>

namespace engine {

struct Device {
    std::string uniqueIdentifier;
    std::string name;
    std::string systemLanguage = "English";
};

} // namespace engine
