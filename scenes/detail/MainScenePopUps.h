#pragma once
// The pop-ups and overlays of the main scene's canvas, each built hidden under `canvas` (the loading
// panel shown): the generic dialog and its twin, the not-enough-coins pop-up, the terms pop-up, the
// small day and tutorial pop-ups, the shop, the loaders and the black fade image. The UI root's fields
// that refer to them are set here too.

namespace engine {
class GameObject;
}

namespace plimmo {
class AppUIManager;
}

namespace plimmo::detail {

class UiKit;

void BuildPopUps(const UiKit& kit, engine::GameObject& canvas, AppUIManager& ui);
// The loading panel and the fade image go last: they cover everything else.
void BuildOverlays(const UiKit& kit, engine::GameObject& canvas, AppUIManager& ui);

} // namespace plimmo::detail
