#pragma once
// The mixing bowl's removal of one sprinkle group, as the data model asks for it when a sprinkle slot
// is freed. The bowl's sprinkle component implements it (one bowl in the scene);
// without one the slot is still freed and the pieces stay in the bowl (one log line).

namespace plimmo {

class ContentSprinklerRemoval {
public:
    virtual ~ContentSprinklerRemoval() = default;
    // Removes the pieces of group id (0 to 2) from the bowl.
    virtual void RemoveSprinkleAt(int id) = 0;
};

} // namespace plimmo
