/*
 * Checks that the buffer holds exactly width * height RGBA pixels, then has stb_image_write encode
 * it with tightly packed rows.
 */
#include "tools/sprites/PngFile.h"

#include <stb_image_write.h>

namespace plimmo::tools {

bool WritePng(const std::filesystem::path& path, int width, int height, std::span<const std::uint8_t> rgba) {
    if (rgba.size() != static_cast<std::size_t>(width) * height * 4) return false;
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

} // namespace plimmo::tools
