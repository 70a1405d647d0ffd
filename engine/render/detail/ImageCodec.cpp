#include "engine/render/detail/ImageCodec.h"

#include <climits>

// The single place where the stb implementations are compiled. Only the two formats we read, and no
// file access: bytes come from our own callers.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine::detail {

std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> bytes, int maxSide,
                                        std::string& error) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        error = bytes.empty() ? "no bytes" : "too many bytes";
        return std::nullopt;
    }
    int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // The header alone tells the size, so an oversized picture is refused before any allocation.
    if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels)) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "unknown format";
        return std::nullopt;
    }
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        error = "picture of " + std::to_string(w) + " x " + std::to_string(h) + " is larger than " +
                std::to_string(maxSide) + " on a side";
        return std::nullopt;
    }
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
    if (!pixels) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "decoding failed";
        return std::nullopt;
    }
    DecodedImage image{w, h, std::vector<std::uint8_t>(pixels, pixels + static_cast<size_t>(w) * h * 4)};
    stbi_image_free(pixels);
    return image;
}

namespace {
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
} // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgbaTopDown) {
    std::vector<std::uint8_t> out;
    if (!stbi_write_png_to_func(Append, &out, width, height, 4, rgbaTopDown.data(), width * 4)) out.clear();
    return out;
}

std::vector<std::uint8_t> EncodeJpg(int width, int height, std::span<const std::uint8_t> rgbaTopDown,
                                    int quality) {
    std::vector<std::uint8_t> out;
    // With four components the encoder reads RGB and ignores alpha.
    if (!stbi_write_jpg_to_func(Append, &out, width, height, 4, rgbaTopDown.data(), quality)) out.clear();
    return out;
}

} // namespace engine::detail
