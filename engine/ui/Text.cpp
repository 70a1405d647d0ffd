/*
 * Connects a label's properties to the text layer and turns the glyph quads it returns into
 * vertices. The setters store a changed value and mark the vertices dirty; none of them runs the
 * layout. Settings gathers the properties, canvas scale and rect size, and Layout passes them on.
 * Refresh compares the result with drawn_, the layout that PopulateMesh builds from, and swaps it
 * when it differs.
 */
#include "engine/ui/Text.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/detail/QuadBuilder.h"
#include "engine/ui/text/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {
// Label grey: readable on the white panels the screens are made of.
constexpr Color kDefaultTextColor{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
} // namespace

Text::Text() {
    SetColor(kDefaultTextColor);
}

void Text::Changed() {
    SetVerticesDirty();
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFont(std::string family) {
    if (family == font_) return;
    font_ = std::move(family);
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    if (style == fontStyle_) return;
    fontStyle_ = style;
    Changed();
}

void Text::SetFontSize(int size) {
    // Clamped before the comparison, so a negative size on a label already at 0 changes nothing.
    size = std::max(0, size);
    if (size == fontSize_) return;
    fontSize_ = size;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == horizontalOverflow_) return;
    horizontalOverflow_ = mode;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (mode == verticalOverflow_) return;
    verticalOverflow_ = mode;
    Changed();
}

void Text::SetBestFit(bool on) {
    if (on == bestFit_) return;
    bestFit_ = on;
    Changed();
}

void Text::SetBestFitMinSize(int size) {
    if (size == bestFitMin_) return;
    bestFitMin_ = size;
    Changed();
}

void Text::SetBestFitMaxSize(int size) {
    if (size == bestFitMax_) return;
    bestFitMax_ = size;
    Changed();
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.text = text_;
    s.font = font_;
    s.style = fontStyle_;
    s.fontSize = fontSize_;
    const Canvas* c = canvas();
    // Without a canvas, one unit counts as one pixel.
    s.pixelsPerUnit = c ? c->scaleFactor() : 1.0f;
    // Part of the settings, so a resized rect asks for another layout though no setter ran.
    s.rectSize = rectTransform().size();
    s.alignment = alignment_;
    s.lineSpacing = lineSpacing_;
    s.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
    s.bestFit = bestFit_;
    s.minSize = bestFitMin_;
    s.maxSize = bestFitMax_;
    // The colour is applied to the vertices, so recolouring a label never lays it out again.
    s.color = Color::White();
    return s;
}

std::shared_ptr<const TextLayoutResult> Text::Layout() const {
    return UiSystem::Of(world()).textLayout().Layout(Settings());
}

int Text::fontSizeUsed() {
    return Layout()->fontSize;
}

float Text::preferredWidth() const {
    return Layout()->preferredWidth;
}

float Text::preferredHeight() const {
    return Layout()->preferredHeight;
}

const Texture2D* Text::mainTexture() const {
    UiSystem& ui = UiSystem::Of(world());
    ui.glyphAtlas();
    return ui.atlasTexture();
}

void Text::Refresh() {
    auto result = Layout();
    // Compares pointers, not contents, and so relies on the text layer's cache handing back the
    // same object for unchanged settings.
    if (result != drawn_) {
        drawn_ = std::move(result);
        SetVerticesDirty();
    }
}

void Text::PopulateMesh(std::vector<QuadVertex>& quads) const {
    // Covers a mesh that is asked for before the first Refresh.
    if (!drawn_) drawn_ = Layout();
    const Rect r = rectTransform().rect();
    const Color32 color = Color32::From(DrawColor());
    // Glyph quads are measured from the rect's (x, y) corner: with the rect at (-50, -10), a glyph
    // corner at (5, 2) lands at (-45, -8).
    const Vector2 origin(r.x, r.y);
    for (const GlyphQuad& g : drawn_->quads) {
        // Corners run bottom left, top left, top right, bottom right. The uvs below must keep this
        // order, or the glyphs come out twisted or flipped.
        const Vector2 points[4] = {origin + g.min, origin + Vector2(g.min.x, g.max.y), origin + g.max,
                                   origin + Vector2(g.max.x, g.min.y)};
        const Vector2 uvs[4] = {{g.uvTopLeft.x, g.uvBottomRight.y},
                                g.uvTopLeft,
                                {g.uvBottomRight.x, g.uvTopLeft.y},
                                g.uvBottomRight};
        detail::AddPolygon(quads, points, uvs, color);
    }
}

} // namespace engine
