#pragma once
// The glyph atlas: one CPU-side bitmap holding every glyph that text has asked for, each rasterised once
// by FreeType at its pixel size. The renderer uploads Pixels() as a texture whenever Version() changes.
// Whoever owns the UI owns the atlas, beside its FontLibrary; the atlas refers to Fonts but never owns
// them, so it must not outlive the library.
//
// Glyphs are packed in rows (shelves) with a pixel of padding around each. When a glyph does not fit, the
// atlas doubles in both directions up to maxSize, keeping every glyph where it was (its pixel rect stays
// valid; normalised uvs change with the size). When even the largest atlas is full, its content is
// dropped and Generation() changes: every glyph rect handed out before is void and must be asked again.
//
// Memory layout: row 0 first, Width() pixels per row, no row padding. Alpha8 holds coverage; Rgba32 holds
// white with the coverage in alpha (straight alpha), for renderers that want one texture format.

#include "engine/ui/text/Font.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

enum class AtlasFormat { Alpha8, Rgba32 };

// Where a glyph sits in the atlas (pixels, row 0 at the top) and where it sits against the pen:
// its bitmap's top-left corner is `left` pixels right of the pen and `top` pixels above the baseline.
// An empty glyph (a space) has width and height 0 and no place in the atlas.
struct AtlasGlyph {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

class GlyphAtlas {
public:
    // initialSize and maxSize are square edge lengths in pixels (maxSize is raised to initialSize).
    explicit GlyphAtlas(AtlasFormat format = AtlasFormat::Alpha8, int initialSize = 256, int maxSize = 4096);

    // The glyph of font at pixelSize (pixels per em), rasterised on first use. nullopt when FreeType
    // cannot render it or it is larger than the largest atlas (both logged once per font).
    std::optional<AtlasGlyph> Glyph(const Font& font, uint32_t glyph, int pixelSize);

    AtlasFormat Format() const { return format_; }
    int BytesPerPixel() const { return format_ == AtlasFormat::Alpha8 ? 1 : 4; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    // Changes whenever the pixels or the size change.
    uint64_t Version() const { return version_; }
    // Changes whenever the content is dropped (Clear, or full at maxSize).
    uint64_t Generation() const { return generation_; }
    // Coverage (0..255) of the pixel at x, y: the alpha of Rgba32.
    uint8_t CoverageAt(int x, int y) const;

    // Drops every glyph; keeps the current size.
    void Clear();

private:
    struct Key {
        const Font* font;
        uint32_t glyph;
        int pixelSize;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Shelf {
        int y;
        int height;
        int x;
    };

    std::optional<AtlasGlyph> Rasterise(const Font& font, uint32_t glyph, int pixelSize);
    bool Reserve(int width, int height, int* x, int* y);
    bool ReserveInShelves(int width, int height, int* x, int* y);
    bool Grow();
    void Blit(const uint8_t* rows, int pitch, int width, int height, int x, int y);
    void Fill(std::vector<uint8_t>& pixels) const;

    AtlasFormat format_;
    int width_;
    int height_;
    int maxSize_;
    std::vector<uint8_t> pixels_;
    std::vector<Shelf> shelves_;
    int nextShelfY_ = 0;
    uint64_t version_ = 1;
    uint64_t generation_ = 1;
    std::unordered_map<Key, std::optional<AtlasGlyph>, KeyHash> glyphs_;
    std::unordered_set<const Font*> reportedFonts_;
};

} // namespace engine
