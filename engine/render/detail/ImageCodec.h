#pragma once
// PNG and JPEG decoding and encoding over stb_image / stb_image_write, for Texture2D only.
// Pixels here are RGBA8 rows from the top, as the file formats store them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::detail {

struct DecodedImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4, top row first
};

// Empty with `error` set when the bytes are not a PNG or JPEG, or a side exceeds maxSide.
std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> bytes, int maxSide, std::string& error);
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgbaTopDown);
std::vector<std::uint8_t> EncodeJpg(int width, int height, std::span<const std::uint8_t> rgbaTopDown,
                                    int quality);

} // namespace engine::detail
