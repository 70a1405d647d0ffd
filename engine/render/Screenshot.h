#pragma once
// Saving the finished frame of a renderer as a PNG file (the program's --screenshot). Logs one line
// and returns false when there is no frame or the file cannot be written.

#include "engine/render/Renderer.h"

#include <filesystem>

namespace engine {

class Screenshot {
public:
    static bool SaveFramePng(Renderer& renderer, const std::filesystem::path& file);
};

} // namespace engine
