#pragma once
// PlimmoCategoryHolder: one row of the home screen: the category's icon and localised title, a
// horizontal strip of its catalogue slime cards and a see-all control that opens the row's first
// slime as tapping its card would.
//
// A scene component on the row's root (the template "Category"), owned by it; the home screen makes
// the rows at start-up. The template's children: "Icon" (image) with "Icon/Text" (the title, with a
// LocalizedText), "SeeAll" (a button) and "Scroll View" (a ScrollRect whose content has a grid
// layout). Cards come from the template "PlimmoButton 4".

#include "core/CatalogueRecords.h"
#include "core/PlimmoElement.h"
#include "engine/scene/Ref.h"
#include "screens/PlimmoButton.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class Text;
} // namespace engine

namespace plimmo {

class PlimmoCategoryHolder : public PlimmoElement {
public:
    static constexpr const char* kCardTemplate = "PlimmoButton 4";

    PlimmoCategories _category;
    engine::Ref<engine::Text> _categoryNameDisplay;
    engine::Ref<engine::Button> _seeAll;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::ScrollRect> _plimmoHolder;

    // Builds the row: title, colour, one card per slime in list order.
    void Init(const PlimmoCategories& category, PlimmoButton::Open openGame);
    const PlimmoCategories& GetCategories() const { return _category; }
    std::vector<PlimmoButton*> Cards() const;

private:
    void FindParts();
    void SetTitle();
    void AddCards(const PlimmoButton::Open& openGame);
    void SizeStrip(int cards);
};

} // namespace plimmo
