#pragma once
// An RGBA8 image on the CPU with a name, a filter and a wrap mode. Row 0 is the bottom row, so
// GetPixel(0, 0) is the bottom-left pixel, as uv (0, 0) and screen read-back have it.
// Owned through std::shared_ptr by materials, sprites and resource tables; usable without a GL context.
// Every change bumps version(), so the renderer's GPU copy (keyed by id()) re-uploads on the next draw.
// A copy (or Clone()) is a new texture with a new id.
//
// Decoding takes bytes from anywhere (files, the network): a picture wider or higher than
// kMaxImageSide is refused before decoding, so a hostile header cannot make us allocate more than
// 64 MB for one picture.

#include "engine/base/Math.h"
#include "engine/render/Color32.h"
#include "engine/render/ResourceId.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp, Mirror };

class Texture2D {
public:
    static constexpr int kMaxImageSide = 4096;
    static constexpr int kDefaultJpgQuality = 75;

    // An empty 0 x 0 texture (drawn as white).
    Texture2D() = default;
    // A width x height texture of transparent black. Sizes below 0 count as 0.
    Texture2D(int width, int height, bool mipmaps = true);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }
    bool mipmaps() const { return mipmaps_; }
    FilterMode filterMode() const { return filter_; }
    void SetFilterMode(FilterMode mode);
    WrapMode wrapMode() const { return wrap_; }
    void SetWrapMode(WrapMode mode);

    // Changes the size; every pixel becomes transparent black.
    void Reinitialize(int width, int height);

    // Out-of-range coordinates are clamped to the edge.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    // Out-of-range coordinates are ignored.
    void SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, Color32::From(color)); }
    void SetPixel32(int x, int y, Color32 color);
    // Every pixel, row by row from the bottom.
    std::span<const Color32> GetPixels32() const { return pixels_; }
    // Replaces every pixel; false (and nothing changes) when the count is not width x height.
    bool SetPixels32(std::span<const Color32> pixels);
    // Writes a block of `width` x `height` pixels (rows from the bottom) at (x, y); the part outside the
    // texture is dropped.
    void SetPixels32(int x, int y, int width, int height, std::span<const Color32> pixels);
    void Fill(Color32 color);
    // Marks the pixels as changed for the GPU copy. Pixel setters do so too; this is for callers who
    // want to say when an edit is complete.
    void Apply() { Touch(); }

    // Replaces size and pixels from PNG or JPEG bytes. On failure logs one line, keeps the texture
    // as it was and returns false.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    // The texture as a JPEG (quality 1..100, clamped; alpha dropped) or PNG (with alpha). Empty when the
    // texture has no pixels or the encoder fails (logged).
    std::vector<std::uint8_t> EncodeToJPG(int quality = kDefaultJpgQuality) const;
    std::vector<std::uint8_t> EncodeToPNG() const;

    std::uint64_t id() const { return id_.value(); }
    std::uint64_t version() const { return version_; }

    std::shared_ptr<Texture2D> Clone() const { return std::make_shared<Texture2D>(*this); }

private:
    void Touch() { ++version_; }
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

    std::string name_;
    int width_ = 0, height_ = 0;
    bool mipmaps_ = true;
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Repeat;
    std::vector<Color32> pixels_;
    ResourceId id_;
    std::uint64_t version_ = 1;
};

} // namespace engine
