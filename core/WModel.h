#pragma once
// WModel: the scene model of the main scene. It refers to the objects of the slime view, holds the
// templates slimes and sprinkles are built from, the background textures, the clips, the avatar and
// finger sprites and the shape groups of the creation wizard's shape step. Almost everything is set by
// the scene; start-up fills the clip lists and the shape groups (LoadAudioData, LoadShapeTemplates).
//
// The look-ups by name compare exactly and write their misses to the engine log directly.

#include "core/AvatarVariances.h"
#include "core/CategoryClass.h"
#include "core/PlimmoModel.h"
#include "core/ShapeTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Texture2D;
class Material;
class Sprite;
class ParticleHandleComponent;
} // namespace engine

namespace plimmo {

class MultiFingerDistance;
class ControlDeformers;
class TutorialThing;

class WModel : public PlimmoModel {
public:
    engine::Ref<engine::GameObject> ViewObject;
    std::vector<engine::Ref<engine::ParticleHandleComponent>> FingerHandler;
    engine::Ref<engine::GameObject> FullScreenPlimmo; // unused
    float music_volume_max = 0.5f;
    engine::Ref<engine::GameObject> ShapeBackground;
    bool UseAcceleration = false;
    bool MustReturn = false; // toggled by "Plimmo.Return"; nothing reads it
    engine::Ref<MultiFingerDistance> CurrentPlimmoHandler;
    engine::Ref<ControlDeformers> ControlLiquid;
    std::vector<std::shared_ptr<engine::Texture2D>> BackgroundTextures;
    std::vector<engine::AudioClipPtr> MusicClips;
    std::vector<engine::AudioClipPtr> SfxClips;
    std::vector<ShapeTemplate> ShapesArray;
    std::vector<engine::Template> SprinklesArray;
    std::vector<CategoryClass> AllCategories;
    CategoryClass SportsBalls_S, Fruits_S, Bread_S, Shapes_S, Christmas_S, MagicPlimmo_S, Planets_S, Desserts_S,
        Slimy_S, Liquid_S, Flowy_S, PokeMe_S;
    engine::Ref<engine::GameObject> SpecialClay;
    bool Grab = false; // one-shot request for a preview shot, cleared by the camera that takes it
    std::shared_ptr<engine::Texture2D> OriginalImage;
    engine::Ref<TutorialThing> Tutorial; // unused
    std::shared_ptr<engine::Material> OriginalMaterial;
    std::vector<std::shared_ptr<engine::Material>> RandomMats; // unused
    engine::Template BubbleMaker;
    engine::Ref<engine::GameObject> BoundTL, BoundBr;
    engine::Ref<engine::GameObject> fingerspecial; // unused
    std::vector<std::shared_ptr<engine::Sprite>> ProfileSprites;
    std::vector<std::shared_ptr<engine::Sprite>> fingerSprites;
    std::vector<AvatarVariances> avatarSprites;

    // The twelve shape groups made afresh from ShapesArray, then AllCategories with nine of them.
    void LoadShapeTemplates();
    // Does nothing: the sprinkle templates are set on the scene.
    void LoadSprinkleTemplates() {}
    // Every clip of the resource folders "Music" and "Sfx", ordered by name.
    void LoadAudioData();

    engine::AudioClipPtr GetSoundByName(const std::string& ClipName) const;
    // The first template of that name, with its position in `index` (out); -1 and none when absent.
    const ShapeTemplate* GetShapeByName(const std::string& ShapeName, int& index) const;
    // A uniformly drawn template that is not clay; none when every template is clay (or none exists).
    const ShapeTemplate* GetShapeRandomly() const;
    std::shared_ptr<engine::Texture2D> GetBackgroundByName(const std::string& backGroundName) const;
    engine::Template GetSprinkleByName(const std::string& Sprinkle) const;

};

} // namespace plimmo
