/*
 * Packs rasterised glyphs into one square bitmap and remembers where each went. Glyph answers from
 * glyphs_ or goes through Rasterise, which renders with FreeType, finds room through Reserve and
 * copies the coverage in with Blit. Reserve tries the shelves, then enlarges the bitmap, then
 * empties it, so one call to Glyph can change the size or void earlier rects; callers compare the
 * generation and size afterwards.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/base/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cassert>
#include <functional>

namespace engine {

namespace {
// Empty pixels between glyphs, so that filtering one glyph never reads its neighbour.
constexpr int kPadding = 1;
constexpr int kSmallestSize = 16;
// About the stroke width a bold face adds to a regular one.
constexpr int kEmboldenDivisor = 24;
// Slant of synthetic italic: x += 0.2 * y, in 16.16 fixed point.
constexpr FT_Fixed kItalicShear = 0x3333;
} // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    std::size_t seed = std::hash<const Font*>{}(key.font);
    seed ^= (static_cast<std::size_t>(key.glyph) << 16) ^ static_cast<std::size_t>(key.pixelSize);
    return seed * 0x9e3779b97f4a7c15ull;
}

GlyphAtlas::GlyphAtlas(AtlasFormat format, int initialSize, int maxSize)
    : format_(format), width_(std::max(initialSize, kSmallestSize)), height_(width_),
      maxSize_(std::max(maxSize, width_)), nextShelfY_(kPadding) {
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * BytesPerPixel());
    Fill(pixels_);
}

std::optional<AtlasGlyph> GlyphAtlas::Glyph(const Font& font, uint32_t glyph, int pixelSize) {
    Key key{&font, glyph, pixelSize};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    std::optional<AtlasGlyph> placed = Rasterise(font, glyph, pixelSize);
    // Stored only now because Rasterise may have called Clear, which empties glyphs_; an entry
    // made earlier would be lost. A nullopt is stored too, so a failed glyph is not tried again
    // until the next Clear.
    glyphs_[key] = placed;
    return placed;
}

uint8_t GlyphAtlas::CoverageAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    std::size_t index = (static_cast<std::size_t>(y) * width_ + x) * BytesPerPixel();
    return pixels_[index + (format_ == AtlasFormat::Rgba32 ? 3 : 0)];
}

void GlyphAtlas::Clear() {
    glyphs_.clear();
    shelves_.clear();
    nextShelfY_ = kPadding;
    Fill(pixels_);
    ++version_;
    ++generation_;
}

std::optional<AtlasGlyph> GlyphAtlas::Rasterise(const Font& font, uint32_t glyph, int pixelSize) {
    FT_Face face = font.Face();
    auto fail = [&](const char* what, FT_Error status) -> std::optional<AtlasGlyph> {
        if (reportedFonts_.insert(&font).second)
            Log::Error(std::string("FreeType cannot ") + what + " glyph " + std::to_string(glyph) + " of \"" +
                       font.Path() + "\" at " + std::to_string(pixelSize) + " px (error " +
                       std::to_string(status) + ")");
        return std::nullopt;
    };
    if (pixelSize <= 0) return fail("size", 0);
    // The size is state of the face, which glyphs of all sizes share, so it is set before each
    // load.
    if (FT_Error status = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)))
        return fail("size", status);
    // Embedded bitmaps are refused because the made-up bold and italic below work on outlines.
    if (FT_Error status = FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP))
        return fail("load", status);

    FT_GlyphSlot slot = face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (font.SyntheticItalic()) {
            FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
        }
        if (font.SyntheticBold()) {
            // Strength is in 1/64 pixel: at 24 px it is 24 * 64 / 24 = 64, one whole pixel; at 16
            // px it is 42, about two thirds of one.
            FT_Pos strength = static_cast<FT_Pos>(pixelSize) * 64 / kEmboldenDivisor;
            FT_Outline_EmboldenXY(&slot->outline, strength, strength);
        }
    }
    if (FT_Error status = FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT)) return fail("render", status);
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.rows > 0) return fail("render (not grey)", 0);

    AtlasGlyph placed;
    placed.left = slot->bitmap_left;
    placed.top = slot->bitmap_top;
    placed.width = static_cast<int>(bitmap.width);
    placed.height = static_cast<int>(bitmap.rows);
    // An empty bitmap, as for a space, takes no room in the atlas but keeps its bearings; it
    // counts as a success.
    if (placed.width == 0 || placed.height == 0) return AtlasGlyph{0, 0, 0, 0, placed.left, placed.top};

    if (!Reserve(placed.width, placed.height, &placed.x, &placed.y)) {
        if (reportedFonts_.insert(&font).second)
            Log::Error("glyph " + std::to_string(glyph) + " of \"" + font.Path() + "\" at " +
                       std::to_string(pixelSize) + " px is larger than the largest glyph atlas");
        return std::nullopt;
    }
    // Going down one row is always +pitch; with a negative pitch the top row is the last one in memory.
    const uint8_t* top = bitmap.buffer;
    // With a pitch of -8 and three rows, top moves 16 bytes on, to the last row in memory.
    if (bitmap.pitch < 0) top -= static_cast<std::ptrdiff_t>(bitmap.pitch) * (placed.height - 1);
    Blit(top, bitmap.pitch, placed.width, placed.height, placed.x, placed.y);
    return placed;
}

bool GlyphAtlas::Reserve(int width, int height, int* x, int* y) {
    if (ReserveInShelves(width, height, x, y)) return true;
    while (Grow())
        if (ReserveInShelves(width, height, x, y)) return true;
    // Checked before Clear, so that a glyph which can never fit does not cost the others their
    // place. With maxSize_ 4096 the limit is 4094 pixels each way. Past this test the emptied
    // atlas has room for certain.
    if (width + 2 * kPadding > maxSize_ || height + 2 * kPadding > maxSize_) return false;
    Clear();
    return ReserveInShelves(width, height, x, y);
}

bool GlyphAtlas::ReserveInShelves(int width, int height, int* x, int* y) {
    // Padding is added after the glyph; the pixel before it comes from its neighbour or from the
    // border. A 10 x 12 glyph needs 11 x 13 and may use shelves 13 to 26 high, of which the least
    // tall wins.
    int neededWidth = width + kPadding;
    int neededHeight = height + kPadding;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        // A glyph much shorter than the shelf would waste most of it; it starts a shelf of its own.
        bool fits = shelf.height >= neededHeight && shelf.height <= neededHeight * 2 &&
                    shelf.x + neededWidth <= width_;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    if (!best) {
        if (nextShelfY_ + neededHeight > height_ || kPadding + neededWidth > width_) return false;
        shelves_.push_back({nextShelfY_, neededHeight, kPadding});
        nextShelfY_ += neededHeight;
        best = &shelves_.back();
    }
    *x = best->x;
    *y = best->y;
    best->x += neededWidth;
    return true;
}

bool GlyphAtlas::Grow() {
    if (width_ >= maxSize_) return false;
    int size = std::min(width_ * 2, maxSize_);
    std::vector<uint8_t> grown(static_cast<std::size_t>(size) * size * BytesPerPixel());
    Fill(grown);
    std::size_t oldRow = static_cast<std::size_t>(width_) * BytesPerPixel();
    std::size_t newRow = static_cast<std::size_t>(size) * BytesPerPixel();
    // Rows are copied one by one because the row length changes. Pixel positions do not, and
    // existing shelves gain the new space on their right, since ReserveInShelves measures against
    // width_.
    for (int row = 0; row < height_; ++row)
        std::copy_n(pixels_.begin() + row * oldRow, oldRow, grown.begin() + row * newRow);
    pixels_ = std::move(grown);
    width_ = height_ = size;
    ++version_;
    return true;
}

void GlyphAtlas::Blit(const uint8_t* rows, int pitch, int width, int height, int x, int y) {
    assert(x >= 0 && y >= 0 && x + width <= width_ && y + height <= height_);
    int bytes = BytesPerPixel();
    for (int row = 0; row < height; ++row) {
        const uint8_t* source = rows + static_cast<std::ptrdiff_t>(pitch) * row;
        uint8_t* target = pixels_.data() + ((static_cast<std::size_t>(y) + row) * width_ + x) * bytes;
        // bytes - 1 is 0 for Alpha8 and 3, the alpha, for Rgba32; the colour bytes keep the white
        // that Fill gave them.
        for (int column = 0; column < width; ++column)
            target[column * bytes + (bytes - 1)] = source[column];
    }
    ++version_;
}

void GlyphAtlas::Fill(std::vector<uint8_t>& pixels) const {
    if (format_ == AtlasFormat::Alpha8) {
        std::fill(pixels.begin(), pixels.end(), 0);
        return;
    }
    // White under zero alpha matters when the texture is filtered: black there would darken the
    // glyph edges.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
        pixels[i + 3] = 0;
    }
}

} // namespace engine
