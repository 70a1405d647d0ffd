/*
 * Builds the home screen's list of category rows and sets what shows when the screen is turned on.
 * CustomInit drives the work: it finds the scene parts, sizes the list from the root canvas, makes
 * and fills the rows, then hangs them in the list. Sizing and placing both go through the list
 * found first, so FindParts has to run before them. The open callback is passed on to the rows,
 * which hand it to their cards.
 */
#include "screens/HomePanel.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/AppUIManager.h"
#include "screens/PlimmoCategoryHolder.h"

namespace plimmo {

namespace {

// Null both when nothing under the screen has that name and when the object found lacks the
// component, so callers test one pointer.
template <class T> T* Anywhere(engine::GameObject& screen, const char* name) {
    engine::GameObject* found = AppUIManager::GetTransform(&screen, name);
    return found ? found->GetComponent<T>() : nullptr;
}

bool ShownOnHome(const PlimmoCategories& category) {
    return category.name != "Your Own" && category.name != "Favorite";
}

} // namespace

void HomePanel::FindParts() {
    _categoryHolder = Anywhere<engine::ScrollRect>(gameObject(), "Categories");
    _specificCategoryHolder = Anywhere<engine::ScrollRect>(gameObject(), "SpecificCategory");
    _specificText = Anywhere<engine::Text>(gameObject(), "SpecificText");
    _specificImage = Anywhere<engine::Image>(gameObject(), "SpecificImage");
    background = gameObject().Find("BG");
}

engine::Routine HomePanel::CustomInit(engine::Canvas* canvas, const std::vector<PlimmoCategories>& categories,
                                      const PlimmoCategories* trending, PlimmoButton::Open openGame) {
    (void)trending;
    FindParts();
    // The canvas handed in may be a nested one; the width is taken from its root canvas.
    _canvas = canvas;
    _openGame = std::move(openGame);
    if (_specificCategoryHolder) _specificCategoryHolder->gameObject().SetActive(false);
    engine::Canvas* root = canvas ? &canvas->rootCanvas() : nullptr;
    SizeList(root ? root->rectTransform().rect().width : 0);

    // A start-up run again replaces the rows instead of adding a second set.
    for (PlimmoCategoryHolder* old : Rows())
        old->gameObject().Destroy();
    std::vector<PlimmoCategoryHolder*> rows;
    for (const PlimmoCategories& category : categories) {
        if (!ShownOnHome(category)) continue;
        engine::GameObject* row = world().Instantiate(kRowTemplate);
        auto* holder = row ? row->GetComponent<PlimmoCategoryHolder>() : nullptr;
        if (!holder) {
            engine::Log::Error(std::string("HomePanel: the template \"") + kRowTemplate + "\" makes no row");
            // The template is the same for the remaining categories, so the loop ends here; rows
            // made so far are still placed.
            break;
        }
        // The row is filled before it has a place in the list; PlaceRows decides afterwards
        // whether it gets one.
        holder->Init(category, _openGame);
        rows.push_back(holder);
    }
    // The count is that of the whole catalogue, not of the rows, because view_order numbers the
    // skipped categories too. With five categories and the two skipped ones at 0 and 1, the rows
    // sit at 2 to 4; counting to three rows would lose 3 and 4.
    PlaceRows(rows, static_cast<int>(categories.size()));
    co_await engine::WaitEndOfFrame{};
}

// Fits the one-column list to the canvas: a width of 1080 gives cells 1065 wide and a content size
// delta of 1050. Heights stay as the scene set them.
void HomePanel::SizeList(float canvasWidth) {
    engine::RectTransform* content = _categoryHolder ? _categoryHolder->content() : nullptr;
    auto* grid = content ? content->gameObject().GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (!grid) {
        engine::Log::Error("HomePanel: the category list has no grid to hold its rows");
        return;
    }
    grid->SetCellSize({canvasWidth - 15, grid->cellSize().y});
    content->SetSizeDelta({canvasWidth - 30, content->sizeDelta().y});
}

// Walks the positions upwards and parents the rows whose view_order matches, so the order of
// `rows` itself does not matter. A row joins the list only if its category has slimes and its
// view_order lies in 0 to categoryCount - 1.
void HomePanel::PlaceRows(const std::vector<PlimmoCategoryHolder*>& rows, int categoryCount) {
    engine::RectTransform* content = _categoryHolder ? _categoryHolder->content() : nullptr;
    if (!content) return;
    for (int i = 0; i < categoryCount; ++i)
        for (PlimmoCategoryHolder* row : rows) {
            const PlimmoCategories& category = row->GetCategories();
            if (static_cast<int>(category.view_order) != i || category.slimes.empty()) continue;
            row->gameObject().SetParent(&content->gameObject(), false);
            row->gameObject().SetSiblingIndex(i);
            row->transform().SetLocalScale(engine::Vector3(1.0f));
        }
}

std::vector<PlimmoCategoryHolder*> HomePanel::Rows() const {
    engine::RectTransform* content = _categoryHolder ? _categoryHolder->content() : nullptr;
    if (!content) return {};
    std::vector<PlimmoCategoryHolder*> rows;
    // Reads the list's children, so it reports rows that were placed; children without the row
    // component are passed over.
    for (int i = 0; i < content->gameObject().childCount(); ++i)
        if (auto* row = content->gameObject().GetChild(i).GetComponent<PlimmoCategoryHolder>())
            rows.push_back(row);
    return rows;
}

bool HomePanel::GetSpecialOpenPanel() const {
    return _specificCategoryHolder && _specificCategoryHolder->gameObject().activeSelf();
}

void HomePanel::TurnOn() {
    UICommenPanel::TurnOn();
    if (_specificCategoryHolder)
        _specificCategoryHolder->gameObject().SetActive(keepSeeAll && GetSpecialOpenPanel());
    if (_categoryHolder) _categoryHolder->gameObject().SetActive(true);
}

} // namespace plimmo
