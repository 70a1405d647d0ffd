/*
 * Builds the object trees of the home screen's rows and cards, and registers one builder for each
 * with the world's templates. Each builder gets a root object, adds a rect and the screen
 * component to it, then hangs named children below it. The registered closures share ownership of
 * the kit, so its sprites stay loaded for as long as the templates can be used. Positions have y
 * pointing up, so offsets from a top anchor are negative.
 */
#include "scenes/detail/HomeTemplates.h"

#include "core/LocalizedText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scenes/detail/UiKit.h"
#include "screens/HomePanel.h"
#include "screens/PlimmoButton.h"
#include "screens/PlimmoCategoryHolder.h"

namespace plimmo::detail {

namespace {

// Height of the band at the top of a row that holds icon, title and see-all button. Half of it,
// -45, is the line the icon and the button are placed on, and the card strip starts below it.
constexpr float kTitleHeight = 90.0f;

// Of the row's 470 units the title band takes 90 and the bottom inset 10, so 370 are left for the
// strip. A card needs 340 plus 8 of grid padding, so a change to one of these heights must be
// checked against the others.
void BuildRow(const UiKit& kit, engine::GameObject& row) {
    row.AddComponent<engine::RectTransform>().SetSizeDelta({1000, kRowHeight});
    row.AddComponent<PlimmoCategoryHolder>();

    engine::GameObject& icon = kit.Rect("Icon", row, {0, 1}, {0, 1}, {70, 70}, {70, kTitleHeight * -0.5f});
    kit.Picture(icon, kit.circle, Palette::Pink).SetRaycastTarget(false);
    // The title is a child of the icon and anchored to its right edge, so moving the icon moves
    // both.
    engine::GameObject& title = kit.Rect("Text", icon, {1, 0.5f}, {1, 0.5f}, {640, 90}, {350, 0});
    auto& titleText = title.AddComponent<engine::Text>();
    titleText.SetFontSize(64);
    titleText.SetFontStyle(engine::FontStyle::Bold);
    titleText.SetColor(Palette::Ink);
    titleText.SetAlignment(engine::TextAnchor::MiddleLeft);
    titleText.SetRaycastTarget(false);
    title.AddComponent<LocalizedText>();

    engine::Button& seeAll = kit.TextButton("SeeAll", row, "See all", {220, 80}, {-140, kTitleHeight * -0.5f},
                                            Palette::Purple, {1, 1});
    UiKit::LabelOf(seeAll).SetFontSize(44);
    UiKit::Localize(UiKit::LabelOf(seeAll), "See all");

    engine::GameObject& strip = kit.Fill("Scroll View", row, {0, 10}, {0, kTitleHeight});
    auto& scroll = strip.AddComponent<engine::ScrollRect>();
    scroll.SetVertical(false);
    // A transparent target so a drag anywhere on the strip scrolls it.
    kit.Picture(strip, nullptr, engine::Color::Clear());
    engine::GameObject& viewport = kit.Fill("Viewport", strip);
    viewport.AddComponent<engine::RectMask2D>();
    engine::GameObject& content = kit.Rect("Content", viewport, {0, 0}, {0, 1}, {0, 0}, {0, 0});
    engine::RectTransform& contentRect = *engine::RectTransform::Of(content);
    // With the pivot on the left edge, the content grows to the right and the first card keeps its
    // place.
    contentRect.SetPivot({0, 0.5f});
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({kCardWidth, kCardHeight});
    grid.SetSpacing({kCardSpacing, 0});
    // One fixed row makes each further card a new column: four cards need 60 + 4 * 270 + 3 * 26 =
    // 1218 units, more than the 1000 wide row, so the strip scrolls.
    grid.SetConstraint(engine::GridConstraint::FixedRowCount);
    grid.SetConstraintCount(1);
    grid.SetStartAxis(engine::GridAxis::Vertical);
    grid.SetPadding({.left = 30, .right = 30, .top = 4, .bottom = 4});
    grid.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    scroll.SetViewport(engine::RectTransform::Of(viewport));
    scroll.SetContent(&contentRect);
}

// The card's own image is the touch target for its button. Pictures laid over it give up raycasts,
// as labels from the kit already do, so they don't take the tap.
void BuildCard(const UiKit& kit, engine::GameObject& card) {
    card.AddComponent<engine::RectTransform>().SetSizeDelta({kCardWidth, kCardHeight});
    kit.Picture(card, kit.panel, Palette::Paper, true);
    card.AddComponent<engine::Button>();
    card.AddComponent<PlimmoButton>();

    engine::GameObject& picture = kit.Rect("PlimmoImage", card, {0.5f, 1}, {0.5f, 1}, {190, 190}, {0, -120});
    kit.Picture(picture, kit.circle, engine::Color::White()).SetRaycastTarget(false);
    engine::GameObject& name = kit.Rect("NameHolder", card, {0, 0}, {1, 0}, {-20, 90}, {0, 60});
    kit.Label("Text", name, "", 44).SetBestFit(true);

    engine::GameObject& costBadge = kit.Rect("CostBadge", card, {1, 1}, {1, 1}, {150, 64}, {-70, -36});
    kit.Picture(costBadge, kit.panel, Palette::Ink, true).SetRaycastTarget(false);
    engine::GameObject& coin = kit.Rect("Coin", costBadge, {0, 0.5f}, {0, 0.5f}, {48, 48}, {32, 0});
    kit.Picture(coin, kit.coin, Palette::Gold).SetRaycastTarget(false);
    // The price sits directly in its badge: the card hides and removes the badge as the price's parent.
    engine::Text& price = kit.Label("Cost", costBadge, "", 40, engine::Color::White());
    // The label fills the badge, so this left inset of 56 keeps the digits clear of the coin and
    // leaves 94 of the 150 units for them.
    engine::RectTransform::Of(price.gameObject())->SetOffsetMin({56, 0});
    UiKit::FitNumber(price);

    engine::GameObject& ads = kit.Rect("AdsHolder", card, {0, 1}, {0, 1}, {110, 64}, {62, -36});
    kit.Picture(ads, kit.panel, Palette::Pink, true).SetRaycastTarget(false);
    engine::Text& adText = kit.Label("AdText", ads, "AD", 38, engine::Color::White());
    adText.SetFontStyle(engine::FontStyle::Bold);
    UiKit::Localize(adText, "AD");
}

} // namespace

// The kit must not be null, as its world is read at once. The closures capture the shared pointer
// by value, so the caller may drop its own.
void RegisterHomeTemplates(const std::shared_ptr<const UiKit>& kit) {
    engine::World& world = kit->world;
    world.Templates().Register(PlimmoCategoryHolder::kCardTemplate,
                               [kit](engine::GameObject& root) { BuildCard(*kit, root); });
    world.Templates().Register(HomePanel::kRowTemplate,
                               [kit](engine::GameObject& root) { BuildRow(*kit, root); });
}

} // namespace plimmo::detail
