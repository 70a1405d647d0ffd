#pragma once
// A reference to an object the solver owns (an actor or a particle handle): a slot and a generation.
// Copied freely; it never owns anything. An id reads as stale once its object is destroyed, because the
// slot's generation has moved on, and a default-made id refers to nothing.

#include <cstdint>

namespace engine {

template <class Tag> struct SlotId {
    std::uint32_t slot = 0;
    // 0 never names a live object, so a default-made id is empty.
    std::uint32_t generation = 0;

    bool IsNull() const { return generation == 0; }
    friend bool operator==(const SlotId&, const SlotId&) = default;
};

using ActorId = SlotId<struct ActorTag>;
using HandleId = SlotId<struct HandleTag>;

} // namespace engine
