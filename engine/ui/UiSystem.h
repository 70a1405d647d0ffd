#pragma once
// UiSystem: the World's UI service. It knows the enabled canvases, owns the text machinery every Text
// shares (FontLibrary, GlyphAtlas, TextLayout, and the atlas as a texture for the renderer), and hooks
// the UI into the frame:
//   UIEvents phase            canvases sized for the screen, then the EventSystem's pointer events
//   Render phase, kRenderOrder  canvases sized, layout (LayoutRebuilder) on each, then drawing: every
//                             canvas in sortingOrder, its graphics in tree order, batched into one
//                             Renderer::DrawQuads per run of the same texture and clip rect
// Drawing needs the World's Renderer service; without one (unit tests) layout still runs.
//
// Made on first use by UiSystem::Of(world) (a Canvas waking does it) and registered as a service with
// its EventSystem; released with the World's services. Fonts are opened when the first Text lays out.

#include "engine/base/Math.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class FontLibrary;
class GlyphAtlas;
class TextLayout;
class World;

namespace detail {
class UiDrawer;
}

class UiSystem {
public:
    // The Render-phase order of the UI: after the scene (0), before the frame ends (1000); the platform
    // shell keeps its UI slot at this value.
    static constexpr int kRenderOrder = 100;

    explicit UiSystem(World& world);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The world's UI service, made and hooked into the frame when missing.
    static UiSystem& Of(World& world);

    World& world() const { return world_; }

    // The screen from the World's Input (375 x 812 when there is none).
    Vector2 screenSize() const;
    float screenDpi() const;

    // Canvases enabled and active, drawing order (sortingOrder, then the order they were enabled).
    std::vector<Canvas*> Canvases() const;
    // The enabled root canvas the object is below (or on), or nullptr.
    Canvas* CanvasOf(const GameObject& object) const;
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    // The shared text machinery, made on first use.
    FontLibrary& fonts();
    GlyphAtlas& glyphAtlas();
    TextLayout& textLayout();
    // The atlas when some text has made it, else nullptr.
    const GlyphAtlas* glyphAtlasIfMade() const { return atlas_.get(); }
    // The glyph atlas as a texture; brought up to date with SyncAtlasTexture.
    const Texture2D* atlasTexture() const { return atlasTexture_.get(); }
    void SyncAtlasTexture();

    // Sizes every canvas for the screen.
    void UpdateCanvases();
    // Sizes the canvases and runs layout on each.
    void RunLayout();
    // Builds the draw lists of every canvas and draws them with the World's Renderer (if any).
    void Draw();
    // Quads and draw calls of the last Draw (for tests and the benchmark).
    int lastQuadCount() const;
    int lastBatchCount() const;

private:
    World& world_;
    std::vector<Ref<Canvas>> canvases_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::unique_ptr<TextLayout> layout_;
    std::unique_ptr<Texture2D> atlasTexture_;
    std::uint64_t atlasVersion_ = 0;
    std::unique_ptr<detail::UiDrawer> drawer_;
};

} // namespace engine
