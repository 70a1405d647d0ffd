#pragma once
// CanvasScaler: how big a canvas's units are on this screen. Sits beside the Canvas on its object; the
// canvas asks it for the scale factor whenever it sizes itself.
//
// ScaleWithScreenSize (the default) keeps a layout made for referenceResolution (1125 x 2436) filling
// the screen: with matchWidthOrHeight 0 the widths match, with 1 (the default) the heights match, values
// between blend the two logarithmically. A 2436-unit-high canvas on an 812-pixel-high screen gets a
// scale factor of 1/3, and is 3 x screen width units wide.
// ConstantPixelSize uses scaleFactor as it is set.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
public:
    static constexpr Vector2 kDefaultReferenceResolution{1125.0f, 2436.0f};

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    const Vector2& referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 resolution) { reference_ = resolution; }
    float matchWidthOrHeight() const { return match_; }
    // 0 = match width, 1 = match height; clamped to [0, 1].
    void SetMatchWidthOrHeight(float match);
    // The last factor computed, or the constant one.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }

    // The factor for a screen of that size (and remembers it). A zero-sized screen gives 1.
    float ComputeScaleFactor(Vector2 screenSize);

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_ = kDefaultReferenceResolution;
    float match_ = 1.0f;
    float scaleFactor_ = 1.0f;
};

} // namespace engine
