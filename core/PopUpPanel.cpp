/*
 * Passes one turn among the pop-ups through the shared popUpOpened. OnEnable hides the panel and
 * starts WaitForTurn, which polls until the turn is free and then runs OpenPanel; OnDisable gives
 * the turn back. Close starts ClosePanel, whose last step switches the object off and so leads to
 * OnDisable.
 */
#include "core/PopUpPanel.h"

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace plimmo {

engine::Ref<engine::GameObject> PopUpPanel::popUpOpened;

void PopUpPanel::OnEnable() {
    if (!_background) _background = gameObject().Find("Panel");
    if (_background)
        _background->transform().SetLocalScale(engine::Vector3(0.0f));
    else
        engine::Log::Error("PopUpPanel " + gameObject().name() + ": no child \"Panel\" to open");
    if (engine::Image* backdrop = Backdrop()) backdrop->SetEnabled(false);
    StartRoutine(WaitForTurn());
}

void PopUpPanel::OnDisable() {
    // A waiting pop-up that is switched off must not free the turn another one holds.
    if (popUpOpened == &gameObject()) popUpOpened = nullptr;
}

void PopUpPanel::Update() {
    if (image) currentPopUpLerp += world().time().deltaTime();
}

engine::Routine PopUpPanel::WaitForTurn() {
    while (popUpOpened)
        co_await engine::NextFrame{};
    if (engine::Image* backdrop = Backdrop()) backdrop->SetEnabled(true);
    StartRoutine(OpenPanel(_background.get()));
    OnCustomEnable();
}

engine::Routine PopUpPanel::OpenPanel(engine::GameObject* i) {
    // A close still running would hide the reopened pop-up when its clip ends.
    closePop.Stop();
    closePop = {};
    popUpOpened = &gameObject();
    image = i;
    currentPopUpLerp = 0;
    if (engine::Image* backdrop = Backdrop()) {
        engine::Color clear = backdrop->color();
        clear.a = 0.0f;
        backdrop->SetColor(clear);
    }
    gameObject().SetActive(true);
    if (i) {
        i->SetActive(true);
        i->transform().SetLocalScale(engine::Vector3(1.0f));
    }
    co_await engine::NextFrame{};
}

void PopUpPanel::Close() {
    if (!gameObject().activeInHierarchy()) return;
    closePop = StartRoutine(ClosePanel(_background.get(), true));
}

engine::Routine PopUpPanel::ClosePanel(engine::GameObject* i, bool closeAll) {
    image = i;
    currentPopUpLerp = 0;
    if (auto* animation = gameObject().GetComponent<engine::Animation>()) {
        for (const char* clip : {kFirstCloseClip, kSecondCloseClip}) {
            // A missing clip falls through to the second name; without either, the panel hides
            // after one frame.
            if (!animation->GetClip(clip)) continue;
            animation->Play(clip);
            co_await engine::WaitSeconds{animation->ClipLength(clip)};
            break;
        }
    }
    co_await engine::NextFrame{};
    // Goes through the Ref, not the plain pointer, because the panel may have been destroyed
    // during the waits.
    if (image) image->SetActive(false);
    if (closeAll) gameObject().SetActive(false);
    closePop = {};
}

engine::Image* PopUpPanel::Backdrop() const {
    return gameObject().GetComponent<engine::Image>();
}

} // namespace plimmo
