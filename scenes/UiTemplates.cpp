/*
 * Builds buttons out of plain objects in code and makes two short closing animations. Each Build
 * function receives an empty root, adds the shared button parts, then its own children from back
 * to front, and RegisterUiTemplates ties each function to its template name. The functions keep no
 * state between calls. The child names are a contract with the code that looks them up, so
 * renaming one here means changing that code as well.
 */
#include "scenes/UiTemplates.h"

#include "core/LocalizedText.h"
#include "core/UIClickButton.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace plimmo {

namespace {

constexpr float kButtonSize = 200.0f;
// How far the highlight reaches beyond the button on each side, and how far the picture sits inside.
constexpr float kHighlightOutset = 10.0f;
// On a 200-unit button this leaves a picture 156 units square.
constexpr float kPictureInset = 22.0f;
constexpr float kCatIconSize = 120.0f;

constexpr engine::Color kHighlightColor = engine::Color::FromBytes(255, 196, 64);
constexpr engine::Color kFullHighlightColor = engine::Color::FromBytes(255, 120, 190);
constexpr engine::Color kBackgroundColor = engine::Color::FromBytes(246, 240, 252);
constexpr engine::Color kLockColor = engine::Color::FromBytes(40, 30, 60, 150);
constexpr engine::Color kLabelColor = engine::Color::FromBytes(70, 40, 110);

engine::RectTransform& AddRect(engine::GameObject& object) {
    return object.AddComponent<engine::RectTransform>();
}

// A child that fills its parent, `inset` units in from every edge (negative: out beyond them).
engine::GameObject& FilledChild(engine::GameObject& parent, const char* name, float inset) {
    engine::GameObject& child = parent.world().CreateObject(name, &parent);
    engine::RectTransform& rect = AddRect(child);
    rect.Stretch();
    // The far corner takes the negated inset. In a 200-unit parent, 22 gives a child of 156 units
    // and -10 one of 220.
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
    return child;
}

// A decorative image: drawn, never hit by the pointer, so the root's hit area takes every press.
engine::Image& AddDecoration(engine::GameObject& object, engine::Color color) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// Returns the child so that a caller can hide it or reshape its rect.
engine::GameObject& DecorationChild(engine::GameObject& parent, const char* name, float inset,
                                    engine::Color color) {
    engine::GameObject& child = FilledChild(parent, name, inset);
    AddDecoration(child, color);
    return child;
}

// The root every button shares: its rect, a transparent hit area and the toolkit button.
void BuildButtonRoot(engine::GameObject& root) {
    AddRect(root).SetSizeDelta({kButtonSize, kButtonSize});
    root.AddComponent<engine::Image>().SetColor(engine::Color::Clear());
    root.AddComponent<engine::Button>();
}

// The highlights behind the background, as rims around it.
void BuildHighlights(engine::GameObject& root) {
    // Both are 220 units square behind a 200-unit background, so a rim of 10 shows. Neither is
    // hidden here, unlike the lock and the category tab's highlight.
    DecorationChild(root, "Highlight", -kHighlightOutset, kHighlightColor);
    DecorationChild(root, "FullHighlight", -kHighlightOutset, kFullHighlightColor);
}

void BuildLock(engine::GameObject& root) {
    // Built after the pictures so that it lies over them. Its alpha of 150 out of 255 lets the
    // button show through, and it stays hidden until something activates it.
    DecorationChild(root, "Locked", 0.0f, kLockColor).SetActive(false);
}

// The text shrinks from maxSize to no less than 16 to fit its rect. The LocalizedText gets no key
// here, so the code that uses the button has to supply one.
engine::Text& AddLabel(engine::GameObject& object, int maxSize) {
    auto& text = object.AddComponent<engine::Text>();
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(kLabelColor);
    text.SetBestFit(true);
    text.SetBestFitMinSize(16);
    text.SetBestFitMaxSize(maxSize);
    text.SetFontSize(maxSize);
    text.SetRaycastTarget(false);
    object.AddComponent<LocalizedText>();
    return text;
}

void BuildBackgroundButton(engine::GameObject& root) {
    BuildButtonRoot(root);
    BuildHighlights(root);
    DecorationChild(root, "Inactive", 0.0f, kBackgroundColor);
    DecorationChild(root, "Image", kPictureInset, engine::Color::White());
    BuildLock(root);
    // Added after the named children, so they are in place whenever it looks for them.
    root.AddComponent<UIClickButton>();
}

void BuildVariableButton(engine::GameObject& root) {
    BuildButtonRoot(root);
    BuildHighlights(root);
    DecorationChild(root, "Inactive", 0.0f, kBackgroundColor);
    // The holder gives the picture a parent of its own, so it can be moved while the label and
    // background stay put.
    engine::GameObject& holder = FilledChild(root, "Holder", 0.0f);
    engine::GameObject& picture = DecorationChild(holder, "Image", kPictureInset, engine::Color::White());
    // The picture keeps clear of the label along the bottom.
    picture.GetComponent<engine::RectTransform>()->SetOffsetMin({kPictureInset, 60.0f});
    engine::GameObject& label = root.world().CreateObject("Text", &root);
    engine::RectTransform& labelRect = AddRect(label);
    labelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    labelRect.SetPivot({0.5f, 0.0f});
    // The anchors span the bottom edge, so the width is the button's less 16: 184 units on a
    // 200-unit button, 8 free on each side.
    labelRect.SetSizeDelta({-16.0f, 56.0f});
    labelRect.SetAnchoredPosition({0.0f, 6.0f});
    AddLabel(label, 40);
    BuildLock(root);
    root.AddComponent<UIClickButton>();
}

void BuildColorButton(engine::GameObject& root) {
    BuildButtonRoot(root);
    BuildHighlights(root);
    DecorationChild(root, "Inactive", 0.0f, kBackgroundColor);
    // 14 units in, against 22 for the picture drawn over it, which leaves a rim 8 wide.
    DecorationChild(root, "ImageColor", kPictureInset - 8.0f, engine::Color::White());
    DecorationChild(root, "Image", kPictureInset, engine::Color::White());
    engine::GameObject& bar = root.world().CreateObject("Extra Color", &root);
    engine::RectTransform& barRect = AddRect(bar);
    barRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    barRect.SetPivot({0.5f, 0.0f});
    // As wide as the picture, 156 units, and 10 high. Its top is at 16, below the picture's lower
    // edge at 22.
    barRect.SetSizeDelta({-2.0f * kPictureInset, 10.0f});
    barRect.SetAnchoredPosition({0.0f, 6.0f});
    AddDecoration(bar, engine::Color::White());
    BuildLock(root);
    root.AddComponent<UIClickButton>();
}

void BuildCatButton(engine::GameObject& root) {
    BuildButtonRoot(root);
    // Replaces the square size set by BuildButtonRoot with 200 by 120. This button gets neither a
    // lock nor a UIClickButton.
    root.GetComponent<engine::RectTransform>()->SetSizeDelta({kButtonSize, kCatIconSize});
    DecorationChild(root, "Highlight", 0.0f, kHighlightColor).SetActive(false);
    // The icon is a square at the left, as high as the button; the name takes the rest.
    engine::GameObject& icon = DecorationChild(root, "Icon", 0.0f, engine::Color::White());
    engine::RectTransform& iconRect = *icon.GetComponent<engine::RectTransform>();
    iconRect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    iconRect.SetPivot({0.0f, 0.5f});
    // The width is fixed while the height follows the button, so the icon is square only at a
    // height of 120. The name starts at the same 120 units and has 80 left.
    iconRect.SetSizeDelta({kCatIconSize, 0.0f});
    iconRect.SetAnchoredPosition({0.0f, 0.0f});
    engine::GameObject& name = FilledChild(root, "Name", 0.0f);
    name.GetComponent<engine::RectTransform>()->SetOffsetMin({kCatIconSize, 0.0f});
    AddLabel(name, 40);
}

} // namespace

// Must run before a button is asked for by one of these names.
void RegisterUiTemplates(engine::World& world) {
    engine::TemplateRegistry& templates = world.Templates();
    templates.Register(kBackgroundButtonTemplate, BuildBackgroundButton);
    templates.Register(kVariableButtonTemplate, BuildVariableButton);
    templates.Register(kColorButtonTemplate, BuildColorButton);
    templates.Register(kCatButtonTemplate, BuildCatButton);
}

std::shared_ptr<const engine::AnimationClip> PopUpCloseClip() {
    return engine::ClipBuilder("PopUpClose", 0.2f)
        .Ease(engine::ClipEase::InOut)
        .Scale("Panel", 1.0f, 0.0f)
        .Share();
}

std::shared_ptr<const engine::AnimationClip> PopUp2CloseClip() {
    // The two spans must meet in both time and scale, here at 0.08 s and 1.08; changing one side
    // alone would make the panel jump.
    return engine::ClipBuilder("PopUp2Close", 0.25f)
        .Ease(engine::ClipEase::InOut)
        .Span(0.0f, 0.08f)
        .Scale("Panel", 1.0f, 1.08f)
        .Span(0.08f, 0.25f)
        .Scale("Panel", 1.08f, 0.0f)
        .Share();
}

} // namespace plimmo
