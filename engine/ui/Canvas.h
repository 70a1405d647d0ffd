#pragma once
// Canvas: the root of a UI tree, drawn over the 3D scene (screen-space overlay).
// Put it with a RectTransform on the topmost UI object (the builder adds both; a CanvasScaler beside it
// sets the scale). Owned by its object like any component. While enabled and active it is known to the
// UiSystem, which sizes it each frame (before pointer events and before layout) and draws it.
//
// The canvas makes its own rect exactly the screen in canvas units (screen size / scaleFactor) with the
// pivot in the middle, and puts its transform at the screen centre with a scale of scaleFactor: world
// space below a canvas is screen pixels, origin bottom-left.
//
// Canvases are drawn in sortingOrder (lower first; equal orders in the order they were enabled); a higher
// one is on top for pointer events too. A Canvas below another canvas is part of that canvas's tree and
// lays out and draws with it.

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay };

class Canvas : public Component {
public:
    Canvas() = default;

    RenderMode renderMode() const { return renderMode_; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Screen pixels per canvas unit, from the CanvasScaler (1 without one).
    float scaleFactor() const { return scaleFactor_; }
    // No Canvas above it.
    bool isRootCanvas() const;
    // The root canvas this one belongs to (itself for a root).
    Canvas& rootCanvas();

    RectTransform& rectTransform() const;

    // Sizes the canvas for a screen of width x height pixels. Run by the UiSystem each frame.
    void UpdateForScreen(Vector2 screenSize);
    // The same, for the screen size the World's Input gives.
    void UpdateForScreen();

    // The rect in canvas units made to fall on whole pixels: what a designer measures on screen.
    Rect PixelAdjustRect(const RectTransform& rect) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
};

} // namespace engine
