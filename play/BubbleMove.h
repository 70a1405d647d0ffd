#pragma once
// BubbleMove: one rising bubble of a liquid slime. A plain scene component on the bubble template;
// the controller instantiates the template (no parent) and the bubble destroys itself.
//   Awake    ToPos = its own x and y at depth -1.5
//   Update   moves towards ToPos by at most 5 units per second; the first frame it is there it sets
//            Once and starts a routine that destroys its object 0.2 s later.

#include "engine/base/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace plimmo {

class BubbleMove : public engine::Component {
public:
    static constexpr float kTargetDepth = -1.5f;
    static constexpr float kSpeed = 5.0f;         // units per second
    static constexpr float kLingerSeconds = 0.2f; // at the surface before it goes

    engine::Vector3 ToPos{0.0f};
    bool Once = false;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine DestroyLater();
};

} // namespace plimmo
