#pragma once
// HomePanel: the home screen: a vertical list of category rows built once at start-up from the
// built-in catalogue, each with a strip of slime cards; a tapped card opens its slime through the
// open callback the UI root hands in (its catalogue OpenGame, which runs the gates).
//
// A main screen (UICommenPanel) on its object, owned by it. Scene parts, found by name anywhere under
// the screen when CustomInit runs: "Categories" (the list: a ScrollRect whose content has a grid
// layout), "SpecificCategory" (a single-category page, kept hidden), "SpecificText", "SpecificImage",
// and the direct child "BG". Rows come from the template "Category".

#include "core/CatalogueRecords.h"
#include "core/UICommenPanel.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "screens/PlimmoButton.h"

#include <vector>

namespace engine {
class Canvas;
class GameObject;
class Image;
class ScrollRect;
class Text;
} // namespace engine

namespace plimmo {

class PlimmoCategoryHolder;

class HomePanel : public UICommenPanel {
public:
    static constexpr const char* kRowTemplate = "Category";

    engine::Ref<engine::ScrollRect> _categoryHolder;
    engine::Ref<engine::ScrollRect> _specificCategoryHolder;
    engine::Ref<engine::Text> _specificText;
    engine::Ref<engine::Image> _specificImage;
    engine::Ref<engine::Canvas> _canvas;
    PlimmoButton::Open _openGame;
    bool keepSeeAll = false;
    engine::Ref<engine::GameObject> background;

    // Builds the rows of `categories` (the catalogue without the trending one, which home does not
    // show) and ends at the end of the frame. Await it from the caller's routine.
    engine::Routine CustomInit(engine::Canvas* canvas, const std::vector<PlimmoCategories>& categories,
                               const PlimmoCategories* trending, PlimmoButton::Open openGame);

    // The rows on the list, top to bottom.
    std::vector<PlimmoCategoryHolder*> Rows() const;
    bool GetSpecialOpenPanel() const;

    void TurnOn() override;

private:
    void FindParts();
    void SizeList(float canvasWidth);
    void PlaceRows(const std::vector<PlimmoCategoryHolder*>& rows, int categoryCount);
};

} // namespace plimmo
