#include "scenes/content/ShapeInflater.h"

#include "engine/base/Log.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace plimmo {

using engine::Vector2;
using engine::Vector3;

namespace {

// Outlines are drawn within [-1, 1]; this many samples a side find their box and area.
constexpr int kProbeSamples = 160;
// Grid points closer than this share of a cell to the edge are moved onto it, so no sliver
// triangles appear where the edge passes near a grid point.
constexpr float kSnapShare = 0.3f;
// The budget is for both halves; the clipped cells along the edge add a few percent.
constexpr float kBudgetUse = 0.85f;

// Where the outline is: the final point q is the outline's point centre + q * scale.
struct Placement {
    Vector2 centre{0.0f};
    float scale = 1.0f;
    Vector2 halfSize{0.0f}; // final units
    float area = 0.0f;      // final units
};

std::optional<Placement> Place(const Outline& outline, float size) {
    const float step = 2.0f / kProbeSamples;
    Vector2 low(INFINITY), high(-INFINITY);
    int inside = 0;
    for (int j = 0; j < kProbeSamples; ++j)
        for (int i = 0; i < kProbeSamples; ++i) {
            const Vector2 p(-1.0f + (i + 0.5f) * step, -1.0f + (j + 0.5f) * step);
            if (!outline.Contains(p)) continue;
            low = glm::min(low, p);
            high = glm::max(high, p);
            ++inside;
        }
    if (inside == 0) return std::nullopt;
    const Vector2 extent = high - low + step;
    Placement placement;
    placement.centre = (low + high) * 0.5f;
    placement.scale = std::max(extent.x, extent.y) / size;
    placement.halfSize = extent * 0.5f / placement.scale;
    placement.area = inside * step * step / (placement.scale * placement.scale);
    return placement;
}

class Builder {
public:
    Builder(const Outline& outline, const Placement& placement, float cell)
        : outline_(outline), placement_(placement), cell_(cell) {}

    void Sample() {
        const Vector2 margin(cell_ * 2.0f);
        origin_ = -placement_.halfSize - margin;
        const Vector2 span = (placement_.halfSize + margin) * 2.0f;
        columns_ = static_cast<int>(std::ceil(span.x / cell_)) + 1;
        rows_ = static_cast<int>(std::ceil(span.y / cell_)) + 1;
        const std::size_t count = static_cast<std::size_t>(columns_) * rows_;
        gridPosition_.resize(count);
        gridDistance_.resize(count);
        gridVertex_.assign(count, -1);
        for (int j = 0; j < rows_; ++j)
            for (int i = 0; i < columns_; ++i) {
                const std::size_t k = Index(i, j);
                gridPosition_[k] = origin_ + Vector2(i, j) * cell_;
                gridDistance_[k] = Distance(gridPosition_[k]);
                if (std::abs(gridDistance_[k]) < kSnapShare * cell_) {
                    gridPosition_[k] = OntoEdge(gridPosition_[k]);
                    gridDistance_[k] = 0.0f;
                }
            }
    }

    // Each cell as two counter-clockwise triangles (seen with x right, y up), clipped to the inside.
    void Clip() {
        for (int j = 0; j + 1 < rows_; ++j)
            for (int i = 0; i + 1 < columns_; ++i) {
                const std::size_t a = Index(i, j), b = Index(i + 1, j), c = Index(i + 1, j + 1),
                                  d = Index(i, j + 1);
                ClipTriangle({a, b, c});
                ClipTriangle({a, c, d});
            }
    }

    const std::vector<Vector2>& flat() const { return flat_; }
    const std::vector<float>& depth() const { return depth_; }
    // Counter-clockwise (x right, y up) triangles of the flat inside.
    const std::vector<std::array<int, 3>>& triangles() const { return triangles_; }

private:
    std::size_t Index(int i, int j) const { return static_cast<std::size_t>(j) * columns_ + i; }

    float Distance(Vector2 q) const {
        return outline_.DistanceAt(placement_.centre + q * placement_.scale) / placement_.scale;
    }

    Vector2 OntoEdge(Vector2 q) const {
        const float e = cell_ * 0.01f;
        const Vector2 gradient(Distance(q + Vector2(e, 0)) - Distance(q - Vector2(e, 0)),
                               Distance(q + Vector2(0, e)) - Distance(q - Vector2(0, e)));
        const float length = glm::length(gradient);
        if (length < 1e-9f) return q;
        return q - gradient / length * Distance(q);
    }

    int GridVertex(std::size_t k) {
        if (gridVertex_[k] < 0) gridVertex_[k] = Add(gridPosition_[k], std::max(0.0f, -gridDistance_[k]));
        return gridVertex_[k];
    }

    int EdgeVertex(std::size_t a, std::size_t b) {
        const std::uint64_t key = static_cast<std::uint64_t>(std::min(a, b)) << 32 | std::max(a, b);
        auto found = edgeVertex_.find(key);
        if (found != edgeVertex_.end()) return found->second;
        const float t = gridDistance_[a] / (gridDistance_[a] - gridDistance_[b]);
        const Vector2 q = OntoEdge(glm::mix(gridPosition_[a], gridPosition_[b], t));
        const int index = Add(q, 0.0f);
        edgeVertex_.emplace(key, index);
        return index;
    }

    int Add(Vector2 q, float depth) {
        flat_.push_back(q);
        depth_.push_back(depth);
        return static_cast<int>(flat_.size()) - 1;
    }

    void ClipTriangle(const std::array<std::size_t, 3>& corners) {
        std::array<int, 6> polygon{};
        int count = 0;
        bool interior = false;
        for (int e = 0; e < 3; ++e) {
            const std::size_t u = corners[e], v = corners[(e + 1) % 3];
            const float du = gridDistance_[u], dv = gridDistance_[v];
            if (du <= 0.0f) polygon[count++] = GridVertex(u);
            interior = interior || du < 0.0f;
            if ((du < 0.0f && dv > 0.0f) || (du > 0.0f && dv < 0.0f)) polygon[count++] = EdgeVertex(u, v);
        }
        // A piece made only of rim points would be a flat fin where front and back meet.
        if (count < 3 || !interior) return;
        for (int k = 1; k + 1 < count; ++k)
            triangles_.push_back({polygon[0], polygon[k], polygon[k + 1]});
    }

    const Outline& outline_;
    const Placement& placement_;
    float cell_;
    Vector2 origin_{0.0f};
    int columns_ = 0, rows_ = 0;
    std::vector<Vector2> gridPosition_;
    std::vector<float> gridDistance_;
    std::vector<int> gridVertex_;
    std::unordered_map<std::uint64_t, int> edgeVertex_;
    std::vector<Vector2> flat_;
    std::vector<float> depth_;
    std::vector<std::array<int, 3>> triangles_;
};

// Height of the surface above the rim at `depth` in from the edge: a quarter circle of radius `rim`
// (so the rim is round), plus a slow dome towards the middle.
float Height(float depth, float half, float rim) {
    const float t = std::min(depth / rim, 1.0f);
    const float curl = std::sqrt(std::max(0.0f, 1.0f - (1.0f - t) * (1.0f - t)));
    const float dome = std::sqrt(std::min(depth / (3.0f * rim), 1.0f));
    return half * (0.82f * curl + 0.18f * dome);
}

// The first points in from the rim lie at uneven depths (wherever the grid happens to fall), and the
// steep curl turns that into ripples along the edge. Blending each height with its neighbours' a few
// times smooths them out; the rim itself stays at 0.
void SmoothHeights(std::vector<float>& height, const std::vector<float>& depth,
                   const std::vector<std::array<int, 3>>& triangles) {
    std::vector<std::vector<int>> neighbours(height.size());
    for (const auto& t : triangles)
        for (int e = 0; e < 3; ++e) {
            neighbours[static_cast<std::size_t>(t[e])].push_back(t[(e + 1) % 3]);
            neighbours[static_cast<std::size_t>(t[(e + 1) % 3])].push_back(t[e]);
        }
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<float> next = height;
        for (std::size_t v = 0; v < height.size(); ++v) {
            if (depth[v] <= 0.0f || neighbours[v].empty()) continue;
            float sum = 0.0f;
            for (int n : neighbours[v])
                sum += height[static_cast<std::size_t>(n)];
            next[v] = 0.5f * height[v] + 0.5f * sum / static_cast<float>(neighbours[v].size());
        }
        height = std::move(next);
    }
}

} // namespace

std::shared_ptr<engine::Mesh> ShapeInflater::Inflate(const Outline& outline, const InflateOptions& options,
                                                     const SurfacePaint& paint) {
    auto mesh = std::make_shared<engine::Mesh>();
    const std::optional<Placement> placement = Place(outline, options.size);
    if (!placement) {
        engine::Log::Error("ShapeInflater: the outline covers nothing within 1 unit of the origin");
        return mesh;
    }
    const float cell =
        std::sqrt(4.0f * placement->area / (kBudgetUse * std::max(options.triangleBudget, 64)));
    Builder builder(outline, *placement, cell);
    builder.Sample();
    builder.Clip();

    const float half = options.thickness * options.size * 0.5f;
    const float rim = options.rimWidth > 0.0f ? options.rimWidth * options.size : half;
    const auto& flat = builder.flat();
    const auto& depth = builder.depth();
    std::vector<float> height(flat.size(), 0.0f);
    for (std::size_t v = 0; v < flat.size(); ++v) {
        if (depth[v] <= 0.0f) continue;
        height[v] = Height(depth[v], half, rim);
        if (options.relief)
            height[v] += half * options.relief(placement->centre + flat[v] * placement->scale) *
                         std::min(depth[v] / rim, 1.0f);
    }
    SmoothHeights(height, depth, builder.triangles());
    std::vector<Vector3> vertices;
    std::vector<int> back(flat.size());
    vertices.reserve(flat.size() * 2);
    for (std::size_t v = 0; v < flat.size(); ++v)
        vertices.emplace_back(flat[v].x, flat[v].y, -height[v]);
    for (std::size_t v = 0; v < flat.size(); ++v) {
        back[v] = static_cast<int>(v);
        if (depth[v] <= 0.0f) continue;
        back[v] = static_cast<int>(vertices.size());
        vertices.emplace_back(flat[v].x, flat[v].y, -vertices[v].z);
    }

    std::vector<int> triangles;
    triangles.reserve(builder.triangles().size() * 6);
    // The flat triangles run counter-clockwise seen from -z; the front half needs them clockwise.
    for (const auto& t : builder.triangles())
        triangles.insert(triangles.end(), {t[0], t[2], t[1]});
    for (const auto& t : builder.triangles())
        triangles.insert(triangles.end(), {back[t[0]], back[t[1]], back[t[2]]});

    std::vector<engine::Color> colors(vertices.size());
    std::vector<engine::Vector2> uv(vertices.size());
    for (std::size_t v = 0; v < flat.size(); ++v) {
        const Vector2 mapped = flat[v] / (placement->halfSize * 2.0f) + 0.5f;
        const Vector2 drawn = placement->centre + flat[v] * placement->scale;
        const float drawnDepth = depth[v] * placement->scale;
        colors[v] = paint({vertices[v], drawn, drawnDepth});
        uv[v] = mapped;
        if (back[v] == static_cast<int>(v)) continue;
        colors[back[v]] = paint({vertices[back[v]], drawn, drawnDepth});
        uv[back[v]] = mapped;
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(colors));
    mesh->RecalculateNormals();
    return mesh;
}

} // namespace plimmo
