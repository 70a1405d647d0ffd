#pragma once
// UIClickButton: one button of a selection row (a background, an ingredient, a colour, a sprinkle, a
// shape). A click highlights it among its siblings, sends its notification path with its argument on
// the app's bus and plays its sound. A component on the root of a button template (see the "UI/..."
// templates of the scene content), beside the toolkit Button whose click it takes over; owned by that
// object. UISelectionPanel instantiates the template and calls Init.
//
// Named children of the template, found depth-first below the button:
//   "Image"          the picture (ButtonInfo::sprite; a colour button's tint)
//   "Highlight"      the highlight image; "FullHighlight" (optional) the one used without dynamicHighlight
//   "Inactive"       the background image
//   "Locked"         the lock mark, shown only on a locked button
//   "Text"           (optional) the label, showing ButtonInfo::notification, with a LocalizedText
//   "ImageColor", "Extra Color"   (colour buttons) the swatch parts
// A missing required child logs one line and Init goes on without it.
//
// While the button is hidden its picture is grey; shown again, it takes enableColor.
// The toolkit button's click reaches OnClick unless a drag is going on (`dragging`, set by the drag
// button that derives from this one).

#include "core/ButtonInfo.h"
#include "core/PlimmoElement.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace plimmo {

class UIClickButton : public PlimmoElement,
                      public engine::PointerClickHandler,
                      public engine::PointerDownHandler {
public:
    // The colour of a hidden button's picture.
    static constexpr engine::Color kHiddenColor{0.5f, 0.5f, 0.5f, 1.0f};

    engine::Ref<engine::Text> _displayText;
    engine::Ref<engine::Image> _displayImage;
    engine::Ref<engine::Image> _highlightImage;
    engine::Ref<engine::Image> _highlightImageFull;
    engine::Ref<engine::GameObject> _lockedImage;
    engine::Vector3 _startLocation{0.0f}; // world position at the last pointer-down
    std::string _sound;                   // effect clip played on a click
    engine::Ref<engine::Button> _clickEvent;
    engine::Ref<engine::GameObject> _canvas; // the root canvas's object
    std::string buttonInfo;                  // the argument sent
    std::string _notification;               // the path sent
    bool dragging = false;
    std::function<void(const std::string&, float)> _updateFillingBar;
    engine::Color enableColor = engine::Color::White();
    engine::Ref<engine::GameObject> _lockedScreen;
    bool _locked = false;
    bool _removeHighlight = false;

    // Sets the button up from its record; see the header of the .cpp for the steps.
    void Init(engine::GameObject* canvas, const ButtonInfo& bi,
              std::function<void(const std::string&, float)> updateFillingBar, bool locked,
              bool removeBackground, bool removeHighlight, bool dynamicHighlight, const std::string& sound,
              engine::GameObject* lockScreen);

    // What a click does: clears the row's highlights, highlights this one, sends the path with
    // [buttonInfo] (the sending object as target) and plays the sound. `locked` is not read.
    void OnInteracted(bool locked);
    // Shows or hides the highlight; nothing on a button made with removeHighlight.
    void Highlight(bool state);
    // Clears the highlight of every UIClickButton among its parent's children, itself included.
    void RemoveHighlight();
    // force: the component itself and the toolkit button follow `state`. Otherwise only the toolkit
    // button, which stays non-interactable on a locked button.
    void DeactivateButton(bool state, bool force);

    // Remembers where the button was (_startLocation).
    void OnPointerDown(engine::PointerEventData& eventData) override;
    // Acts only on a locked button; no button is ever locked, so it does nothing.
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // Hooks for derived buttons: CustomInit runs at the end of Init, CustomDisable when it is hidden.
    virtual void CustomDisable() {}
    virtual void CustomInit() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The toolkit button's click.
    void OnClick();
    engine::GameObject* Child(const char* name, bool required) const;
    engine::Image* ChildImage(const char* name, bool required) const;
    void SetLabel(const std::string& text);
    void ShowColorPickerBar();
    void ApplyColor(const std::string& json);
};

} // namespace plimmo
