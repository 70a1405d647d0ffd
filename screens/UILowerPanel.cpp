/*
 * Moves the selection on the tab bar and blends the tab colours towards it over a timed routine. A
 * new selection stops the slide still running, starts its own and records the index, while the
 * slide repaints the tabs frame by frame. Both share the UI root's open lock, which the slide
 * takes at its start.
 */
#include "screens/UILowerPanel.h"

#include "core/PlimmoApp.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "screens/AppUIManager.h"

#include <algorithm>

namespace plimmo {

void UILowerPanel::Awake() {
    _rect = engine::RectTransform::Of(gameObject());
    _extraPanel = AppUIManager::GetTransform(&gameObject(), "Extra Panel");
    clickable = true;
    currentlySelected = static_cast<int>(Tab::Settings);
}

void UILowerPanel::Open() {
    gameObject().SetActive(true);
    if (_extraPanel) _extraPanel->SetActive(true);
    clickable = true;
}

void UILowerPanel::Close() {
    gameObject().SetActive(false);
    if (_extraPanel) _extraPanel->SetActive(false);
}

bool UILowerPanel::shown() const {
    return gameObject().activeInHierarchy();
}

void UILowerPanel::MoveToButton(int i) {
    if (!clickable) return;
    // A stopped slide can't reach its own release, so the lock it may still hold is released here.
    if (lerpCoro.IsRunning()) {
        lerpCoro.Stop();
        SetAvoidError(false);
    }
    // On a hidden bar only the index changes: no slide runs and the colours stay.
    if (gameObject().activeInHierarchy()) lerpCoro = StartRoutine(Slide(i));
    currentlySelected = i;
}

engine::Routine UILowerPanel::Slide(int selected) {
    SetAvoidError(true);
    float t = 0;
    while (t < kSlideSeconds) {
        PaintTabs(selected, t / kSlideSeconds);
        // With 0.75 s the lock goes at the first frame past 0.375 s.
        if (t > kSlideSeconds / 2) SetAvoidError(false);
        t += world().time().unscaledDeltaTime();
        co_await engine::NextFrame{};
    }
}

void UILowerPanel::PaintTabs(int selected, float t) {
    for (int k = 0; k < static_cast<int>(buttons.size()); ++k) {
        if (!buttons[k]) continue;
        engine::GameObject& tab = buttons[k]->gameObject();
        const bool on = k == selected;
        // The blend starts from the colour now shown, so the steps compound (t = 0.5 halves what
        // remains) and an interrupted slide goes on without a jump.
        if (auto* background = tab.GetComponent<engine::Graphic>())
            background->SetColor(
                engine::math::Lerp(background->color(), on ? selectedColor : unselectedColor, t));
        for (const char* part : {"Image", "Text"})
            if (engine::GameObject* child = tab.Find(part))
                if (auto* graphic = child->GetComponent<engine::Graphic>())
                    graphic->SetColor(engine::math::Lerp(graphic->color(),
                                                         on ? selectedLabelColor : unselectedLabelColor, t));
    }
}

void UILowerPanel::SetAvoidError(bool on) {
    if (PlimmoApp* root = app())
        if (auto* ui = root->GetView<AppUIManager>()) ui->SetAvoidError(on);
}

} // namespace plimmo
