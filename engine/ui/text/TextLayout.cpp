/*
 * Lays text out into textured quads: finds the font, shapes the text, picks a size, breaks lines
 * and places each glyph from the atlas in visual order. Layout returns a cached result while Valid
 * accepts it and otherwise runs Build, which takes shaping from a second cache. Placing works in
 * pixels, with y pointing up from the bottom of the rect, and positions are divided by
 * pixelsPerUnit when stored. Glyphs going in can grow or empty the atlas, so uvs are normalised
 * after the last one.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/detail/BidiOrder.h"
#include "engine/ui/text/detail/BreakLines.h"
#include "engine/ui/text/detail/LruCache.h"
#include "engine/ui/text/detail/TextShaper.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

using detail::LineSpan;
using detail::ShapedText;

namespace {
// Heights are sums of floats; a block of exactly the rect's height still fits.
constexpr float kTolerance = 0.01f;

// Rounds to whole pixels, as the atlas keys glyphs by an integer size: 13 units at 1.25 give
// 16.25, so 16. The floor of 1 matters because the atlas refuses size 0.
int PixelSize(int fontSize, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
}

// Vertical measures of a block of lines, in pixels.
struct Block {
    float ascent;
    float descent;
    float step; // baseline to baseline

    Block(const ShapedText& text, int pixelSize, float lineSpacing)
        : ascent(text.ascent * pixelSize), descent(text.descent * pixelSize),
          step((text.ascent + text.descent + text.lineGap) * pixelSize * std::fabs(lineSpacing)) {}

    // The line gap counts between lines but not below the last. With ascent 16, descent 4 and step
    // 30, three lines take 20 + 2 * 30 = 80 pixels; LinesWithin(55, 3) then gives two lines, 50
    // pixels. It gives 0 when even one line is too tall.
    float Height(int lines) const { return lines > 0 ? ascent + descent + (lines - 1) * step : 0.0f; }
    int LinesWithin(float height, int lines) const {
        while (lines > 0 && Height(lines) > height + kTolerance)
            --lines;
        return lines;
    }
};

// Anchors count row by row, three to a row: value 5 is row 1, column 2, the middle right.
int Row(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
} // 0 upper, 1 middle, 2 lower
int Column(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3;
} // 0 left, 1 center, 2 right

// Height of the block's top edge above the rect's bottom. For a rect of 100 and a block of 40 it
// is 100, 70 or 40. A block taller than the rect sticks out below, on both sides or above.
float BlockTop(TextAnchor anchor, float height, float block) {
    switch (Row(anchor)) {
    case 0:
        return height;
    case 1:
        return (height + block) / 2;
    default:
        return block;
    }
}

float LineStart(TextAnchor anchor, float width, float lineWidth) {
    switch (Column(anchor)) {
    case 0:
        return 0.0f;
    case 1:
        return (width - lineWidth) / 2;
    default:
        return width - lineWidth;
    }
}

bool Fits(const ShapedText& text, int size, const TextSettings& settings, float pixelsPerUnit) {
    int pixelSize = PixelSize(size, pixelsPerUnit);
    float width = settings.rectSize.x * pixelsPerUnit;
    std::vector<LineSpan> lines =
        detail::BreakLines(text, static_cast<float>(pixelSize), width, settings.wrap);
    // Height alone does not decide: a line marked forced or wider than the rect also counts as not
    // fitting, which sends ChooseSize on to a smaller size.
    for (const LineSpan& line : lines)
        if (line.forced || line.width > width + kTolerance) return false;
    Block block(text, pixelSize, settings.lineSpacing);
    return block.Height(static_cast<int>(lines.size())) <= settings.rectSize.y * pixelsPerUnit + kTolerance;
}

// The largest size in [minSize, maxSize] at which the text fits; minSize when none does.
int ChooseSize(const ShapedText& text, const TextSettings& settings, float pixelsPerUnit) {
    int low = std::max(1, std::min(settings.minSize, settings.maxSize));
    int high = std::max(low, std::max(settings.minSize, settings.maxSize));
    if (!Fits(text, low, settings, pixelsPerUnit)) return low;
    while (low < high) {
        // Rounding up is what ends the loop: for 23 and 24 it tests 24, where rounding down would
        // test 23 forever. From 10 to 40, with 23 the largest fit, it tries 25, 17, 21, 23 and 24.
        // The search supposes that a text which fits at one size also fits at smaller ones.
        int middle = low + (high - low + 1) / 2;
        if (Fits(text, middle, settings, pixelsPerUnit))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

void MeasurePreferred(const ShapedText& text, const TextSettings& settings, float pixelsPerUnit,
                      TextLayoutResult& result) {
    // Measured at the requested size, not the one best fit chose. The width ignores the rect; the
    // height is that of the lines broken to the rect's width.
    float pixelSize = static_cast<float>(PixelSize(settings.fontSize, pixelsPerUnit));
    float widest = 0;
    for (const LineSpan& line : detail::BreakLines(text, pixelSize, 0.0f, false))
        widest = std::max(widest, line.width);
    size_t wrapped =
        detail::BreakLines(text, pixelSize, settings.rectSize.x * pixelsPerUnit, settings.wrap).size();
    Block block(text, static_cast<int>(pixelSize), settings.lineSpacing);
    result.preferredWidth = widest / pixelsPerUnit;
    result.preferredHeight = block.Height(static_cast<int>(wrapped)) / pixelsPerUnit;
}

// Everything one pass of placing glyphs needs. Quads get atlas pixel coordinates as uvs; they are
// normalised once all glyphs are in, because the atlas may grow while they go in.
struct Placer {
    const ShapedText& text;
    const TextSettings& settings;
    GlyphAtlas& atlas;
    float pixelsPerUnit;
    int pixelSize;
    TextLayoutResult& result;
    std::vector<uint8_t> levels;
    std::vector<int> order;

    void PlaceLine(const LineSpan& span, int lineIndex, float left, float baseline) {
        const detail::ShapedParagraph& paragraph = text.paragraphs[span.paragraph];
        levels.clear();
        // Levels are taken for this line alone, since reordering works line by line; order then
        // lists clusters from left to right, counted from span.begin.
        for (int c = span.begin; c < span.end; ++c)
            levels.push_back(paragraph.clusters[c].level);
        detail::VisualOrder(levels, order);

        float pen = left;
        for (int k : order) {
            const detail::ShapedCluster& cluster = paragraph.clusters[span.begin + k];
            for (int g = cluster.firstGlyph; g < cluster.firstGlyph + cluster.glyphCount; ++g) {
                PlaceGlyph(paragraph.glyphs[g], pen, baseline, text.byteOffsets[cluster.firstChar],
                           lineIndex);
                // The pen keeps its fractions and moves even when no quad was made, as for a
                // space. Only the drawn position is rounded, so rounding errors do not add up
                // along the line.
                pen += paragraph.glyphs[g].advance * pixelSize;
            }
        }
        int firstChar =
            span.begin < span.end ? paragraph.clusters[span.begin].firstChar : paragraph.firstChar;
        int endChar = firstChar;
        if (span.begin < span.end) {
            // This is the last cluster in text order, which in right-to-left text is not the
            // rightmost. An empty line keeps the paragraph's first character as both ends.
            const detail::ShapedCluster& last = paragraph.clusters[span.end - 1];
            endChar = last.firstChar + last.charCount;
        }
        result.lines.push_back({text.byteOffsets[firstChar], text.byteOffsets[endChar], left / pixelsPerUnit,
                                pen / pixelsPerUnit, baseline / pixelsPerUnit});
    }

    void PlaceGlyph(const detail::ShapedGlyph& glyph, float pen, float baseline, int cluster, int lineIndex) {
        std::optional<AtlasGlyph> placed = atlas.Glyph(*glyph.font, glyph.glyph, pixelSize);
        if (!placed || placed->width == 0 || placed->height == 0) return;
        // Bitmaps are placed on whole pixels: pen 10.4 with left 1 and width 8 spans 11 to 19, or
        // 5.5 to 9.5 units at 2 pixels per unit.
        float x = std::round(pen + glyph.xOffset * pixelSize) + static_cast<float>(placed->left);
        float top = baseline + std::round(glyph.yOffset * pixelSize) + static_cast<float>(placed->top);
        GlyphQuad quad;
        quad.min = Vector2(x, top - static_cast<float>(placed->height)) / pixelsPerUnit;
        quad.max = Vector2(x + static_cast<float>(placed->width), top) / pixelsPerUnit;
        quad.uvTopLeft = Vector2(placed->x, placed->y);
        quad.uvBottomRight = Vector2(placed->x + placed->width, placed->y + placed->height);
        quad.color = settings.color;
        quad.font = glyph.font;
        quad.glyph = glyph.glyph;
        quad.cluster = cluster;
        quad.line = lineIndex;
        result.quads.push_back(quad);
    }

    void PlaceAll() {
        result.quads.clear();
        result.lines.clear();
        float width = settings.rectSize.x * pixelsPerUnit;
        float height = settings.rectSize.y * pixelsPerUnit;
        std::vector<LineSpan> spans =
            detail::BreakLines(text, static_cast<float>(pixelSize), width, settings.wrap);
        Block block(text, pixelSize, settings.lineSpacing);
        int kept = static_cast<int>(spans.size());
        if (settings.truncate) kept = block.LinesWithin(height, kept);
        float top = BlockTop(settings.alignment, height, block.Height(kept));
        for (int i = 0; i < kept; ++i) {
            // A negative spacing stacks the lines upwards: the first line takes the lowest slot.
            int slot = settings.lineSpacing < 0 ? kept - 1 - i : i;
            // With three lines and negative spacing the slots run 2, 1, 0. Rounding the baseline
            // puts the whole line on one pixel row.
            float baseline = std::round(top - block.ascent - slot * block.step);
            PlaceLine(spans[i], i, LineStart(settings.alignment, width, spans[i].width), baseline);
        }
    }
};

void NormaliseUvs(const GlyphAtlas& atlas, TextLayoutResult& result) {
    Vector2 size(atlas.Width(), atlas.Height());
    for (GlyphQuad& quad : result.quads) {
        quad.uvTopLeft /= size;
        quad.uvBottomRight /= size;
    }
    // Valid compares these later: a changed generation voids the rects, a changed size the divided
    // uvs. A glyph at 128 in an atlas of 256 has uv 0.5, but 0.25 once the atlas is 512.
    result.atlasGeneration = atlas.Generation();
    result.atlasWidth = atlas.Width();
    result.atlasHeight = atlas.Height();
}
} // namespace

// The key holds no size: shaped measures are in em and scaled when used, so one entry serves every
// font size and all the steps of ChooseSize.
struct TextLayout::ShapeKey {
    std::string text;
    const Font* font;
    FontStyle style;
    TextDirection direction;
    TextOrder order;
    friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
};

struct TextLayout::ShapeKeyHash {
    std::size_t operator()(const ShapeKey& key) const {
        std::size_t seed = std::hash<std::string>{}(key.text) ^ (std::hash<const Font*>{}(key.font) << 1);
        return seed ^ (static_cast<std::size_t>(key.style) << 8) ^
               (static_cast<std::size_t>(key.direction) << 12) ^ (static_cast<std::size_t>(key.order) << 16);
    }
};

struct TextLayout::Caches {
    explicit Caches(std::size_t capacity) : results(capacity), shaped(capacity) {}
    detail::LruCache<TextSettings, std::shared_ptr<const TextLayoutResult>, TextSettingsHash> results;
    detail::LruCache<ShapeKey, std::shared_ptr<const ShapedText>, ShapeKeyHash> shaped;
};

TextLayout::TextLayout(FontLibrary& fonts, GlyphAtlas& atlas, std::size_t capacity)
    : fonts_(fonts), atlas_(atlas), shaper_(std::make_unique<detail::TextShaper>(fonts)),
      caches_(std::make_unique<Caches>(capacity)) {}

TextLayout::~TextLayout() = default;

std::shared_ptr<const TextLayoutResult> TextLayout::Layout(const TextSettings& settings) {
    if (auto* cached = caches_->results.Find(settings); cached && Valid(**cached)) return *cached;
    std::shared_ptr<const TextLayoutResult> result = Build(settings);
    caches_->results.Insert(settings, result);
    return result;
}

void TextLayout::ClearCache() {
    caches_->results.Clear();
    caches_->shaped.Clear();
}

bool TextLayout::Valid(const TextLayoutResult& result) const {
    // A result without quads uses nothing from the atlas and stays valid whatever happens to it.
    return result.quads.empty() ||
           (result.atlasGeneration == atlas_.Generation() && result.atlasWidth == atlas_.Width() &&
            result.atlasHeight == atlas_.Height());
}

std::shared_ptr<const ShapedText> TextLayout::Shaped(const TextSettings& settings, const Font& font) {
    ShapeKey key{settings.text, &font, settings.style, settings.direction, settings.order};
    if (auto* cached = caches_->shaped.Find(key)) return *cached;
    auto shaped = std::make_shared<const ShapedText>(
        shaper_->Shape(settings.text, font, settings.style, settings.direction, settings.order));
    return caches_->shaped.Insert(key, shaped);
}

std::shared_ptr<const TextLayoutResult> TextLayout::Build(const TextSettings& settings) {
    auto result = std::make_shared<TextLayoutResult>();
    float pixelsPerUnit = settings.pixelsPerUnit > 0 ? settings.pixelsPerUnit : 1.0f;
    result->fontSize = settings.fontSize;
    result->pixelSize = PixelSize(settings.fontSize, pixelsPerUnit);
    const Font* font = settings.text.empty() ? nullptr : fonts_.Find(settings.font, settings.style);
    // Empty text or a font that cannot be opened gives a result with sizes but no quads or lines.
    if (!font) return result;

    std::shared_ptr<const ShapedText> shaped = Shaped(settings, *font);
    result->visualOrder = shaped->visual;
    result->fontSize = settings.bestFit ? ChooseSize(*shaped, settings, pixelsPerUnit) : settings.fontSize;
    result->pixelSize = PixelSize(result->fontSize, pixelsPerUnit);
    MeasurePreferred(*shaped, settings, pixelsPerUnit, *result);

    Placer placer{*shaped, settings, atlas_, pixelsPerUnit, result->pixelSize, *result, {}, {}};
    // An atlas emptied halfway voids the glyphs placed before; once more into the emptied atlas.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Growth alone needs no second pass, since pixel rects stay put; only a changed generation
        // does.
        uint64_t generation = atlas_.Generation();
        placer.PlaceAll();
        if (atlas_.Generation() == generation) break;
    }
    NormaliseUvs(atlas_, *result);
    return result;
}

} // namespace engine
