/*
 * Turns one finger's touch into a moving particle handle with an effect, a trail and a lift sound.
 * Update picks the touch with this finger's id and passes it to a local or a room path. The local
 * path switches the handle itself, while the room path sends a call and lets ActivateFinger switch
 * it when the call arrives. The slime reads the handle later in the frame, so the finger has
 * already been moved when particles are grabbed. Effects are changed through ChangeFingerAction,
 * which keeps chosenParticle and myParticle in step.
 */
#include "play/MultipleHandlerinput.h"

#include "core/AudioAssistant.h"
#include "core/RModel.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/ParticleSystemComponent.h"
#include "engine/render/TrailComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/softbody/ParticleHandleComponent.h"
#include "engine/store/Store.h"
#include "engine/ui/EventSystem.h"
#include "play/FingerNetwork.h"
#include "play/MultiFingerDistance.h"

#include <string>

namespace plimmo {

// ---- start

void MultipleHandlerinput::Start() {
    Finger = gameObject().GetComponent<engine::ParticleHandleComponent>();
    if (Finger) {
        // The finger starts with an empty, disabled handle, so it grabs nothing before its first
        // touch.
        Finger->Clear();
        Finger->SetEnabled(false);
    }
    if (!network) network = gameObject().GetComponent<FingerNetwork>();
    if (ValidEffect(chosenParticle) && !Networked) {
        TakeStoredAction();
        // Read after TakeStoredAction, which may have replaced chosenParticle. Both the old and
        // the stored number have passed ValidEffect, so the index is in range.
        myParticle = particles[static_cast<std::size_t>(chosenParticle)];
        if (myParticle) {
            myParticle->gameObject().SetActive(true);
            // The effect's object is active but not playing; PlayEffect starts it at a touch.
            myParticle->Stop();
        }
    }
    trails = gameObject().GetComponent<engine::TrailComponent>();
    Trail(false);
}

void MultipleHandlerinput::TakeStoredAction() {
    engine::Store* store = world().Service<engine::Store>();
    if (!store) return;
    // A key that was never stored reads as 0 and selects effect 0 without a warning.
    const int stored = store->GetInt(kActionKey, 0);
    if (ValidEffect(stored)) {
        chosenParticle = stored;
        return;
    }
    engine::Log::Warning("MultipleHandlerinput: stored \"FActionId\" " + std::to_string(stored) +
                         " names no finger effect (0.." + std::to_string(particles.size() - 1) +
                         "); effect " + std::to_string(chosenParticle) + " is shown and the key set to 0");
    store->SetInt(kActionKey, 0);
}

// ---- the touch step

void MultipleHandlerinput::Update() {
    // Until the slime's grab routine has opened grabbing, touches are ignored altogether, so the
    // finger does not move either.
    if (bot || !AnchorScript || !AnchorScript->youhavefreedom) return;
    if (Networked && !(network && network->IsMine())) return;
    const engine::Touch* touch = FirstOwnTouch();
    if (!touch) return;
    // Over a button only a lift counts, and only for a finger that holds the slime: lifted there, it
    // must still let go, or the slime would stay held by a finger no longer on the screen.
    if (OverUi(touch->fingerId) && !(touch->phase == engine::TouchPhase::Ended && HandleOn())) return;
    if (Networked)
        RoomTouch(*touch);
    else
        LocalTouch(*touch);
}

const engine::Touch* MultipleHandlerinput::FirstOwnTouch() const {
    const engine::Input* input = world().Service<engine::Input>();
    if (!input) return nullptr;
    for (const engine::Touch& touch : input->touches())
        if (touch.fingerId == FingerID) return &touch;
    return nullptr;
}

// Moved switches the handle on as well as Began, because a touch that began over a button is
// skipped by Update and may then slide onto the slime. On such a touch the effect does not start,
// as Began alone plays it here.
void MultipleHandlerinput::LocalTouch(const engine::Touch& touch) {
    switch (touch.phase) {
    case engine::TouchPhase::Began:
        PlaceUnder(touch, screenPoint, TempTouchPos, cursorPoint, cursorPosition);
        PlayEffect();
        Trail(true);
        SwitchHandleOn();
        break;
    case engine::TouchPhase::Moved:
        PlaceUnder(touch, screenPointM, TempTouchPosM, cursorPointM, cursorPositionM);
        Trail(true);
        SwitchHandleOn();
        break;
    case engine::TouchPhase::Ended:
        // The handle lets go first; ClearDistance then sends the particles home or takes the new
        // rest shape, depending on the slime.
        SwitchHandleOff();
        AnchorScript->ClearDistance();
        StopEffect();
        Trail(false);
        break;
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Canceled:
        break;
    }
    if (AudioManager && PrimaryReleased() && Model && Model->GetIsInGame()) AudioManager->Shot(kLiftSound);
}

// The handle is not switched here; that happens in ActivateFinger on each copy. Until the call has
// come back HandleOn stays false and further moves send "True" again, which ActivateFinger ignores
// once the handle is on. Update has already checked that network is set.
void MultipleHandlerinput::RoomTouch(const engine::Touch& touch) {
    switch (touch.phase) {
    case engine::TouchPhase::Began:
        PlaceUnder(touch, screenPoint, TempTouchPos, cursorPoint, cursorPosition);
        Trail(true);
        PlayEffect();
        if (!HandleOn()) network->SendActivateFinger("True");
        break;
    case engine::TouchPhase::Moved:
        PlaceUnder(touch, screenPointM, TempTouchPosM, cursorPointM, cursorPositionM);
        if (!HandleOn()) network->SendActivateFinger("True");
        break;
    case engine::TouchPhase::Ended:
        network->SendActivateFinger("False");
        StopEffect();
        Trail(false);
        break;
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Canceled:
        break;
    }
    if (AudioManager && PrimaryReleased()) AudioManager->Shot(kLiftSound);
}

// Keeps the finger at its present depth from the camera: a touch at (300, 200) with the finger at
// screen z 10 is turned back into a world point from (300, 200, 10). Without a main camera the
// finger and the four outputs stay as they were.
void MultipleHandlerinput::PlaceUnder(const engine::Touch& touch, engine::Vector3& screen,
                                      engine::Vector3& touchPoint, engine::Vector3& cursor,
                                      engine::Vector3& worldPoint) {
    engine::CameraComponent* camera = engine::CameraComponent::Main(world());
    if (!camera) return;
    screen = camera->WorldToScreenPoint(transform().position());
    touchPoint = engine::Vector3(touch.position, 0.0f);
    cursor = engine::Vector3(touch.position.x, touch.position.y, screen.z);
    worldPoint = camera->ScreenToWorldPoint(cursor);
    transform().SetPosition(worldPoint);
}

bool MultipleHandlerinput::OverUi(int fingerId) const {
    const engine::EventSystem* events = world().Service<engine::EventSystem>();
    return events && events->IsPointerOverGameObject(fingerId);
}

bool MultipleHandlerinput::PrimaryReleased() const {
    const engine::Input* input = world().Service<engine::Input>();
    return input && input->GetMouseButtonUp(0);
}

// ---- remote calls and effects

void MultipleHandlerinput::ActivateFinger(const std::string& A) {
    if (!Finger) return;
    if (A == "True") {
        if (HandleOn()) return;
        SwitchHandleOn();
        PlayEffect();
        Trail(true);
    } else {
        SwitchHandleOff();
        StopEffect();
        Trail(false);
    }
}

// In a room the sender changes its own effect through the returning call, not here, so it takes
// the same path as the other copies.
void MultipleHandlerinput::CallChangeFinger(int id) {
    if (network)
        network->SendChangeFingerAction(id);
    else
        ChangeFingerAction(id);
}

// The old effect is stopped and hidden before the new one is shown, which also works when both are
// the same. The new one stays quiet until the next PlayEffect, even if the finger is down. An
// empty slot is accepted and leaves the finger without an effect.
void MultipleHandlerinput::ChangeFingerAction(int id) {
    if (!ValidEffect(id)) {
        engine::Log::Warning("MultipleHandlerinput: finger effect " + std::to_string(id) +
                             " does not exist; effect " + std::to_string(chosenParticle) + " stays");
        return;
    }
    if (ValidEffect(chosenParticle)) {
        if (const auto& shown = particles[static_cast<std::size_t>(chosenParticle)]) {
            shown->Stop();
            shown->gameObject().SetActive(false);
        }
    }
    myParticle = particles[static_cast<std::size_t>(id)];
    if (myParticle) {
        myParticle->gameObject().SetActive(true);
        myParticle->Stop();
    }
    chosenParticle = id;
}

// ---- small switches

bool MultipleHandlerinput::HandleOn() const {
    return Finger && Finger->isActiveAndEnabled();
}

void MultipleHandlerinput::SwitchHandleOn() {
    // Returns when already on, since Moved calls this repeatedly and Clear would drop the
    // particles being dragged.
    if (!Finger || HandleOn()) return;
    Finger->Clear();
    Finger->SetEnabled(true);
}

void MultipleHandlerinput::SwitchHandleOff() {
    if (!Finger) return;
    // Emptied before it is disabled, so no particle stays attached to a handle that is off.
    Finger->Clear();
    Finger->SetEnabled(false);
}

void MultipleHandlerinput::Trail(bool on) {
    if (trails) trails->SetEnabled(on);
}

void MultipleHandlerinput::PlayEffect() {
    if (myParticle) myParticle->Play();
}

void MultipleHandlerinput::StopEffect() {
    if (myParticle) myParticle->Stop();
}

} // namespace plimmo
