#pragma once
// MultipleHandlerinput: one finger of the slime scene. It follows the touch with finger id `FingerID`,
// moves its object (which carries the finger's particle handle) under that touch at the handle's depth
// in front of the camera, switches the handle on while the finger is down, so that the slime's
// MultiFingerDistance pins particles to it, and off when it is lifted; it plays the chosen finger effect
// and the trail while the finger moves.
//
// Sits on a finger object beside an engine::ParticleHandleComponent, an engine::TrailComponent and one
// particle system per FingerNames value (`particles`, set on the scene); lives with its scene.
//   Start       takes the handle (cleared, off), the stored effect ("FActionId") for a local finger, the
//               trail (off).
//   Update      the touch step, ahead of the other updates (kExecutionOrder). It runs before the frame's
//               soft-body step, so the slime is stepped with the handle where the finger is now, and the
//               trail and effect (fed after the updates) are placed from the same position; the slime's
//               grab step (MultiFingerDistance, after the updates) reads the handles as moved.
// A touch is handled only while the bound slime (`AnchorScript`) lets fingers grab. Of several touches
// with this finger id only the first in the touch list counts; a touch over a user-interface element
// ends the examination for the frame, so it moves and activates nothing - except a lift of a finger
// whose handle is on, which lets go of the slime wherever the finger leaves the screen.
//
// Room copies (`Networked`): only the local player's copy reads touches, and every copy switches its
// handle and effect through the two remote calls of its FingerNetwork (on the same object).
// A bot finger reads no touches.

#include "core/StoreKeys.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ParticleHandleComponent;
class ParticleSystemComponent;
class TrailComponent;
struct Touch;
} // namespace engine

namespace plimmo {

class AudioAssistant;
class FingerNetwork;
class MultiFingerDistance;
class RModel;

class MultipleHandlerinput : public engine::Component {
public:
    // Ahead of the other updates, and before MultiFingerDistance::kExecutionOrder.
    static constexpr int kExecutionOrder = -200;
    static constexpr std::string_view kActionKey = StoreKeys::FingerAction;
    // Played when the primary pointer is lifted off an open slime.
    static constexpr const char* kLiftSound = "LiquidOff";

    engine::Ref<engine::ParticleHandleComponent> Finger;
    engine::Ref<AudioAssistant> AudioManager;
    engine::Ref<RModel> Model;
    // The shown soft-body slime, bound when it is built.
    engine::Ref<MultiFingerDistance> AnchorScript;
    int FingerID = 1;
    bool Networked = false;
    bool bot = false;
    // Index of the effect shown; written only at start and by ChangeFingerAction.
    int chosenParticle = 0;
    // One effect per FingerNames value, in value order.
    std::vector<engine::Ref<engine::ParticleSystemComponent>> particles;
    engine::Ref<engine::TrailComponent> trails;
    // Scratch of the last placement under a began touch...
    engine::Vector3 screenPoint{0.0f}, TempTouchPos{0.0f}, cursorPoint{0.0f}, cursorPosition{0.0f};
    // ...and under a moved one.
    engine::Vector3 screenPointM{0.0f}, TempTouchPosM{0.0f}, cursorPointM{0.0f}, cursorPositionM{0.0f};
    engine::Ref<engine::ParticleSystemComponent> myParticle;
    // The room side of a room copy; taken from this object at start when not set.
    engine::Ref<FingerNetwork> network;

    int ExecutionOrder() const override { return kExecutionOrder; }

    // Target of "ActivateFinger": "True" switches the handle, effect and trail on (unless already on),
    // anything else switches them off. Nothing before start has taken the handle.
    void ActivateFinger(const std::string& A);
    // Sends "ChangeFingerAction" to every copy; without a room, changes the effect here.
    void CallChangeFinger(int id);
    // Target of "ChangeFingerAction" and the local way to change the effect: the old effect is stopped
    // and hidden, the new one shown (it plays from the next touch). An id that names no effect is
    // ignored, with a log line.
    void ChangeFingerAction(int id);
    // Bots move their fingers by other means.
    void BotActivateFinger(bool state) { (void)state; }

protected:
    void Start() override;
    void Update() override;

private:
    void TakeStoredAction();
    void LocalTouch(const engine::Touch& touch);
    void RoomTouch(const engine::Touch& touch);
    const engine::Touch* FirstOwnTouch() const;
    bool OverUi(int fingerId) const;
    bool PrimaryReleased() const;
    bool HandleOn() const;
    void SwitchHandleOn();
    void SwitchHandleOff();
    void Trail(bool on);
    void PlayEffect();
    void StopEffect();
    bool ValidEffect(int id) const { return id >= 0 && id < static_cast<int>(particles.size()); }
    // Moves this object under the touch, keeping its distance in front of the main camera.
    void PlaceUnder(const engine::Touch& touch, engine::Vector3& screen, engine::Vector3& touchPoint,
                    engine::Vector3& cursor, engine::Vector3& worldPoint);
};

} // namespace plimmo
