#pragma once
// Image: a sprite drawn in the rect, tinted by the colour. Without a sprite it is a plain rectangle of
// the colour. Owned by its object like any Graphic.
//
//   Simple   the sprite stretched over the rect (or fitted inside it with preserveAspect)
//   Sliced   nine pieces: the sprite's border stays its size in canvas units (texture pixels at 100
//            pixels per unit, times pixelsPerUnitMultiplier), the middle stretches; borders shrink
//            together when the rect is smaller than both of them. fillCenter false leaves the middle out.
//   Filled   part of the sprite, fillAmount (0..1) of it: Horizontal from the left or right, Vertical
//            from the bottom or top, Radial360 around the centre from fillOrigin, clockwise or not.
// overrideSprite, when set, is drawn instead of the sprite.

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInput.h"

#include <memory>

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a Radial360 fill starts (Image::fillOrigin).
enum class RadialOrigin { Bottom, Right, Top, Left };

class Image : public Graphic, public LayoutInput {
public:
    Image() = default;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& overrideSprite() const { return override_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    // The sprite drawn: the override when set, else the sprite.
    const std::shared_ptr<Sprite>& activeSprite() const { return override_ ? override_ : sprite_; }

    ImageType type() const { return type_; }
    void SetType(ImageType type);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill);
    float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    // 0..1, clamped.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // For Horizontal and Vertical: 0 = left / bottom, 1 = right / top. For Radial360 a RadialOrigin.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);

    // Layout: no minimum, the sprite's size in canvas units as preferred size (its rect at 100 pixels
    // per unit; 0 without a sprite), no flexible size.
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    // Sets the rect's size to the sprite's.
    void SetNativeSize();

    const Texture2D* mainTexture() const override;

protected:
    void PopulateMesh(std::vector<QuadVertex>& quads) const override;

private:
    // Texture pixels per canvas unit of the active sprite.
    float SpritePixelsPerUnit() const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> override_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    float ppuMultiplier_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
};

} // namespace engine
