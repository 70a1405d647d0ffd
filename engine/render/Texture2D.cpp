/*
 * Keeps a bottom-up pixel array in step with its width and height, and moves the version on after
 * each accepted change. Reinitialize and LoadImage set the size and the array together, which the
 * index arithmetic elsewhere depends on. Image bytes pass through the codec and a row flip in both
 * directions.
 */
#include "engine/render/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/render/detail/ImageCodec.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
// Texture rows run from the bottom, image files from the top: the same flip serves both ways.
std::vector<std::uint8_t> FlipRows(const std::uint8_t* rows, int width, int height) {
    // Four bytes per pixel. With height 3, source row 0 lands in row 2 and row 1 stays in place.
    size_t stride = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> out(stride * height);
    for (int y = 0; y < height; ++y)
        std::memcpy(out.data() + stride * (height - 1 - y), rows + stride * y, stride);
    return out;
}
} // namespace

Texture2D::Texture2D(int width, int height, bool mipmaps) : mipmaps_(mipmaps) {
    Reinitialize(width, height);
}

void Texture2D::SetFilterMode(FilterMode mode) {
    // Sampling settings count as a change too, so the version moves although no pixel does.
    filter_ = mode;
    Touch();
}

void Texture2D::SetWrapMode(WrapMode mode) {
    wrap_ = mode;
    Touch();
}

void Texture2D::Reinitialize(int width, int height) {
    // A size of -3 x 4 becomes 0 x 4, which leaves the pixel array empty.
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<size_t>(width_) * height_, Color32());
    Touch();
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // Without pixels the clamp below would have an upper bound of -1 and there would be no element
    // to read.
    if (pixels_.empty()) return {};
    return pixels_[Index(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1))];
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[Index(x, y)] = color;
    Touch();
}

bool Texture2D::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != pixels_.size()) return false;
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
    Touch();
    return true;
}

void Texture2D::SetPixels32(int x, int y, int width, int height, std::span<const Color32> pixels) {
    // A longer span is accepted and its excess ignored. Widening before the multiplication keeps
    // the count out of int arithmetic.
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height) return;
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            // A block 4 wide written at x = -1 puts its columns 1 to 3 into texture columns 0 to
            // 2.
            int tx = x + col, ty = y + row;
            if (tx >= 0 && ty >= 0 && tx < width_ && ty < height_)
                pixels_[Index(tx, ty)] = pixels[static_cast<size_t>(row) * width + col];
        }
    Touch();
}

void Texture2D::Fill(Color32 color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
    Touch();
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    std::string error;
    // Decoded into a separate image, so a failure returns before any member has been touched.
    auto image = detail::DecodeImage(bytes, kMaxImageSide, error);
    if (!image) {
        Log::Error("texture " + name_ + ": could not load the image: " + error);
        return false;
    }
    std::vector<std::uint8_t> rows = FlipRows(image->rgba.data(), image->width, image->height);
    width_ = image->width;
    height_ = image->height;
    pixels_.resize(static_cast<size_t>(width_) * height_);
    // The byte copy relies on Color32 being four bytes in RGBA order, as do the casts in the
    // encoders.
    std::memcpy(pixels_.data(), rows.data(), rows.size());
    Touch();
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    if (pixels_.empty()) return {};
    auto rows = FlipRows(reinterpret_cast<const std::uint8_t*>(pixels_.data()), width_, height_);
    auto bytes = detail::EncodeJpg(width_, height_, rows, std::clamp(quality, 1, 100));
    if (bytes.empty()) Log::Error("texture " + name_ + ": JPEG encoding failed");
    return bytes;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    if (pixels_.empty()) return {};
    auto rows = FlipRows(reinterpret_cast<const std::uint8_t*>(pixels_.data()), width_, height_);
    auto bytes = detail::EncodePng(width_, height_, rows);
    if (bytes.empty()) Log::Error("texture " + name_ + ": PNG encoding failed");
    return bytes;
}

} // namespace engine
