// The paths of the notification bus: one handler per path, found by exact, case-sensitive name; any
// other path is a shape name (BuildShapeNamed).

#include "core/ColorJson.h"
#include "core/LanguageLoader.h"
#include "core/PlimmoNotifications.h"
#include "core/RModel.h"
#include "core/WModel.h"
#include "engine/json/Json.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/GalleryPicker.h"
#include "play/CategoryIdentifier.h"
#include "play/ColorLerp.h"
#include "play/ColorSelectionPanel.h"
#include "play/ContentSprinkler.h"
#include "play/ControlDeformers.h"
#include "core/HeaderBarButtons.h"
#include "play/MakeRealButton.h"
#include "play/MultiFingerDistance.h"
#include "play/PlayUIRoot.h"
#include "play/PlimmoController.h"
#include "play/PutView.h"
#include "play/SprinklesCreatingPanel.h"
#include "play/TakePlimmoShot.h"
#include "play/detail/SceneLookup.h"

#include <algorithm>

namespace plimmo {

using detail::FindInScene;
using detail::FindView;
using detail::NumberPayload;
using detail::Payload;
using detail::TextPayload;

namespace {

// Reads entry 0 as JSON text and parses it into a colour, whereas OnMixingColor expects an
// engine::Color in its payload. The empty result covers both text that is missing and text that
// does not parse; OnSetColor and OnSprinkleColor return on it before they touch the model.
std::optional<engine::Color> ColorPayload(const NotificationData& data, std::string_view path) {
    std::optional<std::string> text = TextPayload(data, 0, path);
    if (!text) return std::nullopt;
    std::optional<engine::Color> color = ColorJson::Read(*text, "the colour of a colour path");
    if (!color) engine::Log::Error(std::string(path) + ": the colour does not read; path ended");
    return color;
}

// The slime record of a shape path, in any of its forms; sliced to the fields the builder reads.
std::optional<PlimmoJson> RecordPayload(const NotificationData& data, std::string_view path) {
    // The two response types are tried before the plain record, and the result is empty only when
    // none of the three forms matches. BuildShapeNamed then builds nothing.
    if (auto own = DataAt<PlimmoJsonOwnResponse>(data, 0)) return static_cast<PlimmoJson>(*own);
    if (auto community = DataAt<PlimmoJsonOwnResponseCommunity>(data, 0))
        return static_cast<PlimmoJson>(*community);
    return Payload<PlimmoJson>(data, 0, path, "a slime record");
}

// Null stands for two cases, a scene without a bowl and a bowl without a ContentSprinkler, and one
// warning serves both. The pointer is borrowed from the bowl's object, so callers use it at once
// and do not keep it.
ContentSprinkler* BowlSprinkler(WModel& scene, std::string_view path) {
    auto* bowl = scene.ControlLiquid.get();
    ContentSprinkler* sprinkler = bowl ? bowl->gameObject().GetComponent<ContentSprinkler>() : nullptr;
    if (!sprinkler) engine::Log::Warning(std::string(path) + ": the mixing bowl has no sprinkler; skipped");
    return sprinkler;
}

// Callers drop their request on null without logging again, because the warning here already names
// the path that asked.
ControlDeformers* Bowl(WModel& scene, std::string_view path) {
    if (auto* bowl = scene.ControlLiquid.get()) return bowl;
    engine::Log::Warning(std::string(path) + ": no mixing bowl in the scene; skipped");
    return nullptr;
}

} // namespace

// The table is built on the first call and shared afterwards. A new path needs a handler with the
// common signature and an entry here; without the entry its name falls through to BuildShapeNamed
// and is looked up as a shape. Should a name appear twice, the first entry wins.
const std::vector<PlimmoController::Path>& PlimmoController::Paths() {
    static const std::vector<Path> paths = {
        {PlimmoNotifications::DestroyCurrentPlimmo, &PlimmoController::OnDestroyPlimmo},
        {PlimmoNotifications::SetTempShapes, &PlimmoController::OnSetShape},
        {PlimmoNotifications::PutLiquid, &PlimmoController::OnLiquidPut},
        {PlimmoNotifications::RemoveLiquid, &PlimmoController::OnLiquidRemove},
        {PlimmoNotifications::SetTempGlue, &PlimmoController::OnSetGlue},
        {PlimmoNotifications::SetTempWater, &PlimmoController::OnSetWater},
        {PlimmoNotifications::SetTempBorax, &PlimmoController::OnSetBorax},
        {PlimmoNotifications::SetPlimmoColor, &PlimmoController::OnMixingColor},
        {PlimmoNotifications::SetTempColor, &PlimmoController::OnSetColor},
        {PlimmoNotifications::SetTempColorMulti, &PlimmoController::OnSetColorMulti},
        {PlimmoNotifications::SetTempSprinklesType, &PlimmoController::OnSprinkleType},
        {PlimmoNotifications::SetTempSprinklesID, &PlimmoController::OnSprinkleId},
        {PlimmoNotifications::SetTempSprinklesMulti, &PlimmoController::OnSprinkleMulti},
        {PlimmoNotifications::SetTempSprinklesColor, &PlimmoController::OnSprinkleColor},
        {PlimmoNotifications::AddSprinkle, &PlimmoController::OnAddSprinkle},
        {PlimmoNotifications::RemoveMixSprinkles, &PlimmoController::OnRemoveMixSprinkles},
        {PlimmoNotifications::ClickOnSpecificCategory, &PlimmoController::OnCategoryClick},
        {PlimmoNotifications::ChangeLanguage, &PlimmoController::OnLanguage},
        {PlimmoNotifications::PickfromGallery, &PlimmoController::OnFromGallery},
        {PlimmoNotifications::ResetOriginalImage, &PlimmoController::OnResetMaterial},
        {PlimmoNotifications::ResetPlimmo, &PlimmoController::OnResetPlimmo},
        {PlimmoNotifications::SetAcceleration, &PlimmoController::OnAccelerationState},
        {PlimmoNotifications::EnableDisableAcceleration, &PlimmoController::OnAccelerationControl},
        {PlimmoNotifications::ToggleMustReturn, &PlimmoController::OnReturn},
        {PlimmoNotifications::ShowBackGround, &PlimmoController::OnBackground},
        {PlimmoNotifications::TakeShot, &PlimmoController::OnScreenShot},
        {PlimmoNotifications::SetTempBackground, &PlimmoController::OnTempBackground},
        {PlimmoNotifications::EditModePlimmo, &PlimmoController::OnDisplayPut},
    };
    return paths;
}

// Handlers also call this directly: OnSetColor and AfterSprinkleColor run a second path from
// inside their own, and that nested handler finishes before the outer one goes on. The target
// reaches the table's handlers but is not passed on for a shape name.
void PlimmoController::OnNotification(const std::string& p_event_path, engine::GameObject* p_target,
                                      const NotificationData& p_data) {
    const auto& paths = Paths();
    auto found =
        std::find_if(paths.begin(), paths.end(), [&](const Path& p) { return p.name == p_event_path; });
    if (found != paths.end())
        (this->*found->handler)(p_target, p_data);
    else
        BuildShapeNamed(p_event_path, p_data);
}

// An empty payload asks for the shape alone, and the builder then gets a null record. A payload
// that is not empty must hold a slime record in entry 0; if it does not, nothing is built, rather
// than falling back to the bare shape.
void PlimmoController::BuildShapeNamed(const std::string& shapeName, const NotificationData& p_data) {
    std::optional<PlimmoJson> record;
    if (!p_data.empty()) {
        record = RecordPayload(p_data, shapeName);
        if (!record) return;
    }
    WModel* scene = Scene(shapeName);
    if (!scene) return;
    int index = -1;
    const ShapeTemplate* shape = scene->GetShapeByName(shapeName, index);
    // The record pointer aims into the local optional, so it is valid only for the duration of
    // this call.
    CreatePlimmoShape(shape, 0, record ? &*record : nullptr);
}

// ---- the slime and its scene

void PlimmoController::OnDestroyPlimmo(engine::GameObject*, const NotificationData&) {
    // Bubblers are stopped while the current slime still exists; the slime goes second.
    StopBubblers();
    DestroyCurrentPlimmo();
}

// Choosing a shape in the wizard does up to three things: it stores the name in the model, hides
// the ingredient view and builds the shape. A missing model or view skips only its own step; a
// missing name ends the path.
void PlimmoController::OnSetShape(engine::GameObject*, const NotificationData& data) {
    constexpr std::string_view path = PlimmoNotifications::SetTempShapes;
    std::optional<std::string> name = TextPayload(data, 0, path);
    if (!name) return;
    if (RModel* model = Data(path)) {
        // The name is stored only while a slime is under creation. Outside creation the shape is
        // still built below, but the model keeps the shape it had.
        if (model->GetCreatePlimmo())
            model->SetShape(*name);
        else
            engine::Log::Info(std::string(path) + ": no slime under creation; only the shape is built");
    }
    if (auto* put = FindView<PutView>(app(), "PutView", path)) put->SetStatus(false);
    // Only the shape name is filled in, so the other fields keep their defaults. Passing the
    // record makes the payload non-empty, which sends BuildShapeNamed down its record branch
    // instead of the null-record one.
    PlimmoJson record;
    record.ShapeName = *name;
    BuildShapeNamed(*name, {record});
}

void PlimmoController::OnResetMaterial(engine::GameObject*, const NotificationData&) {
    constexpr std::string_view path = PlimmoNotifications::ResetOriginalImage;
    // Set before the scene is looked up, so the button is told to skip even when there is no scene
    // and no material gets restored.
    if (auto* button = FindInScene<MakeRealButton>(world(), "MakeRealButton", path)) button->skip = true;
    WModel* scene = Scene(path);
    if (!scene) return;
    auto restore = [&](engine::GameObject* slime) {
        // An absent slime is an ordinary case and passes silently. A slime that is there but lacks
        // its CategoryIdentifier, its stored material or its renderer is logged and left as it is,
        // without stopping the other restore.
        if (!slime) return;
        auto* identity = slime->GetComponent<CategoryIdentifier>();
        auto* renderer = RendererOf(*slime);
        if (identity && identity->OriginalMaterial && renderer)
            renderer->SetSharedMaterial(identity->OriginalMaterial);
        else
            engine::Log::Warning(std::string(path) + ": \"" + slime->name() +
                                 "\" keeps no material to restore");
    };
    // Both kinds of slime are tried, since either may be present. CurrentPlimmoHandler is a
    // component, so its game object is passed; SpecialClay already refers to an object.
    restore(scene->CurrentPlimmoHandler ? &scene->CurrentPlimmoHandler->gameObject() : nullptr);
    restore(scene->SpecialClay.get());
}

void PlimmoController::OnResetPlimmo(engine::GameObject*, const NotificationData&) {
    constexpr std::string_view path = PlimmoNotifications::ResetPlimmo;
    WModel* scene = Scene(path);
    if (!scene) return;
    // Finger state is reset whether or not a slime exists; the cloth and the clay are each reset
    // only when present.
    ResetFingers(*scene);
    if (scene->CurrentPlimmoHandler) scene->CurrentPlimmoHandler->ResetCloth();
    if (engine::GameObject* clay = scene->SpecialClay.get()) ResetClay(*clay);
}

void PlimmoController::OnAccelerationState(engine::GameObject*, const NotificationData& data) {
    constexpr std::string_view path = PlimmoNotifications::SetAcceleration;
    // The optional is tested for presence, not for its value, so a payload of false passes the
    // check and switches acceleration off.
    std::optional<bool> state = Payload<bool>(data, 0, path, "a bool");
    if (!state) return;
    if (WModel* scene = Scene(path)) scene->UseAcceleration = *state;
}

void PlimmoController::OnAccelerationControl(engine::GameObject*, const NotificationData&) {
    // Flips the same flag that OnAccelerationState sets outright, and reads no payload. Two of
    // these notifications in a row leave the flag where it started, so a sender that needs a
    // definite state has to use SetAcceleration.
    if (WModel* scene = Scene(PlimmoNotifications::EnableDisableAcceleration))
        scene->UseAcceleration = !scene->UseAcceleration;
}

void PlimmoController::OnReturn(engine::GameObject*, const NotificationData&) {
    if (WModel* scene = Scene(PlimmoNotifications::ToggleMustReturn)) scene->MustReturn = !scene->MustReturn;
}

void PlimmoController::OnBackground(engine::GameObject*, const NotificationData& data) {
    if (std::optional<bool> show = Payload<bool>(data, 0, PlimmoNotifications::ShowBackGround, "a bool"))
        ShowHideBackground(*show);
}

void PlimmoController::OnScreenShot(engine::GameObject*, const NotificationData&) {
    constexpr std::string_view path = PlimmoNotifications::TakeShot;
    // The shot component has to sit on the main camera's own object. A missing camera and a camera
    // without the component end in the same warning.
    engine::CameraComponent* camera = engine::CameraComponent::Main(world());
    auto* shot = camera ? camera->gameObject().GetComponent<TakePlimmoShot>() : nullptr;
    if (shot)
        shot->TakeScreenShotOfPlimmo();
    else
        engine::Log::Warning(std::string(path) + ": the main camera takes no shots; skipped");
}

void PlimmoController::OnDisplayPut(engine::GameObject*, const NotificationData& data) {
    constexpr std::string_view path = PlimmoNotifications::EditModePlimmo;
    std::optional<bool> status = Payload<bool>(data, 0, path, "a bool");
    if (!status) return;
    if (auto* put = FindView<PutView>(app(), "PutView", path)) put->SetStatus(*status);
}

void PlimmoController::OnFromGallery(engine::GameObject*, const NotificationData&) {
    auto* picker = world().Service<engine::GalleryPicker>();
    if (!picker) {
        engine::Log::Warning("Image.FromGallery: no gallery picker; skipped");
        return;
    }
    // A request that arrives while the picker is busy is dropped without a log line; it is not
    // queued, so the person has to ask again once the picker is free.
    if (picker->IsMediaPickerBusy()) return;
    PickImage(kGalleryPictureSize);
}

// ---- the slime under creation

void PlimmoController::OnSetGlue(engine::GameObject*, const NotificationData& data) {
    constexpr std::string_view path = PlimmoNotifications::SetTempGlue;
    std::optional<float> amount = NumberPayload(data, 0, path);
    // The model is looked up only after the amount has been read, so a bad payload never gets that
    // far. The test is on presence: an amount of 0 is still passed to AddGlue. The water and borax
    // paths work the same way.
    if (RModel* model = amount ? Data(path) : nullptr) model->AddGlue(*amount);
}

void PlimmoController::OnSetWater(engine::GameObject*, const NotificationData& data) {
    constexpr std::string_view path = PlimmoNotifications::SetTempWater;
    std::optional<float> amount = NumberPayload(data, 0, path);
    if (RModel* model = amount ? Data(path) : nullptr) model->AddWater(*amount);
}

void PlimmoController::OnSetBorax(engine::GameObject*, const NotificationData& data) {
    constexpr std::string_view path = PlimmoNotifications::SetTempBorax;
    std::optional<float> amount = NumberPayload(data, 0, path);
    if (RModel* model = amount ? Data(path) : nullptr) model->AddBorax(*amount);
}

// The chosen colour takes effect in three steps: it is stored in the model, sent to the mixing
// bowl, and then the buttons locked by OnSetColorMulti are released. Without a model the last two
// steps still run.
void PlimmoController::OnSetColor(engine::GameObject* target, const NotificationData& data) {
    constexpr std::string_view path = PlimmoNotifications::SetTempColor;
    std::optional<engine::Color> color = ColorPayload(data, path);
    if (!color) return;
    if (RModel* model = Data(path)) model->SetColor(color->r, color->g, color->b, color->a);
    // The colour came in as JSON text and goes out as an engine::Color, because OnMixingColor
    // reads that type. Forwarding the original data would fail there.
    OnNotification(std::string(PlimmoNotifications::SetPlimmoColor), target, {*color});
    LockButtons(true);
}

// Starts the choice of a free colour: the picker opens and the buttons are locked so the person
// stays on this step. OnSetColor unlocks them when the colour arrives.
void PlimmoController::OnSetColorMulti(engine::GameObject*, const NotificationData&) {
    constexpr std::string_view path = PlimmoNotifications::SetTempColorMulti;
    if (auto* colors = FindView<ColorSelectionPanel>(app(), "ColorSelectionPanel", path))
        colors->OpenColorPicker();
    LockButtons(false);
}

void PlimmoController::OnTempBackground(engine::GameObject*, const NotificationData& data) {
    constexpr std::string_view path = PlimmoNotifications::SetTempBackground;
    std::optional<std::string> name = TextPayload(data, 0, path);
    if (!name) return;
    // The model remembers the name for the slime under creation, while SetBackTexture changes what
    // is shown. The second does not depend on the first, so the background changes even without a
    // model.
    if (RModel* model = Data(path)) model->SetBackground(*name);
    SetBackTexture(*name);
}

void PlimmoController::OnCategoryClick(engine::GameObject*, const NotificationData& data) {
    constexpr std::string_view path = PlimmoNotifications::ClickOnSpecificCategory;
    std::optional<std::string> id = TextPayload(data, 0, path);
    // Entry 1 is read only when entry 0 held text, and the model is fetched only when both were
    // read, so a click with half its data is not counted. A featured value of false is valid and
    // is counted.
    std::optional<bool> featured = id ? Payload<bool>(data, 1, path, "a bool") : std::nullopt;
    if (RModel* model = featured ? Data(path) : nullptr) model->AddClickStats(*id, *featured);
}

void PlimmoController::OnLanguage(engine::GameObject*, const NotificationData& data) {
    constexpr std::string_view path = PlimmoNotifications::ChangeLanguage;
    std::optional<std::string> language = TextPayload(data, 0, path);
    if (!language) return;
    // The loader is expected on the same object as this controller. Loading is requested before
    // the event below is raised; the other way round, listeners would refresh themselves from the
    // old texts.
    if (auto* loader = gameObject().GetComponent<LanguageLoader>())
        loader->LoadLocalizedText(*language);
    else
        engine::Log::Warning(std::string(path) + ": no localisation manager beside the controller; skipped");
    if (OnLanguageChanged().listenerCount() > 0) OnLanguageChanged().Raise();
}

// ---- the mixing bowl

void PlimmoController::OnLiquidPut(engine::GameObject*, const NotificationData&) {
    WModel* scene = Scene(PlimmoNotifications::PutLiquid);
    if (ControlDeformers* bowl = scene ? Bowl(*scene, PlimmoNotifications::PutLiquid) : nullptr)
        bowl->PutLiquidStuff();
}

void PlimmoController::OnLiquidRemove(engine::GameObject*, const NotificationData&) {
    WModel* scene = Scene(PlimmoNotifications::RemoveLiquid);
    if (ControlDeformers* bowl = scene ? Bowl(*scene, PlimmoNotifications::RemoveLiquid) : nullptr)
        bowl->ReleaseLiquidStuff();
}

void PlimmoController::OnMixingColor(engine::GameObject*, const NotificationData& data) {
    if (std::optional<engine::Color> color =
            Payload<engine::Color>(data, 0, PlimmoNotifications::SetPlimmoColor, "a colour"))
        SetMixingPlimmoColor(*color);
}

// Hands the colour to the ColorLerp on the bowl's object. A missing scene, bowl or blend component
// ends the call with the slime's stored colour unaffected, since the model is not involved here.
void PlimmoController::SetMixingPlimmoColor(const engine::Color& MixedColor) {
    constexpr std::string_view path = PlimmoNotifications::SetPlimmoColor;
    WModel* scene = Scene(path);
    ControlDeformers* bowl = scene ? Bowl(*scene, path) : nullptr;
    if (!bowl) return;
    if (auto* lerp = bowl->gameObject().GetComponent<ColorLerp>())
        lerp->SetVals(MixedColor, true);
    else
        engine::Log::Warning(std::string(path) + ": the mixing bowl has no colour blend; skipped");
}

void PlimmoController::OnAddSprinkle(engine::GameObject*, const NotificationData& data) {
    constexpr std::string_view path = PlimmoNotifications::AddSprinkle;
    std::optional<SingleSprinkle> sprinkle = Payload<SingleSprinkle>(data, 0, path, "a sprinkle");
    WModel* scene = sprinkle ? Scene(path) : nullptr;
    ContentSprinkler* sprinkler = scene ? BowlSprinkler(*scene, path) : nullptr;
    if (!sprinkler) return;
    // The free id is read before AddSprinkle runs, because adding can take that group, and the
    // button would then be set for a different one.
    const int id = sprinkler->GetFirstFreeId();
    // A negative id means that no group is free. That skips the button only; the sprinkle is still
    // passed to the sprinkler below.
    if (id < 0)
        engine::Log::Warning(std::string(path) + ": every bowl group is taken; no slot button for it");
    else if (auto* panel = FindView<SprinklesCreatingPanel>(app(), "SprinklesCreatingPanel", path))
        panel->SetIngrediantButton(id, sprinkle->Type);
    sprinkler->AddSprinkle(*sprinkle);
}

void PlimmoController::OnRemoveMixSprinkles(engine::GameObject*, const NotificationData&) {
    constexpr std::string_view path = PlimmoNotifications::RemoveMixSprinkles;
    WModel* scene = Scene(path);
    if (ContentSprinkler* sprinkler = scene ? BowlSprinkler(*scene, path) : nullptr) sprinkler->Reset();
}

// ---- sprinkle slots

void PlimmoController::OnSprinkleType(engine::GameObject*, const NotificationData& data) {
    constexpr std::string_view path = PlimmoNotifications::SetTempSprinklesType;
    std::optional<std::string> name = TextPayload(data, 0, path);
    RModel* model = name ? Data(path) : nullptr;
    if (!model) return;
    auto* panel = FindView<SprinklesCreatingPanel>(app(), "SprinklesCreatingPanel", path);
    // With every slot used, the pick is refused before anything is stored: the person sees the
    // pop-up and the model keeps its slot and type.
    if (model->GetSprinkleID() >= RModel::MaxNumberOfSprinkles) {
        if (panel) {
            // By the panel's contract this shows the sprinkle and slot rows and ignores its
            // argument, so false does not disable anything.
            panel->SetAllButtonsInteractable(false);
            panel->OpenPopUp();
        }
        return;
    }
    // An empty name opens no new slot and shows no picker; it only sets the type to empty, with
    // the slot id unchanged.
    if (!name->empty()) {
        if (model->GetSprinkleID() < RModel::MaxNumberOfSprinkles) {
            if (panel) panel->SetColorPicker(true);
            LockButtons(false);
        }
        // The id moves on before the type is stored below, so the model is already at the new slot
        // when the name arrives. With an id of 1, a pick makes it 2 and then stores the type.
        model->SetSprinklesID(model->GetSprinkleID() + 1);
    }
    model->SetSprinklesType(*name);
}

// Jumps to the slot the sender names, where OnSprinkleType steps forward by one. Slot 0 counts as
// a value, since only presence is tested.
void PlimmoController::OnSprinkleId(engine::GameObject*, const NotificationData& data) {
    constexpr std::string_view path = PlimmoNotifications::SetTempSprinklesID;
    std::optional<int> slot = Payload<int>(data, 0, path, "an integer");
    if (RModel* model = slot ? Data(path) : nullptr) model->SetSprinklesID(*slot);
}

void PlimmoController::OnSprinkleMulti(engine::GameObject* target, const NotificationData& data) {
    constexpr std::string_view path = PlimmoNotifications::SetTempSprinklesMulti;
    std::optional<bool> multi = Payload<bool>(data, 0, path, "a bool");
    RModel* model = multi ? Data(path) : nullptr;
    if (!model) return;
    model->SetSprinklesMulti(*multi);
    // Releases the header and the tab buttons that OnSprinkleType locked when it opened the colour
    // picker.
    if (auto* header = FindInScene<HeaderBarButtons>(world(), "header bar", path)) header->ButtonsState(true);
    if (auto* root = FindInScene<PlayUIRoot>(world(), "UI root", path)) root->ButtonsState(true);
    AfterSprinkleColor(target);
}

void PlimmoController::OnSprinkleColor(engine::GameObject* target, const NotificationData& data) {
    constexpr std::string_view path = PlimmoNotifications::SetTempSprinklesColor;
    std::optional<engine::Color> color = ColorPayload(data, path);
    RModel* model = color ? Data(path) : nullptr;
    if (!model) return;
    // The colour has to be in the model before AfterSprinkleColor runs, since that method reads
    // the finished sprinkle back from the model and not from this payload.
    model->SetSprinklesColor(color->r, color->g, color->b, color->a);
    if (auto* header = FindInScene<HeaderBarButtons>(world(), "header bar", path)) header->ButtonsState(true);
    AfterSprinkleColor(target);
}

// Shared last step of both colour choices. It takes the current sprinkle from the model, sends it
// to the bowl and refreshes the panel; callers store their choice in the model first.
void PlimmoController::AfterSprinkleColor(engine::GameObject* target) {
    constexpr std::string_view path = "a sprinkle colour choice";
    RModel* model = Data(path);
    if (!model) return;
    // Null means no slot is current, as when a colour arrives before any sprinkle was picked. The
    // path stops here, so neither the bowl nor the panel changes.
    const SingleSprinkle* current = model->GetCurrentSingleSprinkle();
    if (!current) {
        engine::Log::Error(
            "A sprinkle colour was chosen with no sprinkle slot current; nothing goes into the bowl");
        return;
    }
    // Goes through the path table to OnAddSprinkle, which expects the SingleSprinkle itself in
    // entry 0, so the pointer is dereferenced.
    OnNotification(std::string(PlimmoNotifications::AddSprinkle), target, {*current});
    if (auto* panel = FindView<SprinklesCreatingPanel>(app(), "SprinklesCreatingPanel", path)) {
        panel->SetTilte(RModel::MaxNumberOfSprinkles - 1 - model->GetSprinkleID());
        // Brings the sprinkle and slot rows back after the colour picker.
        panel->SetAllButtonsInteractable(false);
    }
}

// The tab buttons of the UI root and the header's buttons, first the one then the other.
void PlimmoController::LockButtons(bool unlocked) {
    constexpr std::string_view path = "locking the buttons";
    // The flag reads opposite to the method's name: true releases the buttons, false locks them.
    // The two lookups are independent, so a missing UI root does not keep the header from being
    // set.
    if (auto* root = FindInScene<PlayUIRoot>(world(), "UI root", path)) root->ButtonsState(unlocked);
    if (auto* header = FindInScene<HeaderBarButtons>(world(), "header bar", path))
        header->ButtonsState(unlocked);
}

} // namespace plimmo
