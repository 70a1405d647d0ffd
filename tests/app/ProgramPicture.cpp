#include "tests/app/ProgramPicture.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

namespace plimmo::test {

std::optional<ProgramPicture> ProgramPicture::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    ProgramPicture picture;
    if (bytes.empty() || !picture.texture_.LoadImage(bytes)) return std::nullopt;
    return picture;
}

bool ProgramPicture::IsOfColour(engine::Color32 pixel, const engine::Color& colour) {
    // The angle between the two colours as vectors: shading scales a colour, so it keeps the angle.
    const float p[] = {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f};
    const float c[] = {colour.r, colour.g, colour.b};
    float dot = 0, pp = 0, cc = 0;
    for (int i = 0; i < 3; ++i) {
        dot += p[i] * c[i];
        pp += p[i] * p[i];
        cc += c[i] * c[i];
    }
    return pp > 0.01f && cc > 0 && dot / std::sqrt(pp * cc) > 0.97f;
}

bool ProgramPicture::CentreIsOfColour(const engine::Color& colour) const {
    const int cx = texture_.width() / 2, cy = texture_.height() / 2;
    int hits = 0;
    for (int dy = -6; dy <= 6; dy += 6)
        for (int dx = -6; dx <= 6; dx += 6)
            hits += IsOfColour(texture_.GetPixel32(cx + dx, cy + dy), colour);
    return hits >= 7;
}

} // namespace plimmo::test
