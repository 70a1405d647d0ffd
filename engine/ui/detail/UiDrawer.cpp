#include "engine/ui/detail/UiDrawer.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/detail/UiTraversal.h"
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine::detail {

namespace {

// The pixels whose centres lie inside the clip, as the rasteriser decides for a quad with the same edges.
RectInt PixelClip(const Rect& clip, Vector2 screen) {
    auto edge = [](float v, float limit) {
        return static_cast<int>(std::ceil(std::clamp(v, 0.0f, limit) - 0.5f));
    };
    const int x0 = edge(clip.x, screen.x), x1 = edge(clip.xMax(), screen.x);
    const int y0 = edge(clip.y, screen.y), y1 = edge(clip.yMax(), screen.y);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The quads lie wholly outside the area.
bool Outside(std::span<const QuadVertex> quads, const Rect& area) {
    Vector2 lo(INFINITY), hi(-INFINITY);
    for (const QuadVertex& v : quads) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return hi.x <= area.x || lo.x >= area.xMax() || hi.y <= area.y || lo.y >= area.yMax();
}

} // namespace

void UiDrawer::Build(UiSystem& ui, const std::vector<Canvas*>& canvases) {
    const Vector2 screen = ui.screenSize();
    auto atlasState = [&ui] {
        const GlyphAtlas* atlas = ui.glyphAtlasIfMade();
        return atlas ? std::tuple(atlas->Width(), atlas->Height(), atlas->Generation())
                     : std::tuple(0, 0, std::uint64_t{0});
    };
    // Text lays out (and rasterises glyphs) while it is collected. When the atlas grows or is emptied
    // meanwhile, the glyph uvs of labels collected earlier are stale: collect once more, which lays
    // those labels out again against the atlas as it is now.
    for (int pass = 0; pass < 2; ++pass) {
        const auto before = atlasState();
        Collect(canvases, screen);
        if (atlasState() == before) break;
    }
    ui.SyncAtlasTexture();
}

void UiDrawer::Collect(const std::vector<Canvas*>& canvases, Vector2 screen) {
    vertices_.clear();
    batches_.clear();
    for (Canvas* canvas : canvases)
        UiTraversal::Visit(canvas->gameObject(), [&](Graphic& graphic, const GraphicContext& context) {
            Append(graphic, context.alpha, context.clip, screen);
        });
}

void UiDrawer::Append(Graphic& graphic, float alpha, const std::optional<Rect>& clip, Vector2 screen) {
    if (alpha <= 0.0f) return;
    graphic.Refresh();
    std::span<const QuadVertex> quads = graphic.ScreenQuads(alpha);
    if (quads.empty()) return;
    if (clip && (clip->width <= 0 || clip->height <= 0 || Outside(quads, *clip))) return;
    const Texture2D* texture = graphic.mainTexture();
    std::optional<RectInt> pixels;
    if (clip) pixels = PixelClip(*clip, screen);
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != pixels)
        batches_.push_back({texture, pixels, vertices_.size(), 0});
    vertices_.insert(vertices_.end(), quads.begin(), quads.end());
    batches_.back().count += quads.size();
}

void UiDrawer::Submit(Renderer& renderer) const {
    for (const Batch& b : batches_)
        renderer.DrawQuads(b.texture, std::span(vertices_).subspan(b.first, b.count), b.clip);
}

} // namespace engine::detail
