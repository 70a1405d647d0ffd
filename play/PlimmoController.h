#pragma once
// PlimmoController: the controller of the main scene and the only receiver of the notification bus
// (PlimmoApp::Notify). It switches on the path: the paths of the creation wizard change the slime under
// creation (RModel) and the mixing bowl, the in-game paths change the shown slime and its scene, and
// any other path is taken as the name of a shape template and builds that slime.
//
// One per main scene, on the object that also carries the LocalizationManager; the scene makes it and
// it lives as long as the scene. Besides the slime it built last (tempObject) it keeps only the bubble
// routines, which it owns: they stop with it. Everything else it writes into RModel, WModel and the
// scene objects those refer to.
//
// Every path runs synchronously on the main thread. A path that sends another path ("Temp.Set.Color",
// the sprinkle colour paths) handles it before it goes on. A payload of the wrong type or length ends
// that path with one log line; what was done before stays done. A component the path calls that is
// not in the scene is skipped with one log line.
//
// Sections of the .cpp files: PlimmoController.cpp builds, destroys and decorates the shown slime
// (backgrounds, bubbles, the gallery picture); PlimmoControllerPaths.cpp holds the table of paths.

#include "core/NotificationData.h"
#include "core/PlimmoControllerBase.h"
#include "core/PlimmoJson.h"
#include "core/ShapeTemplate.h"
#include "engine/base/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/time/Random.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class MeshRenderer;
} // namespace engine

namespace plimmo {

class RModel;
class WModel;
class MultiFingerDistance;

class PlimmoController : public PlimmoControllerBase {
public:
    // Waits between the bubbles of one cycle, in seconds; the cycle begins with kBubbleLead.
    static constexpr float kBubbleLead = 0.1f;
    static constexpr float kBubbleWaits[] = {0.1f, 0.2f, 0.15f, 0.12f, 0.3f, 0.15f, 0.12f, 0.3f, 0.3f};
    // The longer side of a gallery picture, in pixels.
    static constexpr int kGalleryPictureSize = 1024;

    // The slime object built last (the instance of its shape template).
    engine::Ref<engine::GameObject> tempObject;

    void OnNotification(const std::string& p_event_path, engine::GameObject* p_target,
                        const NotificationData& p_data) override;

    // Builds the shape template named `shapeName`, with the record in p_data[0] when there is one.
    // The one door from a name to a slime: a name that is no template's logs one line, destroys the
    // shown slime and builds nothing; it is never taken as a path. Text from outside (a record's
    // ShapeName) comes here, not to OnNotification.
    void BuildShapeNamed(const std::string& shapeName, const NotificationData& p_data);

    // ---- the shown slime
    // Replaces the shown slime by an instance of ShapeObject (none: only destroys). Parameters: the
    // slime's record (colour, type, background, recipe, sprinkles), or none for a catalogue slime,
    // which looks as its template was made. `index` is not used.
    void CreatePlimmoShape(const ShapeTemplate* ShapeObject, float index, const PlimmoJson* Parameters);
    // Deactivates, clears and disables the finger handles, then destroys the shown slime.
    void DestroyCurrentPlimmo();
    void ShowHideBackground(bool Show);
    // The background texture of that name on the background plane; the first texture when none has it.
    void SetBackTexture(const std::string& TextureName);
    // The texture of the background table for a shape slime's category and a draw r in 0..2; nullptr
    // when the category leaves the background as it is. A category ending in "x" counts as without it.
    static const char* BackgroundTextureFor(std::string_view category, int r);

    // ---- bubbles of liquid slimes
    // Starts one endless cycle (nine bubbles every 1.84 s) and keeps its handle.
    void CreateBubbles();
    // Stops every cycle; bubbles already rising finish their rise.
    void StopBubblers();
    // One bubble at a random point between the two bounds, no rotation, no parent.
    void GenerateBBmaker();
    // The cycles running now (finished or stopped ones are not kept).
    int RunningBubbleCycles() const;

    // ---- wizard and in-game helpers
    // The mixing bowl starts blending to that colour.
    void SetMixingPlimmoColor(const engine::Color& MixedColor);
    // Asks the gallery picker for a picture; once chosen, it becomes the shown slime's texture.
    void PickImage(int maxSize);
    void PlayTutorial(const engine::Vector3& from, const engine::Vector3& to, float t) {
        (void)from, (void)to, (void)t;
    }
    // A uniformly drawn 0, 1 or 2 at every reading.
    int RandomTwo();

private:
    using PathHandler = void (PlimmoController::*)(engine::GameObject* target, const NotificationData& data);
    struct Path {
        std::string_view name;
        PathHandler handler;
    };
    static const std::vector<Path>& Paths();

    // ---- paths (PlimmoControllerPaths.cpp)
    void OnDestroyPlimmo(engine::GameObject* target, const NotificationData& data);
    void OnSetShape(engine::GameObject* target, const NotificationData& data);
    void OnLiquidPut(engine::GameObject* target, const NotificationData& data);
    void OnLiquidRemove(engine::GameObject* target, const NotificationData& data);
    void OnSetGlue(engine::GameObject* target, const NotificationData& data);
    void OnSetWater(engine::GameObject* target, const NotificationData& data);
    void OnSetBorax(engine::GameObject* target, const NotificationData& data);
    void OnMixingColor(engine::GameObject* target, const NotificationData& data);
    void OnSetColor(engine::GameObject* target, const NotificationData& data);
    void OnSetColorMulti(engine::GameObject* target, const NotificationData& data);
    void OnSprinkleType(engine::GameObject* target, const NotificationData& data);
    void OnSprinkleId(engine::GameObject* target, const NotificationData& data);
    void OnSprinkleMulti(engine::GameObject* target, const NotificationData& data);
    void OnSprinkleColor(engine::GameObject* target, const NotificationData& data);
    void OnAddSprinkle(engine::GameObject* target, const NotificationData& data);
    void OnRemoveMixSprinkles(engine::GameObject* target, const NotificationData& data);
    void OnCategoryClick(engine::GameObject* target, const NotificationData& data);
    void OnLanguage(engine::GameObject* target, const NotificationData& data);
    void OnFromGallery(engine::GameObject* target, const NotificationData& data);
    void OnResetMaterial(engine::GameObject* target, const NotificationData& data);
    void OnResetPlimmo(engine::GameObject* target, const NotificationData& data);
    void OnAccelerationState(engine::GameObject* target, const NotificationData& data);
    void OnAccelerationControl(engine::GameObject* target, const NotificationData& data);
    void OnReturn(engine::GameObject* target, const NotificationData& data);
    void OnBackground(engine::GameObject* target, const NotificationData& data);
    void OnScreenShot(engine::GameObject* target, const NotificationData& data);
    void OnTempBackground(engine::GameObject* target, const NotificationData& data);
    void OnDisplayPut(engine::GameObject* target, const NotificationData& data);
    // After a sprinkle colour choice: the sprinkle goes into the bowl, the rows show again.
    void AfterSprinkleColor(engine::GameObject* target);
    void LockButtons(bool unlocked);

    // ---- building (PlimmoController.cpp)
    void BuildSoftBody(engine::GameObject& slime, const std::string& category, const PlimmoJson* record);
    void BuildClay(engine::GameObject& slime, const std::string& extraData, const PlimmoJson* record);
    void BindFingers(MultiFingerDistance& slime);
    void ApplyRecordToSoftBody(MultiFingerDistance& slime, const PlimmoJson& record);
    void ApplyRecordToClay(engine::GameObject& slime, const std::string& extraData, const PlimmoJson& record);
    void UpdateBubblesFor(const std::string& category);
    void HideMultiplayerPage();
    void ResetFingers(WModel& scene);
    void ResetClay(engine::GameObject& clay);
    // The renderer that shows a slime: on its root object, else the first below it.
    static engine::MeshRenderer* RendererOf(engine::GameObject& slime);
    void ShowGalleryPicture(const std::string& path, int maxSize);
    engine::Routine BubbleCycle();

    RModel* Data(std::string_view path);
    WModel* Scene(std::string_view path);
    engine::Random& Dice();

    // Only live cycles: StopBubblers empties it, CreateBubbles drops the finished ones.
    std::vector<engine::RoutineHandle> bubbleRoutines_;
    engine::RoutineHandle lastBubbleRoutine_;
    // Draws when the world has no Random service.
    engine::Random ownRandom_;
};

} // namespace plimmo
