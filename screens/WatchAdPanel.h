#pragma once
// WatchAdPanel: the not-enough-coins pop-up. Its texts and buttons depend on what the player lacked
// coins for: for a slime or an item both buttons only close it; for a multiplayer game its second
// button plays a rewarded ad worth 25 coins.
//
// A scene component on the pop-up's object, owned by it; the scene sets the buttons and texts. The
// UI root holds it (AppUIManager::_watchAdPanel). Each OpenPanel replaces every button listener, so no
// action of an earlier opening survives; `closeAction` is kept until the next OpenPanel.

#include "core/PlimmoElement.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace plimmo {

class LocalizedText;

class WatchAdPanel : public PlimmoElement {
public:
    enum class OpenReason { Slime = 0, Item = 1, Game = 2 };
    static constexpr int kAdCoins = 25;

    engine::Ref<engine::Button> closeButton, watchAdButton;
    engine::Ref<LocalizedText> title, description;
    engine::Ref<LocalizedText> closeText; // the label inside watchAdButton
    std::function<void()> closeAction;

    void OpenPanel(std::function<void()> closeAction, OpenReason reason);
    // Runs closeAction when set, then hides the pop-up.
    void CloseThis();
    // Hides the pop-up without closeAction.
    void Close();
    bool shown() const;

private:
    void WatchAd();
    static void SetKey(const engine::Ref<LocalizedText>& label, const char* key);
};

} // namespace plimmo
