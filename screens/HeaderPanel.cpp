/*
 * Switches one shared header bar between the looks the screens need. Each Set method starts from
 * CommonSetHeader, which hides the buttons, writes the title and clears the back and next
 * listeners, and then turns on what its own screen uses and adds its actions. The order matters,
 * because anything shown or wired before that reset would be lost. SetHeaderSprite picks the
 * background and runs the colour fade, whose handle, headerFade, is kept so that a new choice can
 * stop the old fade. Init must run first, as it finds most of the parts by name.
 */
#include "screens/HeaderPanel.h"

#include "core/LocalizedText.h"
#include "core/StoreKeys.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/AppUIManager.h"

#include <algorithm>
#include <string_view>

namespace plimmo {

namespace {

// White with zero alpha, so a fade between this and full white changes only the opacity and the
// image does not darken on the way.
const engine::Color kClearWhite(1, 1, 1, 0);

void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// An empty action still clears the button, leaving it without listeners.
void Replace(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

// A world without a store reads like a key that was never written: 0.
int StoredInt(const engine::World& world, std::string_view key) {
    const auto* store = world.Service<engine::Store>();
    return store ? store->GetInt(key, 0) : 0;
}

} // namespace

template <class T> T* HeaderPanel::Named(const char* name) const {
    engine::GameObject* found = AppUIManager::GetTransform(&gameObject(), name);
    return found ? found->GetComponent<T>() : nullptr;
}

engine::Routine HeaderPanel::Init() {
    engine::GameObject* extra = AppUIManager::GetTransform(&gameObject(), "Extra Panel");
    _extraPanel = extra;
    _increatePanel = AppUIManager::GetTransform(&gameObject(), "IncreatePanel");
    _nextButton = Named<engine::Button>("NextButton");
    _backButton = Named<engine::Button>("BackButton");
    _back2 = Named<engine::Button>("BackButton 2");
    _back3 = Named<engine::Button>("BackButton 3");
    _openMultibutton = Named<engine::Button>("OpenInMultiplayer");
    _previousButton = Named<engine::Button>("PreviousButton");
    // The second back button forwards to the first, so it runs whatever action the current screen
    // put there and needs no rewiring. CommonSetHeader leaves this listener in place.
    if (_back2) _back2->onClick.AddListener([this] { DoBackButton1(); }, this);
    Show(_increatePanel, false);
    co_await engine::WaitEndOfFrame{};
}

// A null title keeps the current text. _previousButton is not among the buttons hidden here, so
// SetHeader and SetInGamePanel hide it themselves.
void HeaderPanel::CommonSetHeader(const std::string* title) {
    for (const auto* button :
         {&_nextButton, &_backButton, &_back2, &_back3, &_openMultibutton, &_shareButton, &_saveButton})
        Show(*button, false);
    if (title && _textInfo) {
        // With a LocalizedText the title is treated as a key and looked up; without one it is
        // shown as written.
        if (auto* label = _textInfo->gameObject().GetComponent<LocalizedText>()) {
            label->key = *title;
            label->LocalizeText();
        } else {
            _textInfo->SetText(*title);
        }
    }
    // Screens share these two buttons, so the last screen's actions must go before new ones are
    // added, or one press would run both.
    if (_backButton) _backButton->onClick.RemoveAllListeners();
    if (_nextButton) _nextButton->onClick.RemoveAllListeners();
}

void HeaderPanel::SetHeader(Action backEvent, Action secondaryEvent, const std::string& title,
                            bool backbutton, bool nextbutton, SpriteChoices) {
    CommonSetHeader(&title);
    Show(_nextButton, nextbutton);
    Show(_backButton, backbutton);
    // Added even when backbutton is false, which keeps the action reachable through DoBackButton1
    // while the button is hidden.
    if (_backButton && backEvent) _backButton->onClick.AddListener(std::move(backEvent));
    if (_nextButton && secondaryEvent) _nextButton->onClick.AddListener(std::move(secondaryEvent));
    SetHeaderImageEnabled(true);
    Show(_extraPanel, true);
    for (const auto* button :
         {&_back2, &_back3, &_openMultibutton, &_saveButton, &_shareButton, &_previousButton})
        Show(*button, false);
}

void HeaderPanel::SetHeader(Action, const std::string& title, std::shared_ptr<engine::Sprite> colorHeader) {
    // The bar and the extra panel are separate images, so both need the override to match.
    if (auto* own = gameObject().GetComponent<engine::Image>()) own->SetOverrideSprite(colorHeader);
    if (auto* extra = _extraPanel ? _extraPanel->GetComponent<engine::Image>() : nullptr)
        extra->SetOverrideSprite(colorHeader);
    CommonSetHeader(&title);
    Show(_nextButton, false);
    Show(_backButton, false);
    SetHeaderImageEnabled(true);
    Show(_extraPanel, true);
    Show(_coinsHolder, true);
}

void HeaderPanel::SetProfile(Action, Action, const std::string& title, std::shared_ptr<engine::Sprite>) {
    ShowChild(0, true);
    CommonSetHeader(&title);
    Show(_coinsHolder, true);
    SetHeaderImageEnabled(true);
    Show(_extraPanel, true);
}

void HeaderPanel::SetCommunity(Action, Action, const std::string& title) {
    CommonSetHeader(&title);
    ShowChild(0, true);
    // Also switches the title object off, so the text set above is stored but not visible.
    SetHeaderSprite(SpriteChoices::Purple);
}

void HeaderPanel::SetInGamePanel(const std::string& title, Action backEvent, bool, Action shareMulti) {
    CommonSetHeader(&title);
    SetHeaderImageEnabled(false);
    Show(_backButton, false);
    Show(_nextButton, false);
    Show(_previousButton, false);
    Show(_back3, true);
    // Stopped before the images are cleared; a fade still running would write its own colours over
    // them on the next frame.
    headerFade.Stop();
    SetColorImages(kClearWhite);
    // Shown only when the stored value is exactly 1, so a missing key or store keeps the button
    // hidden.
    Show(_shareButton, StoredInt(world(), StoreKeys::CanShare) == 1);
    Show(_saveButton, StoredInt(world(), StoreKeys::CanSave) == 1);
    if (_saveButton) _saveButton->onClick.AddListener([this] { SetSaveIcon(false); }, this);
    Replace(_shareButton, [this] { Show(inGamePopUp, true); });
    Show(_coinsHolder, true);
    Show(_extraPanel, false);
    SetHeaderSprite(SpriteChoices::None);
    // CommonSetHeader does not clear this button's listeners, so they are replaced here; otherwise
    // the back action of an earlier game would run too.
    Replace(_back3, std::move(backEvent));
    Replace(_shareButtonCommunity, std::move(shareMulti));
}

// Changes visibility only: the listeners stay, and DoBackButton1 can still run the back action.
void HeaderPanel::SetAllTopOff() {
    Show(_backButton, false);
    Show(_nextButton, false);
    Show(_back2, false);
    Show(_coinsHolder, false);
    Show(_back3, false);
}

void HeaderPanel::SetSaveIcon(bool state) {
    Show(_saveButton, state);
}

void HeaderPanel::HideShare() {
    Show(_shareButton, false);
    Show(_saveButton, false);
}

void HeaderPanel::DoBackButton1() {
    if (_backButton) _backButton->onClick.Invoke();
}

void HeaderPanel::SetHeaderSprite(SpriteChoices choice) {
    // Keeps one step of history. Choosing the same look twice makes both fields equal, and the
    // look before it is forgotten.
    lastSpriteChoice = currentSpriteChoice;
    currentSpriteChoice = choice;
    auto* extra = _extraPanel ? _extraPanel->GetComponent<engine::Image>() : nullptr;
    if (choice == SpriteChoices::Black) {
        SetColorImages(kClearWhite);
        ShowChild(3, true);
        if (extra) extra->SetColor(engine::Color::Black());
    } else {
        ShowChild(3, false);
        // Only one fade may drive the three images, or two would pull them towards different goals
        // every frame.
        headerFade.Stop();
        headerFade = StartRoutine(FadeBetweenImages(static_cast<int>(choice)));
        // Removes the black tint that the Black choice puts on the extra panel.
        if (choice == SpriteChoices::None && extra) extra->SetColor(engine::Color::White());
    }
    if (_textInfo) _textInfo->gameObject().SetActive(false);
}

// Each image is paired with the number of its choice; the one equal to aim goes to white and the
// others to clear. An aim that matches none of them fades out all three.
engine::Routine HeaderPanel::FadeBetweenImages(int aim) {
    const std::pair<engine::Ref<engine::Image>, int> images[] = {{redH, 2}, {purpleH, 0}, {rainbowH, 1}};
    float elapsed = 0;
    while (elapsed < kFadeSeconds) {
        elapsed += world().time().unscaledDeltaTime();
        // The cap makes the last step exactly 1, so the images end on their goals even when a long
        // frame overshoots the duration.
        const float t = std::min(elapsed / kFadeSeconds, 1.0f);
        for (const auto& [image, own] : images) {
            if (!image) continue;
            const engine::Color goal = own == aim ? engine::Color::White() : kClearWhite;
            // Blends from the current colour rather than a saved start, so an interrupted fade
            // carries on from where it was and the curve eases out. With four equal steps, t is
            // 0.25, 0.5, 0.75 and 1, and an alpha starting at 0 becomes 0.25, 0.625, about 0.91
            // and 1.
            image->SetColor(engine::math::Lerp(image->color(), goal, t));
        }
        co_await engine::NextFrame{};
    }
}

void HeaderPanel::SetColorImages(const engine::Color& color) {
    for (const auto* image : {&redH, &purpleH, &rainbowH})
        if (*image) (*image)->SetColor(color);
}

// Children are addressed by their order under the header, so reordering them in the scene changes
// what is shown. An index past the end is ignored: index 3 needs at least four children.
void HeaderPanel::ShowChild(int index, bool shown) {
    if (index < gameObject().childCount()) gameObject().GetChild(index).SetActive(shown);
}

void HeaderPanel::SetHeaderImageEnabled(bool enabled) {
    if (auto* own = gameObject().GetComponent<engine::Image>()) own->SetEnabled(enabled);
}

// Affects whether the buttons react, not whether they are shown. The Set methods do not reset it,
// so a disabled state carries over to the next header until this is called with true.
void HeaderPanel::ButtonsState(bool state) {
    for (const auto* button : {&_backButton, &_back2, &_back3, &_openMultibutton})
        if (*button) (*button)->SetInteractable(state);
}

} // namespace plimmo
