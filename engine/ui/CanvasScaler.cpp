#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) {
    if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    if (screenSize.x <= 0 || screenSize.y <= 0 || reference_.x <= 0 || reference_.y <= 0) {
        scaleFactor_ = 1.0f;
        return scaleFactor_;
    }
    // Blending in log space makes a match of 0.5 treat a screen twice as wide and half as high as the
    // reference like the reference itself.
    const float logWidth = std::log2(screenSize.x / reference_.x);
    const float logHeight = std::log2(screenSize.y / reference_.y);
    scaleFactor_ = std::exp2(logWidth + (logHeight - logWidth) * match_);
    return scaleFactor_;
}

} // namespace engine
