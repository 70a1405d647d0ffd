#pragma once
// HeaderPanel: the bar at the top of every screen: a localised title, the coin counter's holder, the
// back and step buttons, the in-game save and share buttons and a background of three stacked colour
// images that cross-fade into each other. Each screen puts it into its own mode with one call; the
// modes decide which buttons show and what they do.
//
// A view on the header object, owned by it; the UI root holds it (AppUIManager::_headerPanel) and runs
// its set-up at start-up. The scene sets the images, the title, the coin holder and the in-game
// buttons; Init finds the named children. The header object's own Image is the bar's background; its
// first child is the strip the profile-like modes show, its fourth child the black look's overlay.
// The cross-fade is a routine of this component (at most one runs).
//
// ButtonsState locks the buttons that leave a screen - first and second back, in-game back, open in
// multiplayer - while a fade or a screen switch runs, and unlocks them at its end, so a second tap on
// back during a close's fade does nothing.

#include "core/HeaderBarButtons.h"
#include "core/PlimmoView.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace plimmo {

class HeaderPanel : public PlimmoView, public HeaderBarButtons {
public:
    enum class SpriteChoices { Purple = 0, Rainbow = 1, Red = 2, Black = 3, None = 4 };
    using Action = std::function<void()>;

    static constexpr float kFadeSeconds = 0.75f;

    // ---- found by Init
    engine::Ref<engine::GameObject> _extraPanel;    // "Extra Panel"
    engine::Ref<engine::GameObject> _increatePanel; // "IncreatePanel"
    engine::Ref<engine::Button> _nextButton;        // "NextButton"
    engine::Ref<engine::Button> _backButton;        // "BackButton"
    engine::Ref<engine::Button> _back2;             // "BackButton 2"
    engine::Ref<engine::Button> _back3;             // "BackButton 3": the in-game back
    engine::Ref<engine::Button> _openMultibutton;   // "OpenInMultiplayer"
    engine::Ref<engine::Button> _previousButton;    // "PreviousButton"
    // ---- set on the scene
    engine::Ref<engine::GameObject> _coinsHolder;
    engine::Ref<engine::Button> _shareButton, _saveButton, _shareButtonCommunity;
    engine::Ref<engine::GameObject> inGamePopUp;
    engine::Ref<engine::Text> _textInfo;
    engine::Ref<engine::Image> redH, purpleH, rainbowH;
    SpriteChoices lastSpriteChoice = SpriteChoices::Purple;
    SpriteChoices currentSpriteChoice = SpriteChoices::Purple;
    engine::RoutineHandle headerFade;

    // Set-up: finds the named children, makes the second back button fire the first one, hides the
    // "IncreatePanel"; ends at the end of the frame. Await it from the caller's routine.
    engine::Routine Init() override;

    // ---- modes
    // Hides every step and in-game button; `title` (when given) becomes the title's key.
    void CommonSetHeader(const std::string* title);
    void SetHeader(const std::string& title) { CommonSetHeader(&title); }
    // The plain header of the profile: back shown iff `backbutton`, next iff `nextbutton`.
    void SetHeader(Action backEvent, Action secondaryEvent, const std::string& title, bool backbutton,
                   bool nextbutton, SpriteChoices coloHeader);
    // The settings and multiplayer-page header with its background sprite.
    void SetHeader(Action settingEvent, const std::string& title,
                   std::shared_ptr<engine::Sprite> colorHeader);
    void SetProfile(Action action, Action settingEvent, const std::string& title,
                    std::shared_ptr<engine::Sprite> color);
    void SetCommunity(Action action, Action settingEvent, const std::string& title);
    // The in-game screen: the in-game back runs `backEvent`, save and share follow "CanSave" and
    // "CanShare", the coin holder shows, the look becomes None.
    void SetInGamePanel(const std::string& title, Action backEvent, bool fromCommunity, Action shareMulti);
    void SetAllTopOff();
    void SetSaveIcon(bool state);
    void HideShare();
    void DoBackButton1();

    // ---- look
    void SetHeaderSprite(SpriteChoices choice);
    void ButtonsState(bool state) override;

private:
    engine::Routine FadeBetweenImages(int aim);
    void SetColorImages(const engine::Color& color);
    void ShowChild(int index, bool shown);
    void SetHeaderImageEnabled(bool enabled);
    template <class T> T* Named(const char* name) const;
};

} // namespace plimmo
