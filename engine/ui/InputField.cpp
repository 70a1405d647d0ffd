/*
 * Edits a UTF-8 string at a caret counted in code points and mirrors it to a label and a
 * placeholder. Typed text goes from Update through Insert or DeleteBeforeCaret to Set, which
 * applies the limit, stores the text, refreshes the display and then notifies. Focus starts in
 * ActivateInputField and ends in DeactivateInputField. PlaceCaret turns the caret index into a
 * position taken from the label's layout.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Code points in a UTF-8 string.
int CodePoints(const std::string& s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return !IsContinuation(c); }));
}

// The byte offset of code point `index` (the size for index past the end).
size_t ByteOffset(const std::string& s, int index) {
    size_t at = 0;
    // Only bytes that start a character advance `seen`, so the offset falls on a character
    // boundary: in "éa", index 1 gives byte 2.
    for (int seen = 0; at < s.size(); ++at) {
        if (IsContinuation(static_cast<unsigned char>(s[at]))) continue;
        if (seen++ == index) return at;
    }
    return s.size();
}

// Splits UTF-8 into its code points, each as its own string.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (char c : s) {
        if (!out.empty() && IsContinuation(static_cast<unsigned char>(c)))
            out.back() += c;
        else
            out.emplace_back(1, c);
    }
    return out;
}

} // namespace

void InputField::Awake() {
    Selectable::Awake();
    if (!textComponent_)
        if (GameObject* child = gameObject().Find("Text")) textComponent_ = child->GetComponent<Text>();
    ShowText();
}

void InputField::OnDisable() {
    if (focused_) DeactivateInputField();
    Selectable::OnDisable();
}

int InputField::Length() const {
    return CodePoints(text_);
}

void InputField::SetText(std::string text) {
    Set(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Set(std::move(text), false);
}

// Every change of text_ goes through here. Listeners run last, so they see the new text, caret and
// label; equal text returns early and fires nothing.
void InputField::Set(std::string text, bool notify) {
    if (characterLimit_ > 0 && CodePoints(text) > characterLimit_)
        text.resize(ByteOffset(text, characterLimit_));
    if (text == text_) return;
    text_ = std::move(text);
    // Shorter text would leave the caret past its end: caret 5 with the new text "abc" becomes 3.
    caret_ = std::min(caret_, Length());
    ShowText();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    Set(text_, true);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    ShowText();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    ShowText();
}

void InputField::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, Length());
    blinkStart_ = world().time().realtimeSinceStartup();
    PlaceCaret();
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (!focused_) {
        // Set before Select, so whatever that triggers finds the field focused. The caret jumps to
        // the end only on a new focus; activating a focused field leaves it in place.
        focused_ = true;
        focusFrame_ = world().time().frameCount();
        caret_ = Length();
    }
    blinkStart_ = world().time().realtimeSinceStartup();
    if (EventSystem::Of(world()).currentSelectedGameObject() != &gameObject()) Select();
    PlaceCaret();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared first so that PlaceCaret hides the caret, and so that a listener calling back here
    // returns at once instead of firing onEndEdit again.
    focused_ = false;
    PlaceCaret();
    onEndEdit.Invoke(text_);
}

bool InputField::caretVisible() const {
    if (!focused_) return false;
    // Visible for the first half of each period counted from blinkStart_: at 0.85 blinks a second
    // the period is about 1.18 s, the visible half about 0.59 s.
    const float period = 1.0f / kCaretBlinkRate;
    const float phase = std::fmod(world().time().realtimeSinceStartup() - blinkStart_, period);
    return phase < period * 0.5f;
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::Update() {
    if (!focused_) return;
    if (world().time().frameCount() > focusFrame_) {
        const Input* input = world().Service<Input>();
        if (input) {
            // Keys run before typed text, so a caret move in the same frame decides where that
            // text goes.
            if (input->GetKeyDown(Key::Backspace)) DeleteBeforeCaret();
            if (input->GetKeyDown(Key::Left)) SetCaretPosition(caret_ - 1);
            if (input->GetKeyDown(Key::Right)) SetCaretPosition(caret_ + 1);
            Insert(input->inputString());
            if (focused_ && input->GetKeyDown(Key::Return)) {
                DeactivateInputField();
                return;
            }
        }
    }
    PlaceCaret();
}

void InputField::Insert(const std::string& utf8) {
    for (const std::string& ch : Characters(utf8)) {
        // A newline or an onValueChanged listener can end the edit midway; the remaining
        // characters are then dropped.
        if (!focused_) return;
        if (ch == "\b") {
            DeleteBeforeCaret();
        } else if (ch == "\n" || ch == "\r") {
            DeactivateInputField();
        } else if (static_cast<unsigned char>(ch[0]) >= 0x20 &&
                   (characterLimit_ == 0 || Length() < characterLimit_)) {
            std::string next = text_;
            next.insert(ByteOffset(next, caret_), ch);
            // Moved before Set, which clamps the caret and notifies: typing x into "ab" at caret 1
            // gives "axb" with caret 2.
            ++caret_;
            Set(std::move(next), true);
        }
    }
    blinkStart_ = world().time().realtimeSinceStartup();
}

void InputField::DeleteBeforeCaret() {
    if (caret_ <= 0) return;
    std::string next = text_;
    // The range covers one whole code point: in "aé" with caret 2 it is bytes 1 to 3.
    const size_t from = ByteOffset(next, caret_ - 1), to = ByteOffset(next, caret_);
    next.erase(from, to - from);
    --caret_;
    Set(std::move(next), true);
}

void InputField::ShowText() {
    if (textComponent_) textComponent_->SetText(text_);
    if (placeholder_) placeholder_->SetEnabled(text_.empty());
}

// Called by PlaceCaret while focused; makes the caret once a label exists, then reuses it.
// Anchoring it to the label's lower-left corner lets PlaceCaret measure positions from there.
void InputField::MakeCaret() {
    if (caretImage_ || !textComponent_) return;
    GameObject& caret = world().CreateObject("Caret", &textComponent_->gameObject());
    RectTransform& rect = caret.AddComponent<RectTransform>();
    rect.SetAnchors(Vector2(0.0f), Vector2(0.0f));
    rect.SetPivot({0.5f, 0.0f});
    Image& image = caret.AddComponent<Image>();
    image.SetColor(textComponent_->color());
    image.SetRaycastTarget(false);
    caretImage_ = &image;
}

void InputField::PlaceCaret() {
    if (!focused_) {
        if (caretImage_) caretImage_->gameObject().SetActive(false);
        return;
    }
    MakeCaret();
    if (!caretImage_) return;
    Text& label = *textComponent_;
    const auto layout = label.Layout();
    const float size = static_cast<float>(layout->fontSize > 0 ? layout->fontSize : label.fontSize());
    const Vector2 area = label.rectTransform().size();
    // Value % 3 is the column, value / 3 the row from the top: value 4 in a 200 by 40 area with
    // font size 20 gives x = 100 and y = (40 - 24) * 0.5 = 8.
    const int anchor = static_cast<int>(label.alignment());
    // Without glyphs the caret sits where the first character would.
    float x = area.x * (anchor % 3) * 0.5f;
    float y = (area.y - size * 1.2f) * (2 - anchor / 3) * 0.5f;
    if (!layout->lines.empty()) {
        const TextLine* line = &layout->lines.front();
        x = line->left;
        if (caret_ >= Length()) {
            // At the end: after the last advance, trailing spaces included.
            line = &layout->lines.back();
            x = line->right;
        } else if (caret_ > 0) {
            // Mid-text: right after the glyph of the character before the caret.
            const int byte = static_cast<int>(ByteOffset(text_, caret_));
            // The quad with the greatest cluster below the caret's byte wins, the later one on a
            // tie. In "aéb" with caret 2, `byte` is 3, so é at byte 1 beats a at byte 0.
            const GlyphQuad* before = nullptr;
            for (const GlyphQuad& g : layout->quads)
                if (g.cluster < byte && (!before || g.cluster >= before->cluster)) before = &g;
            if (before) {
                line = &layout->lines[static_cast<size_t>(before->line)];
                x = before->max.x;
            }
        }
        y = line->baseline - size * 0.25f;
    }
    RectTransform& rect = caretImage_->rectTransform();
    rect.SetSizeDelta({kCaretWidth, size * 1.2f});
    rect.SetAnchoredPosition({x, y});
    caretImage_->gameObject().SetActive(caretVisible());
}

} // namespace engine
