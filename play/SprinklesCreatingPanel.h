#pragma once
// SprinklesCreatingPanel: the sprinkle step of the creation wizard, with its row of sprinkle buttons,
// its three slot buttons, its colour picker and its "all slots taken" pop-up. A view of the scene
// (found through PlimmoApp::GetView<SprinklesCreatingPanel>()), owned by its object.
//
// Here are the calls the slime controller makes while it handles the sprinkle paths; the panel derives
// from this and does the showing.

#include "core/PlimmoView.h"

#include <string>

namespace plimmo {

class SprinklesCreatingPanel : public PlimmoView {
public:
    // `left`: slots still free after this one.
    virtual void SetTilte(int left) = 0;
    // Shows the sprinkle row and the slot row (the argument is not used).
    virtual void SetAllButtonsInteractable(bool state) = 0;
    // Slot `id` shows that sprinkle.
    virtual void SetIngrediantButton(int id, const std::string& sprinkleTyp) = 0;
    // The pop-up saying every slot is taken.
    virtual void OpenPopUp() = 0;
    // true: the colour picker shows instead of the two rows; false: the rows again.
    virtual void SetColorPicker(bool state) = 0;
};

} // namespace plimmo
