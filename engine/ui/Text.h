#pragma once
// Text: a label. Its content is laid out by the text layer (engine/ui/text: fonts through fontconfig,
// shaping, right-to-left order and Arabic joining) into glyph quads in the UiSystem's glyph atlas, and
// drawn tinted by the colour. Owned by its object like any Graphic.
//
// The layout runs when the text is drawn or measured and is cached by the text layer, so an unchanged
// label costs one cache look-up a frame. Glyphs are rasterised at fontSize x the canvas scale factor, so
// they are sharp on the screen whatever the canvas scale.
//
// Best fit picks the largest size in [bestFitMinSize, bestFitMaxSize] at which the text fits the rect;
// fontSizeUsed() reads the size chosen by the last layout (fontSize without best fit).
// Overflow: horizontalOverflow Wrap breaks lines at spaces to stay within the rect's width; Overflow
// keeps each paragraph on one line. verticalOverflow Truncate drops the lines that do not fit the
// rect's height; Overflow draws them beyond it.

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/text/FontStyle.h"
#include "engine/ui/text/TextLayoutResult.h"
#include "engine/ui/text/TextSettings.h"

#include <memory>
#include <string>

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public LayoutInput {
public:
    static constexpr const char* kDefaultFont = "Noto Sans";

    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // A fontconfig family name ("Noto Sans"); a family that is not installed is reported once and
    // replaced by the nearest one.
    const std::string& font() const { return font_; }
    void SetFont(std::string family);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    // Multiplies the distance between lines; negative stacks the lines upwards.
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);

    bool bestFit() const { return bestFit_; }
    void SetBestFit(bool on);
    int bestFitMinSize() const { return bestFitMin_; }
    void SetBestFitMinSize(int size);
    int bestFitMaxSize() const { return bestFitMax_; }
    void SetBestFitMaxSize(int size);
    // The size the last layout used: fontSize, or the one best fit chose.
    int fontSizeUsed();

    // Layout: the size of the text at fontSize as preferred size - the widest paragraph unwrapped, and
    // the height of all lines wrapped at the rect's width; no minimum, no flexible size.
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }

    // The layout for the current content and rect (laid out now when stale). Never null.
    std::shared_ptr<const TextLayoutResult> Layout() const;
    // What is handed to the text layer.
    TextSettings Settings() const;

    const Texture2D* mainTexture() const override;

protected:
    void PopulateMesh(std::vector<QuadVertex>& quads) const override;
    void Refresh() override;

private:
    void Changed();

    std::string text_;
    std::string font_ = kDefaultFont;
    FontStyle fontStyle_ = FontStyle::Normal;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
    // The layout the quads were built from; a different one (content, size or atlas changed) rebuilds.
    mutable std::shared_ptr<const TextLayoutResult> drawn_;
};

} // namespace engine
