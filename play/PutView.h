#pragma once
// PutView: the view shown while the creation wizard puts ingredients into the bowl, hidden while a
// slime is shown instead. A view of the scene (found through PlimmoApp::GetView<PutView>()), owned
// by its object; it has no state of its own.

#include "core/PlimmoView.h"
#include "engine/scene/GameObject.h"

namespace plimmo {

class PutView : public PlimmoView {
public:
    // Shows or hides the view's object.
    void SetStatus(bool status) { gameObject().SetActive(status); }
};

} // namespace plimmo
