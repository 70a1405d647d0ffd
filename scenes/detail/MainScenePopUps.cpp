/*
 * Builds the main scene's pop-ups, loaders and covering layers as object trees under one canvas,
 * and stores references to many of them in the UI root. Most pop-ups start from the same hidden
 * frame, to which a builder adds the behaviour component, texts and buttons. Siblings created
 * later are drawn on top, so the order of the calls is also the stacking order. The root gets
 * either the whole object or its component, depending on the type of the field.
 */
#include "scenes/detail/MainScenePopUps.h"

#include "core/LocalizedText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/detail/UiKit.h"
#include "screens/AppUIManager.h"
#include "screens/CoinOfTheDay.h"
#include "screens/DynamicPopUp.h"
#include "screens/PlimmoOfTheDayPanel.h"
#include "screens/RatingPanel.h"
#include "screens/ShopPanel.h"
#include "screens/ShopifyStoreDisplay.h"
#include "screens/TermsPanel.h"
#include "screens/TutorialPanel.h"
#include "screens/WatchAdPanel.h"

namespace plimmo::detail {

namespace {

// A hidden full-screen pop-up object with a dimming backdrop and its card, the child "Panel".
engine::GameObject& PopUpFrame(const UiKit& kit, engine::GameObject& canvas, const std::string& name,
                               engine::Vector2 cardSize, engine::GameObject** card) {
    engine::GameObject& popUp = kit.Fill(name, canvas);
    // Switched off before anything is added: a component on a shown object wakes at once, while
    // those added below wait until the pop-up is first opened.
    popUp.SetActive(false);
    // The backdrop is left as a raycast target, so touches beside the card don't reach the screen
    // behind it.
    kit.Picture(popUp, nullptr, Palette::Shade);
    engine::GameObject& panel = kit.Rect("Panel", popUp, {0.5f, 0.5f}, {0.5f, 0.5f}, cardSize, {0, 0});
    kit.Picture(panel, kit.panel, Palette::Paper, true);
    *card = &panel;
    // Callers show and hide this outer object, but place their content on the card, which comes
    // back through the pointer and so must not be null.
    return popUp;
}

// A text line across the card: the rect is stretched between the card's sides less 80 units, so a
// 920 wide card gives 840. `y` counts from the card's middle, upwards. The label lies inside the
// rect and carries the plain name, the rect the name with "Rect" added.
engine::Text& Line(const UiKit& kit, const std::string& name, engine::GameObject& card, float y, float height,
                   int size) {
    engine::GameObject& rect = kit.Rect(name + "Rect", card, {0, 0.5f}, {1, 0.5f}, {-80, height}, {0, y});
    return kit.Label(name, rect, "", size);
}

void BuildDialog(const UiKit& kit, engine::GameObject& canvas, AppUIManager& ui) {
    engine::GameObject* card = nullptr;
    engine::GameObject& dialog = PopUpFrame(kit, canvas, "DynamicPopUp", {920, 760}, &card);
    auto& popUp = dialog.AddComponent<DynamicPopUp>();
    engine::Text& title = Line(kit, "TitleText", *card, 250, 120, 76);
    title.SetFontStyle(engine::FontStyle::Bold);
    UiKit::Localize(title, "");
    UiKit::Localize(Line(kit, "InfoText", *card, 40, 260, 54), "");
    // The two buttons are 360 wide and sit 400 apart, which leaves a gap of 40 between them.
    engine::Button& ok = kit.TextButton("OKButton", *card, "", {360, 130}, {-200, -260}, Palette::Purple,
                                        {0.5f, 0.5f}, "OkText");
    // The label was created under its own name, so the same name has to be given here: LabelOf
    // uses what it finds without a check.
    UiKit::Localize(UiKit::LabelOf(ok, "OkText"), "");
    engine::Button& back = kit.TextButton("CloseButton", *card, "Cancel", {360, 130}, {200, -260},
                                          Palette::Pink, {0.5f, 0.5f}, "CancelText");
    popUp._backText = &UiKit::Localize(UiKit::LabelOf(back, "CancelText"), "Cancel");
    popUp._closeButton = &kit.IconButton("CloseX", *card, kit.close, {110, 110}, {-40, -40}, {1, 1});
    ui._dynamicPopUp = &popUp;

    // The twin is a frame without a component, so the root keeps the object itself and only
    // switches it on and off. Its card goes unused; the variable is there because PopUpFrame
    // writes to it.
    engine::GameObject* twinCard = nullptr;
    ui._dynamicPopUp1 = &PopUpFrame(kit, canvas, "DynamicPopUp1", {920, 600}, &twinCard);
}

void BuildWatchAd(const UiKit& kit, engine::GameObject& canvas, AppUIManager& ui) {
    engine::GameObject* card = nullptr;
    engine::GameObject& object = PopUpFrame(kit, canvas, "WatchAdPanel", {920, 700}, &card);
    auto& panel = object.AddComponent<WatchAdPanel>();
    engine::Text& title = Line(kit, "Title", *card, 220, 120, 72);
    title.SetFontStyle(engine::FontStyle::Bold);
    panel.title = &UiKit::Localize(title, "");
    panel.description = &UiKit::Localize(Line(kit, "Description", *card, 30, 220, 52), "");
    engine::Button& watch =
        kit.TextButton("WatchAdButton", *card, "", {420, 130}, {0, -230}, Palette::Purple);
    panel.watchAdButton = &watch;
    // `closeText` refers to the label of the watch button; the corner button shows just an icon
    // and has no label.
    panel.closeText = &UiKit::Localize(UiKit::LabelOf(watch), "");
    panel.closeButton = &kit.IconButton("CloseButton", *card, kit.close, {110, 110}, {-40, -40}, {1, 1});
    ui._watchAdPanel = &panel;
}

void BuildTerms(const UiKit& kit, engine::GameObject& canvas, AppUIManager& ui) {
    engine::GameObject* card = nullptr;
    engine::GameObject& object = PopUpFrame(kit, canvas, "TermsPanel", {940, 820}, &card);
    auto& terms = object.AddComponent<TermsPanel>();
    engine::Text& title = Line(kit, "Title", *card, 270, 120, 76);
    title.SetText("Welcome to Plimmo!");
    UiKit::Localize(title, "Welcome to Plimmo!");
    engine::Text& text = Line(kit, "Text", *card, 40, 300, 50);
    text.SetText(
        "Squish, stretch and make your own slimes. Please accept our terms of use to start playing.");
    // The body text is looked up under a short key, whereas the title and the button use their
    // English wording as the key.
    UiKit::Localize(text, "TermsText");
    engine::Button& accept =
        kit.TextButton("AcceptButton", *card, "Accept", {460, 140}, {0, -280}, Palette::Purple);
    UiKit::Localize(UiKit::LabelOf(accept), "Accept");
    // The listener holds a Ref and tests it on each click, so a click without a living panel does
    // nothing.
    engine::Ref<TermsPanel> panel = &terms;
    accept.onClick.AddListener([panel] {
        if (panel) panel->AcceptedTermsAndConditions();
    });
    ui._termsPanel = &object;
}

// The pop-ups the UI root finds by name; here only hidden frames with a title.
void BuildSmallPopUps(const UiKit& kit, engine::GameObject& canvas, AppUIManager& ui) {
    // One variable serves all the frames and each PopUpFrame call overwrites it, so content for a
    // card has to be added before the next frame is made, as with the image of PlimmoOfTheDay.
    engine::GameObject* card = nullptr;
    PopUpFrame(kit, canvas, "Tutorial Panel", {800, 600}, &card).AddComponent<TutorialPanel>();
    PopUpFrame(kit, canvas, "PlimmoOfTheDay", {900, 900}, &card).AddComponent<PlimmoOfTheDayPanel>();
    kit.Rect("Image", *card, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 60}).AddComponent<engine::Image>();
    PopUpFrame(kit, canvas, "DailyBonus", {900, 700}, &card).AddComponent<CoinOfTheDay>();
    ui._ratingPanel = &PopUpFrame(kit, canvas, "RatingPanel", {900, 700}, &card).AddComponent<RatingPanel>();
    ui._loginPanel = &PopUpFrame(kit, canvas, "LoginPanel", {900, 700}, &card);

    // The store gets no backdrop and no card, just a hidden full-screen object with its display
    // component.
    engine::GameObject& store = kit.Fill("StorePanel", canvas);
    store.SetActive(false);
    store.AddComponent<ShopifyStoreDisplay>();

    engine::GameObject& shop = PopUpFrame(kit, canvas, "ShopPanel", {920, 900}, &card);
    auto& shopPanel = shop.AddComponent<ShopPanel>();
    engine::Text& balance = Line(kit, "Coins", *card, 250, 120, 72);
    // The size range is taken from the label's current font size, so the balance shrinks from 72
    // down to 24 at the least.
    UiKit::FitNumber(balance);
    shopPanel.text = &balance;
    engine::Button& watch =
        kit.TextButton("WatchAd", *card, "Watch an ad", {520, 140}, {0, -200}, Palette::Purple);
    UiKit::Localize(UiKit::LabelOf(watch), "Watch an ad");
    shopPanel.storeButtons.push_back(&watch);
    ui._shopPanel = &shop;
}

// Unlike a pop-up frame, a loader has no card: it is a hidden shade over the whole canvas.
engine::GameObject& Loader(const UiKit& kit, engine::GameObject& canvas, const std::string& name) {
    engine::GameObject& loader = kit.Fill(name, canvas);
    loader.SetActive(false);
    kit.Picture(loader, nullptr, Palette::Shade);
    return loader;
}

} // namespace

// The dialog is built last so that it lies above the other pop-ups, which may be open when it asks
// something. Its twin follows it and lies higher still.
void BuildPopUps(const UiKit& kit, engine::GameObject& canvas, AppUIManager& ui) {
    BuildSmallPopUps(kit, canvas, ui);
    BuildTerms(kit, canvas, ui);
    BuildWatchAd(kit, canvas, ui);
    BuildDialog(kit, canvas, ui);
}

// Call it after BuildPopUps, or the pop-ups would cover the loading panel. That panel is left
// switched on, so it is what the player sees first.
void BuildOverlays(const UiKit& kit, engine::GameObject& canvas, AppUIManager& ui) {
    ui.Hiddenloader = &Loader(kit, canvas, "Hiddenloader");
    ui.Hiddenloader1 = &Loader(kit, canvas, "Hiddenloader1");

    engine::GameObject& loading = kit.Fill("LoadingPanel", canvas);
    // The image colour multiplies the sprite, so white leaves the gradient as it was made.
    kit.Picture(loading, UiKit::Gradient(Palette::Pink, Palette::Purple), engine::Color::White());
    engine::GameObject& word = kit.Rect("Title", loading, {0, 0.5f}, {1, 0.5f}, {0, 260}, {0, 120});
    kit.Label("Text", word, "Plimmo", 170, engine::Color::White()).SetFontStyle(engine::FontStyle::Bold);
    engine::GameObject& status = kit.Rect("Status", loading, {0, 0.5f}, {1, 0.5f}, {0, 120}, {0, -120});
    UiKit::Localize(kit.Label("Text", status, "Loading", 64, engine::Color::White()), "Loading");
    ui._loadingPanel = &loading;

    engine::GameObject& fade = kit.Fill("FadeImage", canvas);
    engine::Image& image = kit.Picture(fade, nullptr, engine::Color::Clear());
    // Even a fully clear image would catch touches over the whole screen, so it stays disabled
    // until a fade needs it.
    image.SetEnabled(false);
    ui._fadeImage = &image;
}

} // namespace plimmo::detail
