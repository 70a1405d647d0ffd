#pragma once
// ColorSelectionPanel: the colour step of the creation wizard, a row of colour buttons and a triangle
// colour picker. A view of the scene (found through PlimmoApp::GetView<ColorSelectionPanel>()), owned
// by its object.
//
// Here is the call the slime controller makes ("Temp.Set.Color.Multi"); the panel derives from this.

#include "core/PlimmoView.h"

namespace plimmo {

class ColorSelectionPanel : public PlimmoView {
public:
    // Shows the picker in place of the colour row.
    virtual void OpenColorPicker() = 0;
};

} // namespace plimmo
