/*
 * Fills one category row: title, colour and a strip with one card per slime. Init works on its own
 * copy of the category, settles colour and name first, and then makes the cards, which take both
 * the colour and the slime list from that copy. Prices come from the price service, and each card
 * is set up with its present cost state before it follows later changes. The strip's width is set
 * last, from the number of cards made.
 */
#include "screens/PlimmoCategoryHolder.h"

#include "core/LocalizedText.h"
#include "core/PlimmoApp.h"
#include "core/RModel.h"
#include "economy/PriceManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace plimmo {

void PlimmoCategoryHolder::FindParts() {
    engine::GameObject& row = gameObject();
    engine::GameObject* title = row.Find("Icon/Text");
    _categoryNameDisplay = title ? title->GetComponent<engine::Text>() : nullptr;
    engine::GameObject* seeAll = row.Find("SeeAll");
    _seeAll = seeAll ? seeAll->GetComponent<engine::Button>() : nullptr;
    engine::GameObject* icon = row.Find("Icon");
    _icon = icon ? icon->GetComponent<engine::Image>() : nullptr;
    engine::GameObject* strip = row.Find("Scroll View");
    _plimmoHolder = strip ? strip->GetComponent<engine::ScrollRect>() : nullptr;
    if (icon) icon->SetActive(true);
}

void PlimmoCategoryHolder::Init(const PlimmoCategories& category, PlimmoButton::Open openGame) {
    // A copy, so the colour and name changes below do not reach the catalogue the caller passed
    // in.
    _category = category;
    FindParts();
    PlimmoApp* root = app();
    // The colour is looked up under the catalogue's name, so this has to come before the renaming:
    // "SportsBalls" is the key asked for, although the row goes on as "Sports".
    if (RModel* model = root ? root->GetModel<RModel>() : nullptr)
        _category.color = model->GetCategoryColor(_category.name);
    // The new name is used for both the title and its localisation key, and GetCategories callers
    // see it too.
    if (_category.name == "SportsBalls") _category.name = "Sports";
    if (_category.name == "Planets") _category.name = "Space";
    if (_icon) _icon->SetColor(_category.color);
    SetTitle();
    // Asked so that today's pick is made and stored before any card shows.
    if (auto* prices = world().Service<PriceManager>()) prices->GetPlimmoOfTheDay();
    AddCards(openGame);
}

void PlimmoCategoryHolder::SetTitle() {
    if (!_categoryNameDisplay) return;
    _categoryNameDisplay->SetText(_category.name);
    // Where the title has a LocalizedText, the name serves as its key and the text is localised
    // again; otherwise the plain name set above stays.
    if (auto* label = _categoryNameDisplay->gameObject().GetComponent<LocalizedText>()) {
        label->key = _category.name;
        label->LocalizeText();
    }
}

void PlimmoCategoryHolder::AddCards(const PlimmoButton::Open& openGame) {
    engine::RectTransform* content = _plimmoHolder ? _plimmoHolder->content() : nullptr;
    if (!content) {
        engine::Log::Error("Category row \"" + _category.name + "\": no strip to hold its cards");
        return;
    }
    int cards = 0;
    for (const PlimmoInfo& slime : _category.slimes) {
        const auto* prices = world().Service<PriceManager>();
        // Without the price service the card gets a default cost element.
        const CostElement element = prices ? prices->GetCostElement(slime.identifier) : CostElement{};
        engine::GameObject* card = world().Instantiate(kCardTemplate, &content->gameObject());
        auto* button = card ? card->GetComponent<PlimmoButton>() : nullptr;
        if (!button) {
            engine::Log::Error(std::string("Category row: the template \"") + kCardTemplate +
                               "\" makes no card");
            return;
        }
        // Every card receives the whole row's slimes, not just its own, because a tap passes the
        // list on together with the card's index.
        button->Init(slime, openGame, _category.color, element.cost, element.customAction,
                     element.currentAction, element.bought, _category.slimes);
        // Follows only after Init, which finds the badges that the events switch.
        button->Follow(element);
        ++cards;
    }
    // An empty strip gets no listener, as there would be no card to open.
    if (_seeAll && cards > 0) {
        _seeAll->onClick.AddListener(
            [this] {
                // The cards are looked up at tap time, so the button acts on whichever card is
                // first then, by running that card's own click listeners.
                auto cardsNow = Cards();
                if (!cardsNow.empty())
                    if (auto* first = cardsNow.front()->gameObject().GetComponent<engine::Button>())
                        first->onClick.Invoke();
            },
            this);
    }
    SizeStrip(cards);
}

std::vector<PlimmoButton*> PlimmoCategoryHolder::Cards() const {
    engine::RectTransform* content = _plimmoHolder ? _plimmoHolder->content() : nullptr;
    if (!content) return {};
    std::vector<PlimmoButton*> cards;
    // Goes by child order, so the front entry is the first card in the strip; children that are
    // not cards are skipped.
    for (int i = 0; i < content->gameObject().childCount(); ++i)
        if (auto* card = content->gameObject().GetChild(i).GetComponent<PlimmoButton>())
            cards.push_back(card);
    return cards;
}

void PlimmoCategoryHolder::SizeStrip(int cards) {
    engine::RectTransform* content = _plimmoHolder ? _plimmoHolder->content() : nullptr;
    auto* grid = content ? content->gameObject().GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (!grid) return;
    // Counts one gap per card, including the last: five cards of width 200 with a spacing of 20
    // give 1100, which leaves 20 free at the end.
    content->SetSizeDelta({(grid->cellSize().x + grid->spacing().x) * static_cast<float>(cards), 0});
}

} // namespace plimmo
