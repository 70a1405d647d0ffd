#pragma once
// TakePlimmoShot: takes the preview picture of the slime under creation after the main camera's next
// render. A scene component on the main camera's object, owned by it.
//
// Here is the call the slime controller makes ("CreateScreenShot"); the camera's shot component
// derives from this and takes the picture.

#include "core/PlimmoElement.h"

namespace plimmo {

class TakePlimmoShot : public PlimmoElement {
public:
    // Asks for one shot after the next render.
    virtual void TakeScreenShotOfPlimmo() = 0;
};

} // namespace plimmo
