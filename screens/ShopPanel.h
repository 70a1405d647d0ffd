#pragma once
// ShopPanel: the coin shop: the balance, the shop's buttons (the last one plays a rewarded ad for
// coins) and its close. A scene component on the shop's object, owned by it; the UI root finds it on
// its `_shopPanel` object and runs its set-up first in the start-up sequence.

#include "core/PlimmoElement.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace plimmo {

class ShopPanel : public PlimmoElement {
public:
    engine::Ref<engine::Text> text; // the balance label
    std::vector<engine::Ref<engine::Button>> storeButtons;

    // Set-up: waits one frame, then binds the rewarded-ad button. Await it from the caller's routine.
    engine::Routine Init();
    void SetText(int coins);

private:
    void BindAdButton();
};

} // namespace plimmo
