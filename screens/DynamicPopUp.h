#pragma once
// DynamicPopUp: the generic dialog every subsystem uses for questions and errors: a title, a message,
// a confirm (OK) button and a cancel button, all driven by localisation keys, plus a separate close
// button for the close-button form. One dialog object serves the whole main scene; each open
// overwrites its texts and listeners, so a second open replaces the first and drops its actions.
//
// A pop-up (PopUpPanel: one on screen at a time, closed with its close clip) on the dialog object,
// owned by it. The UI root shows the dialog object, then calls an OpenPopUp form (its wrappers are
// AppUIManager::OpenDynamicPanel). Both buttons close the dialog by themselves, before any listener a
// caller adds, unless the caller removes the OK event's listeners. The parts are found by name
// anywhere under the dialog when Getref runs: "TitleText", "InfoText", "OkText", "OKButton",
// "CloseButton"; `_closeButton` and `_backText` are set on the scene.
//
// The close-button form has no second labelled action: its cancel button runs the caller's
// `backEvent` (none: the cancel button is hidden) and only the close button closes the dialog.

#include "core/PopUpPanel.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiEvent.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace plimmo {

class LocalizedText;

class DynamicPopUp : public PopUpPanel {
public:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _info;
    engine::Ref<engine::Text> _okText;
    engine::Ref<LocalizedText> _backText;
    engine::Ref<engine::Button> _okayButton;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _closeButton;
    bool _primery = false; // the last caller's flag; nothing reads it

    // Finds the parts and clears the confirm button's listeners.
    void Getref();

    // Each returns the confirm button's click event (none when the dialog has no OK button).
    engine::UiEvent<>* OpenPopUp(const std::string& title, const std::string& info,
                                 const std::string& buttonDisplay, bool primery);
    // `backButton` (out): the cancel button's object.
    engine::UiEvent<>* OpenPopUp(const std::string& title, const std::string& info,
                                 const std::string& buttonDisplay, bool primery,
                                 engine::GameObject*& backButton);
    // `backEvent` (out): the cancel button's click event; `unlocalizedtext` follows the message as it is.
    engine::UiEvent<>* OpenPopUp(const std::string& title, const std::string& info,
                                 const std::string& buttonDisplay, bool primery,
                                 engine::UiEvent<>*& backEvent, const std::string& unlocalizedtext);
    // The close-button form; `closeButton` (out): the close button.
    engine::UiEvent<>* OpenPopUp(const std::string& title, const std::string& info,
                                 const std::string& buttonDisplay, bool primery, const std::string& cancel,
                                 std::function<void()> backEvent, engine::Button*& closeButton);

    // The back key on the dialog: the cancel button's click.
    void InvokeBackEvent() override;

private:
    void Open(bool closeButtonForm, std::function<void()> backEvent);
    void SetTexts(const std::string& title, const std::string& info, const std::string& extra,
                  const std::string& buttonDisplay, const std::string& backLabel);
    engine::UiEvent<>* Confirm();
};

} // namespace plimmo
