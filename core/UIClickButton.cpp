// Init, step by step:
//   1  keeps the flags, the sound, the canvas, the filling-bar callback, the path and the argument
//   2  takes the toolkit Button and makes OnClick its only click listener
//   3  DeactivateButton(!locked, false); keeps the lock screen
//   4  "Inactive" shows unless removeBackground; "Locked" shows only on a locked button
//   5  finds the highlight images and the picture; "Highlight" shows unless removeHighlight; both
//      highlight images off
//   6  the colour picker button ("Temp.Set.Color.Multi") loses "ImageColor" and shows the picker bar
//   7  "Text" shows the argument; the three ingredients are localised under their capitalised names
//   8  the picture shows the sprite; dynamicHighlight: the background shows it too, otherwise the
//      full highlight is the one used
//   9  a colour record tints the picture (and, for "Temp.Set.Color", the "Extra Color" swatch)
//  10  no highlight; CustomInit
#include "core/UIClickButton.h"

#include "core/AudioAssistant.h"
#include "core/ColorJson.h"
#include "core/LocalizedText.h"
#include "core/PlimmoApp.h"
#include "core/PlimmoNotifications.h"
#include "core/PlimmoSpriteTable.h"
#include "core/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <utility>

namespace plimmo {

namespace {

constexpr const char* kColorPickerBarSprite = "Color Picker Bar";

bool IsIngredient(const std::string& text) {
    return text == "borax" || text == "water" || text == "glue";
}

} // namespace

void UIClickButton::Init(engine::GameObject* canvas, const ButtonInfo& bi,
                         std::function<void(const std::string&, float)> updateFillingBar, bool locked,
                         bool removeBackground, bool removeHighlight, bool dynamicHighlight,
                         const std::string& sound, engine::GameObject* lockScreen) {
    _removeHighlight = removeHighlight;
    _sound = sound;
    _canvas = canvas;
    _updateFillingBar = std::move(updateFillingBar);
    // The record's names cross here: buttonName holds the path to send, and notification holds the
    // argument that goes with it.
    _notification = bi.buttonName;
    buttonInfo = bi.notification;

    _clickEvent = gameObject().GetComponent<engine::Button>();
    if (_clickEvent) {
        // Clearing first keeps a repeated Init from leaving two listeners, which would send the
        // notification twice per click.
        _clickEvent->onClick.RemoveAllListeners();
        _clickEvent->onClick.AddListener([this] { OnClick(); }, this);
    } else {
        engine::Log::Error("UIClickButton " + gameObject().name() + ": no Button on the button's object");
    }

    // Needs _clickEvent from the step above. On a first Init _locked is still false here, so the
    // argument alone decides whether the button can be clicked.
    DeactivateButton(!locked, false);
    _lockedScreen = lockScreen;

    if (engine::Image* background = ChildImage("Inactive", true)) background->SetEnabled(!removeBackground);
    _lockedImage = Child("Locked", true);
    if (_lockedImage) _lockedImage->SetActive(locked);

    _highlightImage = ChildImage("Highlight", true);
    _highlightImageFull = ChildImage("FullHighlight", false);
    _displayImage = ChildImage("Image", true);
    // Two switches are in play: removeHighlight turns the whole object off for good, while the
    // image's enabled flag is what Highlight toggles on each click.
    if (_highlightImage) _highlightImage->gameObject().SetActive(!removeHighlight);
    if (_highlightImage) _highlightImage->SetEnabled(false);
    if (_highlightImageFull) _highlightImageFull->SetEnabled(false);
    _locked = locked;

    // This kind of button shows the picker bar in "Extra Color" instead of a single colour, so its
    // "ImageColor" part is removed.
    if (_notification == PlimmoNotifications::SetTempColorMulti) {
        if (engine::GameObject* swatch = Child("ImageColor", false)) swatch->Destroy();
        ShowColorPickerBar();
    }

    SetLabel(bi.notification);

    if (_displayImage) _displayImage->SetSprite(bi.sprite);
    if (dynamicHighlight) {
        if (engine::Image* background = ChildImage("Inactive", false)) background->SetSprite(bi.sprite);
    } else {
        // "Highlight" was disabled above and stays dark from here on, because Highlight now
        // reaches only the full image. Without a "FullHighlight" child this becomes null and the
        // button shows no highlight at all.
        _highlightImage = _highlightImageFull;
    }

    // For a colour record the notification text is the colour's JSON, the same text that is sent
    // as the argument. The picture must have been looked up by now to take the tint.
    if (bi.color) ApplyColor(bi.notification);

    // Runs after the choice of highlight image is final, and CustomInit comes last so that a
    // derived button finds every field set.
    Highlight(false);
    CustomInit();
}

void UIClickButton::OnClick() {
    if (!dragging) OnInteracted(false);
}

void UIClickButton::OnInteracted(bool locked) {
    (void)locked;
    // Clearing the row also clears this button, so its own highlight has to be switched on
    // afterwards. Both happen before the app root is checked: a click still moves the highlight
    // when nothing can be sent.
    RemoveHighlight();
    Highlight(true);
    PlimmoApp* root = app();
    if (!root) {
        engine::Log::Warning("UIClickButton " + gameObject().name() + ": no app root; \"" + _notification +
                             "\" is not sent");
        return;
    }
    root->Notify(_notification, &gameObject(), {buttonInfo});
    if (root->AudioManager) root->AudioManager->Shot(_sound);
}

void UIClickButton::Highlight(bool state) {
    // The images then stay disabled, as Init left them.
    if (_removeHighlight) return;
    if (_highlightImage) _highlightImage->SetEnabled(state);
}

void UIClickButton::RemoveHighlight() {
    // A button without a parent has no row, so it clears just itself.
    engine::GameObject* parent = gameObject().parent();
    if (!parent) {
        Highlight(false);
        return;
    }
    // Looks at direct children only and passes over those without a UIClickButton. Each sibling
    // still applies its own _removeHighlight.
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto* sibling = parent->GetChild(i).GetComponent<UIClickButton>()) sibling->Highlight(false);
}

void UIClickButton::DeactivateButton(bool state, bool force) {
    // The forced path does not look at _locked, so a forced true makes even a locked button
    // interactable. The component's own enabled state changes only here.
    if (force) {
        SetEnabled(state);
        if (_clickEvent) _clickEvent->SetInteractable(state);
        return;
    }
    // The lock wins over the request: state true with _locked true gives false.
    if (_clickEvent) _clickEvent->SetInteractable(state && !_locked);
}

void UIClickButton::OnPointerDown(engine::PointerEventData& eventData) {
    (void)eventData;
    _startLocation = transform().position();
}

void UIClickButton::OnPointerClick(engine::PointerEventData& eventData) {
    (void)eventData;
}

void UIClickButton::OnEnable() {
    // Before Init has found the picture this does nothing. Later it restores white, or the tint
    // that ApplyColor stored.
    if (_displayImage) _displayImage->SetColor(enableColor);
}

void UIClickButton::OnDisable() {
    // Only the picture turns grey; enableColor keeps its value, which is what lets OnEnable bring
    // the colour back.
    if (_displayImage) _displayImage->SetColor(kHiddenColor);
    CustomDisable();
}

engine::GameObject* UIClickButton::Child(const char* name, bool required) const {
    // `required` affects only the log line; the caller gets null for a missing child either way
    // and has to check for it.
    engine::GameObject* child = gameObject().FindDeep(name);
    if (!child && required)
        engine::Log::Error("UIClickButton " + gameObject().name() + ": no child \"" + name + "\"");
    return child;
}

engine::Image* UIClickButton::ChildImage(const char* name, bool required) const {
    engine::GameObject* child = Child(name, required);
    if (!child) return nullptr;
    auto* image = child->GetComponent<engine::Image>();
    // A child that exists without an Image is logged even when it is optional, since that points
    // to a wrongly built template.
    if (!image)
        engine::Log::Error("UIClickButton " + gameObject().name() + ": child \"" + name + "\" has no Image");
    return image;
}

void UIClickButton::SetLabel(const std::string& text) {
    engine::GameObject* label = Child("Text", false);
    if (!label) return;
    _displayText = label->GetComponent<engine::Text>();
    if (_displayText) _displayText->SetText(text);
    // Matching is exact and in lower case, so "glue" goes on to be localised under the key "Glue",
    // while any other text stays as set above. It also means FirstCharToUpper never gets the empty
    // input it throws on.
    if (!IsIngredient(text)) return;
    if (auto* localized = label->GetComponent<LocalizedText>()) {
        localized->key = StringExtensions::FirstCharToUpper(text);
        localized->LocalizeText();
    }
}

void UIClickButton::ShowColorPickerBar() {
    engine::Image* bar = ChildImage("Extra Color", true);
    if (!bar) return;
    PlimmoApp* root = app();
    const PlimmoSpriteTable* sprites = root ? root->GetModel<PlimmoSpriteTable>() : nullptr;
    if (!sprites) {
        engine::Log::Info("UIClickButton: no picture table in the data model; the colour picker button "
                          "shows no \"Color Picker Bar\"");
        return;
    }
    bar->SetSprite(sprites->GetSpecificPlimmoSprite(kColorPickerBarSprite));
}

void UIClickButton::ApplyColor(const std::string& json) {
    std::optional<engine::Color> parsed = ColorJson::Read(json, "the colour of a colour button");
    // A colour that cannot be read leaves enableColor and the picture as they were.
    if (!parsed) return;
    // Stored as well as applied, because hiding the button overwrites the picture's colour.
    enableColor = *parsed;
    if (_displayImage) _displayImage->SetColor(enableColor);
    // Limited to this path because on the multi-colour button the same child carries the picker
    // bar, which is to keep its own colours.
    if (_notification == PlimmoNotifications::SetTempColor)
        if (engine::Image* swatch = ChildImage("Extra Color", true)) swatch->SetColor(enableColor);
}

} // namespace plimmo
