// Building, destroying and decorating the shown slime: the soft body or clay instance, the finger
// handles bound to it, the background plane, the bubble cycles and the gallery picture.

#include "play/PlimmoController.h"

#include "core/PlimmoApp.h"
#include "core/RModel.h"
#include "core/WModel.h"
#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/GalleryPicker.h"
#include "engine/softbody/ParticleActor.h"
#include "engine/softbody/ParticleHandleComponent.h"
#include "play/CategoryIdentifier.h"
#include "play/MultiFingerDistance.h"
#include "play/MultipleHandlerinput.h"
#include "play/PlayUIRoot.h"
#include "play/SprinkleSystem.h"
#include "play/detail/PictureFile.h"
#include "play/detail/SceneLookup.h"
#include "play/sculpt.h"
#include "play/sculptmagic.h"

#include <algorithm>
#include <array>
#include <optional>

namespace plimmo {

namespace {

using SlimeType = MultiFingerDistance::SlimeType;

// The spelling "Shape" is also the one ApplyRecordToSoftBody compares a record's Type with; any
// other text there counts as FullScreen.
const char* TypeName(SlimeType type) {
    return type == SlimeType::Shape ? "Shape" : "FullScreen";
}

// Where "Plimmo.Reset" parks the finger handles: far off the slime, so nothing is in their reach.
const engine::Vector3 kParkedFinger{-150.0f, 0.0f, 0.0f};

// Parallel arrays: entry i of each describes the same sprinkle kind, so they are filled together
// and handed over together.
struct SprinkleArrays {
    std::vector<engine::Template> templates;
    std::vector<bool> multi;
    std::vector<engine::Color> colors;
};

// The record's sprinkle kinds as the three arrays the slime components take; none when it has none.
std::optional<SprinkleArrays> SprinklesOf(const PlimmoJson& record, const WModel& scene) {
    // With nullopt the callers leave the component's own sprinkle arrays untouched, which differs
    // from handing over three empty ones.
    if (!record.Sprinkle || record.Sprinkle->PerSprinkle.empty()) return std::nullopt;
    SprinkleArrays arrays;
    for (const SingleSprinkle& kind : record.Sprinkle->PerSprinkle) {
        // The entry is kept even when empty, so that colours and flags stay in line: of three
        // kinds with the second unknown, the third still sits at index 2 in all arrays.
        arrays.templates.push_back(scene.GetSprinkleByName(kind.Type)); // empty when no template has the name
        arrays.multi.push_back(kind.MultiColors);
        arrays.colors.push_back(kind.SprinkleColor);
    }
    return arrays;
}

// The template of that name is a soft body: only then does it have a slime type to give a record.
bool NamesSoftBody(const WModel& scene, const std::string& shapeName) {
    // The first template with the name decides, and a name that matches none counts as not soft,
    // so the data model's type is then left as it is.
    for (const ShapeTemplate& shape : scene.ShapesArray)
        if (shape.name() == shapeName) return !CategoryIdentifier::IsClayCategory(shape.Category);
    return false;
}

// Clearing lets go of the particles held now, disabling keeps the handle off until a finger
// switches it on again. ResetFingers does only the clearing.
void ReleaseFinger(engine::ParticleHandleComponent& handle) {
    handle.Clear();
    handle.SetEnabled(false);
}

} // namespace

// ---- look-ups

RModel* PlimmoController::Data(std::string_view path) {
    // A missing app root and a missing model end the same way: one log line naming the path, then
    // null, which the caller must check. Scene works alike.
    if (RModel* model = app() ? app()->GetModel<RModel>() : nullptr) return model;
    engine::Log::Error(std::string(path) + ": no data model (RModel) on the app root; path ended");
    return nullptr;
}

WModel* PlimmoController::Scene(std::string_view path) {
    if (WModel* model = app() ? app()->GetModel<WModel>() : nullptr) return model;
    engine::Log::Error(std::string(path) + ": no scene model (WModel) on the app root; path ended");
    return nullptr;
}

// The service is looked up at each call, so a Random registered with the world later takes over
// from the controller's own generator.
engine::Random& PlimmoController::Dice() {
    engine::Random* random = world().Service<engine::Random>();
    return random ? *random : ownRandom_;
}

int PlimmoController::RandomTwo() {
    return Dice().Range(0, 3);
}

// The slime's own renderer wins over those of its children. The result may be null, so callers
// test it before touching a material.
engine::MeshRenderer* PlimmoController::RendererOf(engine::GameObject& slime) {
    if (auto* own = slime.GetComponent<engine::MeshRenderer>()) return own;
    return slime.GetComponentInChildren<engine::MeshRenderer>(true);
}

// ---- destroying

void PlimmoController::DestroyCurrentPlimmo() {
    // Without a scene model there is no way to reach the slime or its handles, so nothing at all
    // is destroyed.
    WModel* scene = Scene("destroying the slime");
    if (!scene) return;
    // Cleared too: a finger still down when its slime goes must not pin the next slime's particles.
    for (const auto& handle : scene->FingerHandler) {
        if (!handle) continue;
        // The handle is released while its object is still active, and all handles are let go
        // before the slime they hold is destroyed below.
        ReleaseFinger(*handle);
        handle->gameObject().SetActive(false);
    }
    // Both references read as absent from here on, not only once the frame ends.
    if (scene->CurrentPlimmoHandler) scene->CurrentPlimmoHandler->gameObject().Destroy();
    scene->CurrentPlimmoHandler.Reset();
    if (scene->SpecialClay) scene->SpecialClay->Destroy();
    scene->SpecialClay.Reset();
    // The closed slime's look goes with it, so its texture is released.
    scene->OriginalMaterial.reset();
    scene->OriginalImage.reset();
}

// ---- building

void PlimmoController::CreatePlimmoShape(const ShapeTemplate* ShapeObject, float index,
                                         const PlimmoJson* Parameters) {
    (void)index;
    // Runs before the template is checked, so a null or empty template, or a failed instantiation,
    // leaves the scene without a slime rather than with the old one.
    DestroyCurrentPlimmo();
    WModel* scene = Scene("building a slime");
    if (!scene) return;
    // Two cases in one test: no shape was passed, or the shape passed reads as empty.
    if (!ShapeObject || !*ShapeObject) {
        engine::Log::Error("CreatePlimmoShape: no shape template; no slime is shown");
        return;
    }
    engine::GameObject* slime = world().Instantiate(ShapeObject->prefab);
    if (!slime) return;
    tempObject = slime;

    engine::MeshRenderer* renderer = RendererOf(*slime);
    // Read here, before a record can recolour the slime further down. A slime without a renderer
    // leaves both the material and the image null.
    scene->OriginalMaterial = renderer ? renderer->sharedMaterial() : nullptr;
    scene->OriginalImage = scene->OriginalMaterial ? scene->OriginalMaterial->mainTexture() : nullptr;

    auto* identity = slime->GetComponent<CategoryIdentifier>();
    if (!identity)
        engine::Log::Warning("CreatePlimmoShape: \"" + slime->name() +
                             "\" has no CategoryIdentifier; its category is " + "taken from the shape table");
    // The instance's own category wins over the shape table's; the table only fills in when the
    // component is absent. This one value picks the bubbles, the clay or soft-body branch and the
    // background.
    const std::string category = identity ? identity->Category : ShapeObject->Category;
    // "ResetMat" puts back the template's own material when the template names no other.
    if (identity && !identity->OriginalMaterial) identity->OriginalMaterial = scene->OriginalMaterial;

    // Only a catalogue slime changes the bubbles. One built from a record leaves the running
    // cycles as they are, whatever its category.
    if (!Parameters) UpdateBubblesFor(category);
    if (scene->ViewObject)
        slime->SetParent(scene->ViewObject.get());
    else
        engine::Log::Warning("CreatePlimmoShape: no ViewObject; the slime stays at the top of the scene");

    // Clay gets its ExtraData, which names the kind of sculptor to look for. Without an identity
    // it is empty, and then no recipe is pushed.
    if (CategoryIdentifier::IsClayCategory(category))
        BuildClay(*slime, identity ? identity->ExtraData : std::string(), Parameters);
    else
        BuildSoftBody(*slime, category, Parameters);
    HideMultiplayerPage();
}

// "Liquid" restarts the bubbles and the five listed categories end them; for any other category
// the cycles go on unchanged.
void PlimmoController::UpdateBubblesFor(const std::string& category) {
    static constexpr std::array<std::string_view, 5> kStillCategories = {"Slimy", "Flowy", "PokeMe",
                                                                         "MagicPlimmo", "Shapes"};
    if (category == "Liquid") {
        // Stopping first keeps it at one cycle: two liquid slimes in a row would otherwise leave
        // two cycles running and twice the bubbles.
        StopBubblers();
        CreateBubbles();
    } else if (std::find(kStillCategories.begin(), kStillCategories.end(), category) !=
               kStillCategories.end()) {
        StopBubblers();
    }
}

void PlimmoController::BuildSoftBody(engine::GameObject& slime, const std::string& category,
                                     const PlimmoJson* record) {
    // The dereferences rely on CreatePlimmoShape, which has already found the app root and the
    // scene model. The same holds for BindFingers, BuildClay and the two methods that apply a
    // record.
    WModel& scene = *app()->GetModel<WModel>();
    auto* body = slime.GetComponentInChildren<MultiFingerDistance>(true);
    scene.CurrentPlimmoHandler = body;
    if (!body) {
        engine::Log::Error("CreatePlimmoShape: \"" + slime.name() +
                           "\" has no MultiFingerDistance; it is shown still");
        ShowHideBackground(false);
        return;
    }
    // Kept aside because ApplyRecordToSoftBody may overwrite ThisSlimeType. The background plane
    // and the type given to the data model follow the template's type, not the record's.
    const SlimeType madeAs = body->ThisSlimeType;
    if (madeAs == SlimeType::Shape) {
        ShowHideBackground(true);
        // A null name means the category has no pattern of its own, and the plane keeps the
        // texture it last had.
        if (const char* texture = BackgroundTextureFor(category, RandomTwo())) SetBackTexture(texture);
    } else {
        if (RModel* model = app()->GetModel<RModel>()) model->SetType(TypeName(SlimeType::FullScreen));
        ShowHideBackground(false);
    }
    BindFingers(*body);
    // The order matters from here: solver settings are taken first, then the record's recipe and
    // sprinkles are pushed, and InitializePlimmo runs last, when all of them are in place.
    body->TakeSolverSettings();
    if (record) {
        // The name tested is the one in the record, not that of the template just built. A record
        // naming clay or an unknown shape does not change the model's type.
        if (RModel* model = app()->GetModel<RModel>(); model && NamesSoftBody(scene, record->ShapeName))
            model->SetType(TypeName(madeAs));
        // Comes after the random background above, so that for a record of type "Shape" the
        // record's own background replaces the drawn one.
        ApplyRecordToSoftBody(*body, *record);
    }
    body->InitializePlimmo();
}

void PlimmoController::BindFingers(MultiFingerDistance& slime) {
    WModel& scene = *app()->GetModel<WModel>();
    // Looked up on the object that carries MultiFingerDistance, which may be a child of the
    // slime's root. Without an actor there, the handles are bound to null.
    auto* actor = slime.gameObject().GetComponent<engine::ParticleActor>();
    for (const auto& handle : scene.FingerHandler) {
        if (!handle) continue;
        // Actor and anchor are set while the finger is still inactive from DestroyCurrentPlimmo,
        // so it never wakes up bound to the slime that is gone. Activating the object does not
        // enable the handle component, which ReleaseFinger switched off.
        handle->SetActor(actor);
        if (auto* finger = handle->gameObject().GetComponent<MultipleHandlerinput>())
            finger->AnchorScript = &slime;
        handle->gameObject().SetActive(true);
    }
}

void PlimmoController::ApplyRecordToSoftBody(MultiFingerDistance& slime, const PlimmoJson& record) {
    if (engine::MeshRenderer* renderer = RendererOf(slime.gameObject()))
        renderer->material()->SetColor(record.PlimmoColor);
    // The comparison is exact and case-sensitive. Only a shape slime takes the record's
    // background; for a full-screen one the record's Background is ignored.
    if (record.Type == "Shape") {
        slime.ThisSlimeType = SlimeType::Shape;
        SetBackTexture(record.Background);
    } else {
        slime.ThisSlimeType = SlimeType::FullScreen;
    }
    slime.PushGlueParameters(record.Glue);
    slime.PushWaterParameters(record.Water);
    slime.PushBoraxParameters(record.Borax);
    // The arrays are only stored here, ahead of InitializePlimmo; the clay variant has to call
    // MakeSprinkle itself. Moving out of the optional is fine because it is a local that ends with
    // this block.
    if (auto sprinkles = SprinklesOf(record, *app()->GetModel<WModel>())) {
        slime.SprinkleTemplates = std::move(sprinkles->templates);
        slime.MultiCol_Arr = std::move(sprinkles->multi);
        slime.SprinkleColor_Arr = std::move(sprinkles->colors);
    }
}

void PlimmoController::BuildClay(engine::GameObject& slime, const std::string& extraData,
                                 const PlimmoJson* record) {
    WModel& scene = *app()->GetModel<WModel>();
    scene.SpecialClay = &slime;
    ShowHideBackground(false);
    if (record) ApplyRecordToClay(slime, extraData, *record);
    ShowHideBackground(false);
}

void PlimmoController::ApplyRecordToClay(engine::GameObject& slime, const std::string& extraData,
                                         const PlimmoJson& record) {
    if (engine::MeshRenderer* renderer = RendererOf(slime))
        renderer->material()->SetColor(record.PlimmoColor);
    if (auto sprinkles = SprinklesOf(record, *app()->GetModel<WModel>())) {
        if (auto* system = slime.GetComponentInChildren<SprinkleSystem>(true)) {
            system->SprinkleTemplates = std::move(sprinkles->templates);
            system->MultiCol_Arr = std::move(sprinkles->multi);
            system->SprinkleColor_Arr = std::move(sprinkles->colors);
            // Must follow the three assignments, so that it works from the record's sprinkles and
            // not from those the template came with.
            system->MakeSprinkle();
        } else {
            engine::Log::Warning("CreatePlimmoShape: \"" + slime.name() +
                                 "\" has no SprinkleSystem; its sprinkles are skipped");
        }
    }
    // A generic lambda, because sculpt and sculptmagic are handled as separate types that share
    // only the names of these three calls. A missing sculptor costs a log line, while colour and
    // sprinkles set before it stay.
    auto push = [&](auto* sculptor, const char* what) {
        if (!sculptor) {
            engine::Log::Warning("CreatePlimmoShape: \"" + slime.name() + "\" has no " + what +
                                 "; its recipe is skipped");
            return;
        }
        sculptor->PushGlueParameters(record.Glue);
        sculptor->PushWaterParameters(record.Water);
        sculptor->PushBoraxParameters(record.Borax);
    };
    // Any other ExtraData, the empty one included, skips the recipe without a log line.
    if (extraData == "regular")
        push(slime.GetComponentInChildren<sculpt>(true), "sculpt");
    else if (extraData == "magic")
        push(slime.GetComponentInChildren<sculptmagic>(true), "sculptmagic");
}

void PlimmoController::HideMultiplayerPage() {
    auto* root = detail::FindInScene<PlayUIRoot>(world(), "UI root", "hiding the multiplayer page");
    engine::GameObject* page = root ? root->MultiplayerPage() : nullptr;
    // Only the first child is switched off; the page object keeps its own active state. A page
    // without children is left alone, which also guards GetChild(0).
    if (page && page->childCount() > 0) page->GetChild(0).SetActive(false);
}

// ---- resetting

void PlimmoController::ResetFingers(WModel& scene) {
    // Unlike DestroyCurrentPlimmo, this leaves the finger objects active and their handles as
    // enabled as they were, since the slime stays and the fingers remain bound to it.
    for (const auto& handle : scene.FingerHandler) {
        if (!handle) continue;
        handle->gameObject().transform().SetPosition(kParkedFinger);
        handle->Clear();
    }
}

void PlimmoController::ResetClay(engine::GameObject& clay) {
    auto* identity = clay.GetComponent<CategoryIdentifier>();
    // Clay without an identity reads as an empty kind and, like any kind other than "magic" and
    // "regular", is left unreset with no log line.
    const std::string extra = identity ? identity->ExtraData : std::string();
    if (extra == "magic") {
        if (auto* magic = clay.GetComponentInChildren<sculptmagic>(true))
            magic->ResetMesh();
        else
            engine::Log::Warning("Plimmo.Reset: \"" + clay.name() + "\" has no sculptmagic; skipped");
    } else if (extra == "regular") {
        if (auto* regular = clay.GetComponentInChildren<sculpt>(true))
            regular->ResetMesh();
        else
            engine::Log::Warning("Plimmo.Reset: \"" + clay.name() + "\" has no sculpt; skipped");
    }
}

// ---- background

void PlimmoController::ShowHideBackground(bool Show) {
    WModel* scene = Scene("the background");
    // A scene without a background plane is accepted silently, as builds call this whether or not
    // they need the plane.
    if (scene && scene->ShapeBackground) scene->ShapeBackground->SetActive(Show);
}

void PlimmoController::SetBackTexture(const std::string& TextureName) {
    WModel* scene = Scene("the background texture");
    if (!scene || scene->BackgroundTextures.empty()) return;
    // The fallback is set before the search, so an unknown name shows the first texture. When
    // several share the name, the first match wins, and null entries are passed over.
    std::shared_ptr<engine::Texture2D> texture = scene->BackgroundTextures.front();
    for (const auto& candidate : scene->BackgroundTextures)
        if (candidate && candidate->name() == TextureName) {
            texture = candidate;
            break;
        }
    engine::MeshRenderer* plane = scene->ShapeBackground ? RendererOf(*scene->ShapeBackground) : nullptr;
    if (plane)
        plane->material()->SetMainTexture(texture);
    else
        engine::Log::Warning("SetBackTexture: no background plane with a renderer; skipped");
}

const char* PlimmoController::BackgroundTextureFor(std::string_view category, int r) {
    // Makes "Slimyx" and "Slimy" share one row. Exactly one trailing lower-case x is dropped, and
    // the parameter is a view, so the caller's text is not changed.
    if (category.ends_with('x')) category.remove_suffix(1);
    // With r drawn evenly from 0 to 2, a two-way row is not even: the texture tied to a single
    // value comes up one time in three, the other two in three. Only the SportsBalls row gives
    // each value its own texture.
    if (category == "Desserts") return r == 0 ? "DessertsPattern1" : "DessefrtsPattern2";
    if (category == "Slimy") return r == 1 ? "SeamlessLeather" : "marble";
    if (category == "Christmas") return r == 0 ? "ChristmasPattern" : "ChristmasPattern2";
    if (category == "Shapes") return r == 0 ? "ShapesPattern1" : "ShapesPattern2";
    if (category == "Bread") return r == 0 ? "BreadPattern1" : "BreadPattern2";
    if (category == "Planets") return r == 0 ? "PlanetsPattern1" : "PlanetPattern2";
    if (category == "Fruits") return r == 2 ? "FruitsPattern2" : "FruitPattern1";
    if (category == "SportsBalls") return r == 0 ? "grass" : r == 1 ? "SeamlessConcrete" : "SportsPattern2";
    return nullptr;
}

// ---- bubbles

void PlimmoController::CreateBubbles() {
    // Pruning happens only when a cycle is added, so the list can hold ended handles in between;
    // RunningBubbleCycles therefore counts those still running instead of taking the size.
    std::erase_if(bubbleRoutines_, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
    lastBubbleRoutine_ = StartRoutine(BubbleCycle());
    // A routine that is not running straight after its start is not kept, as there would be
    // nothing to stop later.
    if (lastBubbleRoutine_.IsRunning()) bubbleRoutines_.push_back(lastBubbleRoutine_);
}

// One routine for the whole endless cycle, so the list holds one handle per cycle, not one per turn.
engine::Routine PlimmoController::BubbleCycle() {
    for (;;) {
        co_await engine::WaitSeconds{kBubbleLead};
        // Each wait follows its bubble, so bubbles come at 0.1, 0.2, 0.4, 0.55 s and so on. The
        // last wait and the next lead add up: 0.3 + 0.1 = 0.4 s between the ninth bubble and the
        // next turn's first.
        for (float wait : kBubbleWaits) {
            GenerateBBmaker();
            co_await engine::WaitSeconds{wait};
        }
    }
}

// Stopping comes before clearing because the handles in the list are what the cycles are stopped
// through.
void PlimmoController::StopBubblers() {
    for (engine::RoutineHandle& routine : bubbleRoutines_)
        routine.Stop();
    bubbleRoutines_.clear();
}

int PlimmoController::RunningBubbleCycles() const {
    return static_cast<int>(std::count_if(bubbleRoutines_.begin(), bubbleRoutines_.end(),
                                          [](const engine::RoutineHandle& h) { return h.IsRunning(); }));
}

void PlimmoController::GenerateBBmaker() {
    WModel* scene = Scene("a bubble");
    if (!scene) return;
    // Checked for each bubble, so a cycle keeps running while something is absent, logs one line
    // per turn, and makes bubbles again once all three are set.
    if (!scene->BubbleMaker || !scene->BoundTL || !scene->BoundBr) {
        engine::Log::Warning("GenerateBBmaker: no bubble template or bounds; no bubble");
        return;
    }
    const engine::Vector3 topLeft = scene->BoundTL->transform().position();
    const engine::Vector3 bottomRight = scene->BoundBr->transform().position();
    engine::Random& dice = Dice();
    const float x = dice.Range(topLeft.x, bottomRight.x);
    // The arguments are swapped against the x line because y grows upwards and the lower bound
    // goes first. Corners (-2, 3) and (2, -3) give x from -2 to 2 and y from -3 to 3; the depth is
    // the bottom-right corner's.
    const float y = dice.Range(bottomRight.y, topLeft.y);
    // Placed inside the build, so the bubble wakes where it appears and aims straight up from there.
    const engine::Template bubble(
        scene->BubbleMaker.name(),
        [maker = scene->BubbleMaker, at = engine::Vector3(x, y, bottomRight.z)](engine::GameObject& root) {
            maker.Build(root);
            root.transform().SetPosition(at);
            root.transform().SetRotation(glm::identity<engine::Quaternion>());
        });
    world().Instantiate(bubble);
}

// ---- the gallery picture

void PlimmoController::PickImage(int maxSize) {
    auto* picker = world().Service<engine::GalleryPicker>();
    if (!picker) {
        engine::Log::Warning("PickImage: no gallery picker; skipped");
        return;
    }
    // The callback holds a Ref and tests it, so that a picture chosen after the controller has
    // gone is dropped instead of reaching a dead object.
    engine::Ref<PlimmoController> self = this;
    const engine::GalleryPermission permission = picker->GetImageFromGallery(
        [self, maxSize](const std::string& path) {
            if (self) self->ShowGalleryPicture(path, maxSize);
        },
        "Select a PNG image", "image/png");
    engine::Log::Info(std::string("Permission result: ") + engine::ToString(permission));
}

void PlimmoController::ShowGalleryPicture(const std::string& path, int maxSize) {
    // An empty path ends quietly, before the log lines, and the slime keeps its look.
    if (path.empty()) return;
    engine::Log::Info("Image path: " + path);
    std::shared_ptr<engine::Texture2D> picture = detail::LoadPictureFile(path, maxSize);
    // A picture that cannot be loaded stops here, before any material is touched, so the shown
    // slime is never left half changed.
    if (!picture) {
        engine::Log::Error("Couldn't load texture from " + path);
        return;
    }
    WModel* scene = Scene("the gallery picture");
    if (!scene) return;
    auto show = [&](engine::GameObject* slime) {
        engine::MeshRenderer* renderer = slime ? RendererOf(*slime) : nullptr;
        if (!renderer) return;
        renderer->material()->SetMainTexture(picture);
        // White replaces the slime's former tint, so that the picture shows in its own colours.
        renderer->material()->SetColor(engine::Color::White());
    };
    // Tries both kinds of slime, soft body and clay, and show skips the one that is absent. With
    // no slime shown, the picture is dropped when this method returns.
    show(scene->CurrentPlimmoHandler ? &scene->CurrentPlimmoHandler->gameObject() : nullptr);
    show(scene->SpecialClay.get());
}

} // namespace plimmo
