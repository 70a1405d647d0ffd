/*
 * Turns a picture file into a texture whose longer side is bounded. LoadPictureFile reads the
 * whole file into memory, decodes it, turns away a picture without pixels and passes the rest to
 * FitWithin, which clones a picture that fits or averages blocks of source pixels into a smaller
 * one. Failure travels up as an empty optional from ReadBytes and as a null pointer from
 * LoadPictureFile.
 */
#include "play/detail/PictureFile.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <vector>

namespace plimmo::detail {

namespace {

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The size is checked before the buffer is allocated; a file of exactly the limit is still
    // read.
    if (error || size > kMaxPictureFileBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (!in) return std::nullopt;
    return bytes;
}

// The average of the source pixels under one target pixel.
engine::Color32 BoxAverage(const engine::Texture2D& source, int x0, int x1, int y0, int y1) {
    unsigned r = 0, g = 0, b = 0, a = 0, n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const engine::Color32 c = source.GetPixel32(x, y);
            r += c.r, g += c.g, b += c.b, a += c.a, ++n;
        }
    n = std::max(n, 1u);
    return {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
            static_cast<std::uint8_t>(b / n), static_cast<std::uint8_t>(a / n)};
}

} // namespace

std::shared_ptr<engine::Texture2D> FitWithin(const engine::Texture2D& source, int maxSide) {
    const int w = source.width(), h = source.height();
    const int longer = std::max(w, h);
    if (maxSide <= 0 || longer <= maxSide) return source.Clone();
    const double scale = static_cast<double>(maxSide) / longer;
    // Rounding can bring a thin side to 0, so it is held at 1: 5000 by 2 with maxSide 1000 gives
    // 1000 by 1.
    const int tw = std::max(1, static_cast<int>(std::lround(w * scale)));
    const int th = std::max(1, static_cast<int>(std::lround(h * scale)));
    auto target = std::make_shared<engine::Texture2D>(tw, th, source.mipmaps());
    target->SetName(source.name());
    std::vector<engine::Color32> pixels(static_cast<size_t>(tw) * th);
    for (int y = 0; y < th; ++y) {
        // Integer edges make neighbouring boxes meet without gap or overlap: 10 source rows over 4
        // target rows split at 0, 2, 5, 7 and 10.
        const int y0 = y * h / th, y1 = std::max(y0 + 1, (y + 1) * h / th);
        for (int x = 0; x < tw; ++x) {
            const int x0 = x * w / tw, x1 = std::max(x0 + 1, (x + 1) * w / tw);
            pixels[static_cast<size_t>(y) * tw + x] = BoxAverage(source, x0, x1, y0, y1);
        }
    }
    target->SetPixels32(pixels);
    return target;
}

std::shared_ptr<engine::Texture2D> LoadPictureFile(const std::filesystem::path& file, int maxSide) {
    std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(file);
    if (!bytes) return nullptr;
    engine::Texture2D picture(0, 0, true);
    if (!picture.LoadImage(*bytes) || picture.width() == 0 || picture.height() == 0) return nullptr;
    picture.SetName(file.stem().string());
    return FitWithin(picture, maxSide);
}

} // namespace plimmo::detail
