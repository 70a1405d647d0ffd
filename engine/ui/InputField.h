#pragma once
// InputField: one line of editable text. A click focuses it (and selects it in the EventSystem); while
// focused, each frame's typed text (Input::inputString) is inserted at the caret, Backspace (or a '\b'
// in the typed text) deletes the character before the caret, Left and Right move the caret, and Return
// (or a '\n') ends the edit. Pressing anywhere else ends it too. A caret is drawn after the character
// before it, blinking, while focused.
// characterLimit (0 = none) caps the number of characters (code points); typed text beyond it is dropped.
// onValueChanged fires with the text after every change made by typing; onEndEdit fires with the text
// when a focused edit ends. Setting the text from code fires onValueChanged only when it changes.
//
// Owned by its object. textComponent is the Text that shows the value (a child "Text"); placeholder,
// when set, is shown only while the text is empty. The caret is a child object "Caret" the field makes
// itself when it wakes.

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace engine {

class Graphic;
class Image;
class Text;

class InputField : public Selectable, public PointerClickHandler {
public:
    static constexpr float kCaretBlinkRate = 0.85f; // blinks per second
    static constexpr float kCaretWidth = 4.0f;      // canvas units

    InputField() = default;

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the character limit; fires onValueChanged when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int characterLimit() const { return characterLimit_; }
    // 0 = no limit; a shorter limit cuts the current text.
    void SetCharacterLimit(int limit);

    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return focused_; }
    // Focuses the field (and selects it); typed text goes in from the next frame's Update.
    void ActivateInputField();
    // Ends the edit: onEndEdit fires when it was focused.
    void DeactivateInputField();

    // Where the caret is: the number of characters before it.
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    // Is the caret drawn this frame?
    bool caretVisible() const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void Set(std::string text, bool notify);
    void Insert(const std::string& utf8);
    void DeleteBeforeCaret();
    void ShowText();
    void PlaceCaret();
    void MakeCaret();
    int Length() const;

    std::string text_;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Ref<Image> caretImage_;
    bool focused_ = false;
    // The frame in which the field was focused: typing counts from the next one.
    int focusFrame_ = -1;
    int caret_ = 0;
    float blinkStart_ = 0.0f;
};

} // namespace engine
