#pragma once
// One file found in a resource folder: its name (the file name without extension) and where it is.

#include <filesystem>
#include <string>

namespace engine {

struct ResourceFile {
    std::string name;
    std::filesystem::path path;
};

} // namespace engine
