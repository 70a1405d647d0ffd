#pragma once
// initializelocalization: loads the stored language into the LocalizationManager on its own object,
// for scenes whose language is not loaded by an app root.
//   Awake   reads "Language" (default: the device's system language), writes it back and loads it,
//           unless the manager holds that language already (the main scene's root loads it at its own
//           creation, so a scene that carries both loads the table once).
// Without a store the system language is loaded and one line is logged; without a manager on the
// object, one line is logged and nothing loads.

#include "engine/scene/Component.h"

namespace plimmo {

class initializelocalization : public engine::Component {
protected:
    void Awake() override;
};

} // namespace plimmo
