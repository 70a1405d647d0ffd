#pragma once
// Builds the draw lists of the canvases and hands them to the renderer: one DrawQuads per run of
// graphics that share a texture and a clip rect, in drawing order. Owned by the UiSystem; the vertex
// buffer is kept between frames so an unchanged UI allocates nothing.

#include "engine/render/DrawData.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"

#include <optional>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class UiSystem;

namespace detail {

class UiDrawer {
public:
    // Builds the lists of the canvases (in the order given), refreshing each graphic's geometry.
    void Build(UiSystem& ui, const std::vector<Canvas*>& canvases);
    void Submit(Renderer& renderer) const;

    int quadCount() const { return static_cast<int>(vertices_.size() / 4); }
    int batchCount() const { return static_cast<int>(batches_.size()); }

private:
    struct Batch {
        const Texture2D* texture = nullptr;
        std::optional<RectInt> clip;
        size_t first = 0;
        size_t count = 0;
    };

    void Collect(const std::vector<Canvas*>& canvases, Vector2 screen);
    void Append(Graphic& graphic, float alpha, const std::optional<Rect>& clip, Vector2 screen);

    std::vector<QuadVertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace detail
} // namespace engine
