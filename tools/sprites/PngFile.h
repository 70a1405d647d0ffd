#pragma once
// Writing RGBA PNG files through stb_image_write. Its encoder has no clock or randomness in it, so the
// same pixels always give the same file.

#include <cstdint>
#include <filesystem>
#include <span>

namespace plimmo::tools {

// rgba: width * height pixels, rows from the top, 4 bytes each. False when the file cannot be written.
bool WritePng(const std::filesystem::path& path, int width, int height, std::span<const std::uint8_t> rgba);

} // namespace plimmo::tools
