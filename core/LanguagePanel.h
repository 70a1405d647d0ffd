#pragma once
// LanguagePanel: the language drop-down of the settings screen. A main button opens and closes the list
// of language buttons and flips the arrow beside it; the label shows the language in use. The language
// buttons of the list are the scene's: each calls SelectLanguage with its language's name.
//
// Its parts are found below the panel by name each time it is shown (OnEnable, through Ref()):
//   "MainButton"            the button that opens and closes the list (openClose)
//   "SelectLangaugePanle"   the list of language buttons (listOfLanguage)
//   "Arrow"                 the arrow, flipped upside down while the list is closed (arrow)
//   "SelectedText"          the label with the current language (selectedText)
// A missing part is logged once per showing and what needs it is skipped.
//
// Choosing a language stores it under "Language" and sends "App.Language" with it over the app root's
// bus; the controller loads the table and raises the language-changed event.

#include "core/PlimmoElement.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace plimmo {

class LanguagePanel : public PlimmoElement {
public:
    engine::Ref<engine::Button> openClose;
    engine::Ref<engine::GameObject> listOfLanguage;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::Text> selectedText;

    // Finds the parts, shows the stored language, closes the list and binds the main button.
    void Ref();
    // Opens the list when closed, closes it when open.
    void TriggerSelect();
    void SelectLanguage(const std::string& l);

    // What the label shows for a language: its name, Arabic in its own joined script.
    static std::string DisplayName(const std::string& language);

protected:
    void OnEnable() override;
};

} // namespace plimmo
