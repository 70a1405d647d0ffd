/*
 * Turns a sprite, or a plain colour when there is none, into quads in the rect's space. The
 * setters store a changed value and mark the mesh dirty; PopulateMesh later picks one of the
 * shapes: nine slices, a single quad, a quad cut along one axis, or a radial fan of convex pieces.
 * Positions and texture coordinates are always cut by matching amounts, so a partial fill uncovers
 * the picture instead of squeezing it. SpritePixelsPerUnit converts texture pixels to canvas units
 * for both the preferred size and the slice borders.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/QuadBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Sprites are authored at this many texture pixels per canvas unit.
constexpr float kReferencePixelsPerUnit = 100.0f;

// Two opposite corners, used for areas in the rect's space and for texture coordinates alike.
struct Area {
    Vector2 min, max;
};

// Without a sprite the full 0 to 1 range is used. UvRect holds the minimum corner in x and y and
// the maximum in z and w.
Area OuterUv(const Sprite* sprite) {
    if (!sprite) return {{0, 0}, {1, 1}};
    const Vector4 uv = sprite->UvRect();
    return {{uv.x, uv.y}, {uv.z, uv.w}};
}

// Largest area with the sprite's proportions inside r; the pivot decides how the spare room is
// split. A 200 by 100 sprite in a 100 by 100 rect gets height 50, and with pivot 0.5 it starts 25
// above the bottom. If either has an empty side, r is returned unchanged, which avoids dividing by
// zero.
Area Fitted(const Rect& r, const Sprite& sprite, Vector2 pivot) {
    Area a{{r.x, r.y}, {r.xMax(), r.yMax()}};
    const Rect& s = sprite.rect();
    if (s.width <= 0 || s.height <= 0 || r.width <= 0 || r.height <= 0) return a;
    const float spriteRatio = s.width / s.height;
    if (spriteRatio > r.width / r.height) {
        const float h = r.width / spriteRatio;
        a.min.y = r.y + (r.height - h) * pivot.y;
        a.max.y = a.min.y + h;
    } else {
        const float w = r.height * spriteRatio;
        a.min.x = r.x + (r.width - w) * pivot.x;
        a.max.x = a.min.x + w;
    }
    return a;
}

// The point where a ray from the centre of the square [-1, 1]^2 at `degrees` (counter-clockwise from +x)
// leaves it.
Vector2 SquareEdge(float degrees) {
    const float rad = glm::radians(degrees);
    const Vector2 d(std::cos(rad), std::sin(rad));
    // Scaling by the larger component puts that one at 1 or -1, on the border: 45 degrees gives
    // the corner (1, 1). A unit vector has no zero maximum, so the division is sound.
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

// Adds the part of the area between two angles as one polygon from the centre. Both angles must
// lie in the same quadrant, as just one corner of the square can be included.
void AddRadialPiece(std::vector<QuadVertex>& quads, const Area& area, const Area& uv, float from, float to,
                    Color32 color) {
    const int quadrant = static_cast<int>(std::floor(from / 90.0f));
    const float diagonal = quadrant * 90.0f + 45.0f;
    Vector2 square[4] = {{0, 0}, SquareEdge(from), SquareEdge(to), SquareEdge(to)};
    // The corner becomes a point of its own when the piece spans it: 0 to 90 degrees gives centre,
    // (1, 0), (1, 1), (0, 1). Otherwise the last two points coincide and the polygon is a
    // triangle.
    if (diagonal > from && diagonal < to) square[2] = SquareEdge(diagonal);
    Vector2 points[4], uvs[4];
    for (int i = 0; i < 4; ++i) {
        // Maps -1..1 to 0..1. The same fraction is used for position and texture, so the picture
        // stays in place as the fill changes.
        const Vector2 t = (square[i] + Vector2(1.0f)) * 0.5f;
        points[i] = area.min + (area.max - area.min) * t;
        uvs[i] = uv.min + (uv.max - uv.min) * t;
    }
    detail::AddPolygon(quads, points, uvs, color);
}

void AddRadial(std::vector<QuadVertex>& quads, const Area& area, const Area& uv, float amount, int origin,
               bool clockwise, Color32 color) {
    static constexpr float kStart[] = {270.0f, 0.0f, 90.0f, 180.0f}; // Bottom, Right, Top, Left
    // SetFillOrigin stores any number, so the index is limited here before the table is read.
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = 360.0f * amount;
    // A clockwise fill is walked counter-clockwise from its far end. From the top with amount 0.5,
    // start 90 less sweep 180 is -90, which becomes 270, and the pieces are 270 to 360 and 360 to
    // 450.
    float from = clockwise ? start - sweep : start;
    if (from < 0) from += 360.0f;
    const float end = from + sweep;
    // Pieces of at most one quadrant each, so every piece is one convex polygon.
    while (from < end - 1e-4f) {
        // The small offset makes an angle just short of a quadrant boundary count as being on it,
        // so no sliver is added before the next piece.
        const float boundary = (std::floor(from / 90.0f + 1e-5f) + 1.0f) * 90.0f;
        const float to = std::min(boundary, end);
        AddRadialPiece(quads, area, uv, from, to, color);
        from = to;
    }
}

} // namespace

// Compares pointers, so setting the same sprite again does not rebuild the mesh even if its
// contents have changed.
void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == override_) return;
    override_ = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetType(ImageType type) {
    if (type == type_) return;
    type_ = type;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    if (preserve == preserveAspect_) return;
    preserveAspect_ = preserve;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool fill) {
    if (fill == fillCenter_) return;
    fillCenter_ = fill;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // Limited before the comparison, so repeated values that are too small cause no rebuild. The
    // lower bound also keeps this factor from making the divisor in the size calculations zero.
    multiplier = std::max(0.01f, multiplier);
    if (multiplier == ppuMultiplier_) return;
    ppuMultiplier_ = multiplier;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (method == fillMethod_) return;
    fillMethod_ = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so 1.5 on a full image changes nothing. The fill code relies
    // on the 0 to 1 range.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (origin == fillOrigin_) return;
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    if (clockwise == fillClockwise_) return;
    fillClockwise_ = clockwise;
    SetVerticesDirty();
}

// Texture pixels per canvas unit. A sprite with 200 pixels per unit and a multiplier of 1 gives 2,
// so 64 pixels become 32 units.
float Image::SpritePixelsPerUnit() const {
    const Sprite* sprite = activeSprite().get();
    const float ppu = sprite ? sprite->pixelsPerUnit() : kReferencePixelsPerUnit;
    return ppu / kReferencePixelsPerUnit * ppuMultiplier_;
}

float Image::preferredWidth() const {
    const Sprite* sprite = activeSprite().get();
    return sprite ? sprite->rect().width / SpritePixelsPerUnit() : 0.0f;
}

float Image::preferredHeight() const {
    const Sprite* sprite = activeSprite().get();
    return sprite ? sprite->rect().height / SpritePixelsPerUnit() : 0.0f;
}

void Image::SetNativeSize() {
    // Without a sprite both preferred sizes are 0 and the rect would collapse, so it is left
    // alone. No dirty mark is needed below, because ScreenQuads notices a changed size.
    if (!activeSprite()) return;
    RectTransform& rect = rectTransform();
    rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, preferredWidth());
    rect.SetSizeWithCurrentAnchors(RectAxis::Vertical, preferredHeight());
}

const Texture2D* Image::mainTexture() const {
    const Sprite* sprite = activeSprite().get();
    return sprite ? sprite->texture().get() : nullptr;
}

// Appends to quads and relies on the caller to have emptied it.
void Image::PopulateMesh(std::vector<QuadVertex>& quads) const {
    const Rect r = rectTransform().rect();
    const Sprite* sprite = activeSprite().get();
    const Color32 color = Color32::From(DrawColor());
    const Area uv = OuterUv(sprite);
    // A sliced image whose sprite is missing or has no border is drawn as a single quad further
    // down.
    const bool sliced = type_ == ImageType::Sliced && sprite && !sprite->border().Empty();
    if (sliced) {
        // Border widths in canvas units, shrunk together when the rect is smaller than both.
        const SpriteBorder& b = sprite->border();
        const float ppu = SpritePixelsPerUnit();
        Vector2 lo(b.left / ppu, b.bottom / ppu), hi(b.right / ppu, b.top / ppu);
        for (int axis = 0; axis < 2; ++axis) {
            const float both = lo[axis] + hi[axis];
            const float room = axis == 0 ? r.width : r.height;
            // Borders of 30 and 10 in a room of 20 are both halved, to 15 and 5, which leaves
            // nothing for the middle.
            if (both > room && both > 0) {
                lo[axis] *= room / both;
                hi[axis] *= room / both;
            }
        }
        const Texture2D* texture = sprite->texture().get();
        // Border widths are in texture pixels and are divided by the texture's size to get
        // coordinates. The sprite's own size is used when there is no texture or its width is 0.
        const Vector2 texSize = texture && texture->width() > 0
                                    ? Vector2(texture->width(), texture->height())
                                    : Vector2(sprite->rect().width, sprite->rect().height);
        const float xs[4] = {r.x, r.x + lo.x, r.xMax() - hi.x, r.xMax()};
        const float ys[4] = {r.y, r.y + lo.y, r.yMax() - hi.y, r.yMax()};
        // The texture borders are not shrunk with the rect's, so a squeezed corner still shows its
        // whole piece of the sprite.
        const float us[4] = {uv.min.x, uv.min.x + b.left / texSize.x, uv.max.x - b.right / texSize.x,
                             uv.max.x};
        const float vs[4] = {uv.min.y, uv.min.y + b.bottom / texSize.y, uv.max.y - b.top / texSize.y,
                             uv.max.y};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                if (x == 1 && y == 1 && !fillCenter_) continue;
                // Slices without width or height are left out, such as a missing border or a
                // middle that was squeezed away.
                if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
                detail::AddQuad(quads, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]},
                                {us[x + 1], vs[y + 1]}, color);
            }
        return;
    }

    Area area{{r.x, r.y}, {r.xMax(), r.yMax()}};
    // Reached after the sliced case has returned, so keeping the aspect has no effect on slices.
    if (preserveAspect_ && sprite) area = Fitted(r, *sprite, rectTransform().pivot());
    if (type_ != ImageType::Filled) {
        detail::AddQuad(quads, area.min, area.max, uv.min, uv.max, color);
        return;
    }
    // An empty fill adds no quads at all.
    if (fillAmount_ <= 0.0f) return;
    if (fillMethod_ == FillMethod::Radial360) {
        AddRadial(quads, area, uv, fillAmount_, fillOrigin_, fillClockwise_, color);
        return;
    }
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    Area cut = area, cutUv = uv;
    // Origin 0 keeps the left or bottom end and other values keep the right or top end. With a
    // width of 200, amount 0.25 and origin 1, the last 50 units remain, showing the last quarter
    // of the texture range.
    if (fillOrigin_ == 0) {
        cut.max[axis] = area.min[axis] + (area.max[axis] - area.min[axis]) * fillAmount_;
        cutUv.max[axis] = uv.min[axis] + (uv.max[axis] - uv.min[axis]) * fillAmount_;
    } else {
        cut.min[axis] = area.max[axis] - (area.max[axis] - area.min[axis]) * fillAmount_;
        cutUv.min[axis] = uv.max[axis] - (uv.max[axis] - uv.min[axis]) * fillAmount_;
    }
    detail::AddQuad(quads, cut.min, cut.max, cutUv.min, cutUv.max, color);
}

} // namespace engine
