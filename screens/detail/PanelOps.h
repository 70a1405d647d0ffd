#pragma once
// The small steps the UI root's components take on the screens they hold by Ref: each does nothing
// when its target is absent (a screen the scene lacks, or one already destroyed).

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace plimmo::detail {

inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Shows or hides a screen's whole object.
template <class Panel> void ShowPanel(const engine::Ref<Panel>& panel, bool shown) {
    if (panel) panel->gameObject().SetActive(shown);
}

template <class Panel> bool Shown(const engine::Ref<Panel>& panel) {
    return panel && panel->gameObject().activeInHierarchy();
}

// The one-frame screen switch without a partner screen (UICommenPanel).
template <class Panel> void ForceClose(const engine::Ref<Panel>& panel) {
    if (panel) panel->ForceClose();
}

template <class Panel> void ForceOpen(const engine::Ref<Panel>& panel) {
    if (panel) panel->ForceOpen();
}

// What a tap on the button does.
inline void Click(const engine::Ref<engine::Button>& button) {
    if (button) button->onClick.Invoke();
}

// Hides the first child of the multiplayer page (what every screen that leaves it hides).
inline void HideFirstChild(const engine::Ref<engine::GameObject>& page) {
    if (page && page->childCount() > 0) page->GetChild(0).SetActive(false);
}

} // namespace plimmo::detail
