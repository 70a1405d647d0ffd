/*
 * Rewires one shared dialog on each open. Every OpenPopUp form runs the same three steps: Open
 * shows the panel and resets the cancel and close buttons, SetTexts fills the labels, and Confirm
 * resets the OK button and returns its event. Callers add their own actions to the returned event
 * afterwards, so those actions last only until the next open clears them.
 */
#include "screens/DynamicPopUp.h"

#include "core/LocalizedText.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/AppUIManager.h"

namespace plimmo {

namespace {

// Gives null both when no object has the name and when that object lacks the component, so each
// use of a part tests it first.
template <class T> T* Part(engine::GameObject& dialog, const char* name) {
    engine::GameObject* found = AppUIManager::GetTransform(&dialog, name);
    return found ? found->GetComponent<T>() : nullptr;
}

// The label shows the key's text in the current language (the key itself without a table entry,
// through LocalizedText's base-text rule), followed by `extra` as it is.
void Localize(engine::Text* label, const std::string& key, const std::string& extra) {
    if (!label) return;
    // Must come before LocalizeText: the raw key is the base text that remains when the table has
    // no entry.
    label->SetText(key);
    if (auto* localized = label->gameObject().GetComponent<LocalizedText>()) {
        localized->key = key;
        // Assigned even when extra is empty, or the suffix of the previous message would stay on
        // the shared label.
        localized->extraText = extra;
        localized->LocalizeText();
    } else {
        label->SetText(key + extra);
    }
}

} // namespace

void DynamicPopUp::Getref() {
    _title = Part<engine::Text>(gameObject(), "TitleText");
    _info = Part<engine::Text>(gameObject(), "InfoText");
    _okText = Part<engine::Text>(gameObject(), "OkText");
    _okayButton = Part<engine::Button>(gameObject(), "OKButton");
    _backButton = Part<engine::Button>(gameObject(), "CloseButton");
    if (_okayButton) _okayButton->onClick.RemoveAllListeners();
}

engine::UiEvent<>* DynamicPopUp::OpenPopUp(const std::string& title, const std::string& info,
                                           const std::string& buttonDisplay, bool primery) {
    Open(false, nullptr);
    _primery = primery;
    SetTexts(title, info, "", buttonDisplay, "Cancel");
    return Confirm();
}

engine::UiEvent<>* DynamicPopUp::OpenPopUp(const std::string& title, const std::string& info,
                                           const std::string& buttonDisplay, bool primery,
                                           engine::GameObject*& backButton) {
    Open(false, nullptr);
    backButton = _backButton ? &_backButton->gameObject() : nullptr;
    _primery = primery;
    SetTexts(title, info, "", buttonDisplay, "Cancel");
    return Confirm();
}

engine::UiEvent<>* DynamicPopUp::OpenPopUp(const std::string& title, const std::string& info,
                                           const std::string& buttonDisplay, bool primery,
                                           engine::UiEvent<>*& backEvent,
                                           const std::string& unlocalizedtext) {
    Open(false, nullptr);
    // Taken after Open has cleared the event and added Close. Listeners the caller adds here
    // therefore stay, and run behind Close.
    backEvent = _backButton ? &_backButton->onClick : nullptr;
    _primery = primery;
    SetTexts(title, info, unlocalizedtext, buttonDisplay, "Cancel");
    return Confirm();
}

engine::UiEvent<>* DynamicPopUp::OpenPopUp(const std::string& title, const std::string& info,
                                           const std::string& buttonDisplay, bool primery,
                                           const std::string& cancel, std::function<void()> backEvent,
                                           engine::Button*& closeButton) {
    // Read before the move below, since a moved-from std::function may no longer tell whether it
    // held an action.
    const bool hasSecondAction = static_cast<bool>(backEvent);
    Open(true, std::move(backEvent));
    // Has to follow Open, which shows the cancel button again on every call.
    if (_backButton && !hasSecondAction) _backButton->gameObject().SetActive(false);
    closeButton = _closeButton.get();
    _primery = primery;
    SetTexts(title, info, "", buttonDisplay, cancel);
    return Confirm();
}

void DynamicPopUp::Open(bool closeButtonForm, std::function<void()> backEvent) {
    // Undoes the hiding done by an earlier close-button form without a second action; otherwise a
    // plain question opened next would have no cancel button.
    if (_backButton) _backButton->gameObject().SetActive(true);
    // The opening routine is started only on an active dialog; on an inactive one the texts and
    // listeners are still set, but the panel does not open.
    if (gameObject().activeInHierarchy()) StartRoutine(OpenPanel(_background.get()));
    if (_closeButton) _closeButton->gameObject().SetActive(closeButtonForm);
    if (!closeButtonForm) {
        if (_backButton) {
            _backButton->onClick.RemoveAllListeners();
            _backButton->onClick.AddListener([this] { Close(); }, this);
        }
        return;
    }
    if (_backButton) _backButton->onClick.RemoveAllListeners();
    if (_closeButton) {
        _closeButton->onClick.RemoveAllListeners();
        _closeButton->onClick.AddListener([this] { Close(); }, this);
    }
    // Close is not added here, so in this form the cancel button runs only the caller's action and
    // the dialog stays open unless that action closes it.
    if (_backButton && backEvent) _backButton->onClick.AddListener(std::move(backEvent));
}

void DynamicPopUp::SetTexts(const std::string& title, const std::string& info, const std::string& extra,
                            const std::string& buttonDisplay, const std::string& backLabel) {
    Localize(_title.get(), title, "");
    Localize(_info.get(), info, extra);
    Localize(_okText.get(), buttonDisplay, "");
    if (_backText) {
        _backText->key = backLabel;
        _backText->LocalizeText();
    }
}

engine::UiEvent<>* DynamicPopUp::Confirm() {
    if (!_okayButton) return nullptr;
    // Drops the previous caller's action. Without this, confirming a second question would also
    // carry out the first one.
    _okayButton->onClick.RemoveAllListeners();
    _okayButton->onClick.AddListener([this] { Close(); }, this);
    if (auto* animation = gameObject().GetComponent<engine::Animation>()) animation->Play();
    return &_okayButton->onClick;
}

// Follows whatever the last Open wired to the cancel button: Close plus the caller's additions in
// the plain forms, only backEvent in the close-button form, and nothing if that was empty.
void DynamicPopUp::InvokeBackEvent() {
    if (_backButton) _backButton->onClick.Invoke();
}

} // namespace plimmo
