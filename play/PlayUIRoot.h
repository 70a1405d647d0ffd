#pragma once
// What the slime controller needs of the UI root: locking its tab buttons during a pick (ButtonsState,
// the same lock the panels use) and the multiplayer page, hidden whenever a slime is built. The UI root
// (AppUIManager) implements it beside its own base; the controller finds it in the scene by this type.

#include "core/TabBarButtons.h"

namespace engine {
class GameObject;
}

namespace plimmo {

class PlayUIRoot : public TabBarButtons {
public:
    // The multiplayer page (its first child is what a slime build hides); none when the scene has none.
    virtual engine::GameObject* MultiplayerPage() const = 0;
};

} // namespace plimmo
