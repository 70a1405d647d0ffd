#pragma once
// FingerNetwork: the room side of a finger in a two-player match: whether this copy of the finger
// belongs to the local player, and the sending of the finger's two remote calls to every copy in the
// room, the sender's own included. The room service delivers the calls back by name to each copy's
// MultipleHandlerinput: "ActivateFinger" (one string, "True" or "False") to ActivateFinger, and
// "ChangeFingerAction" (one 32-bit integer, a FingerNames value) to ChangeFingerAction.
//
// An abstract component; the match implements it on the finger object, where MultipleHandlerinput
// finds it at start. Local fingers have none.

#include "engine/scene/Component.h"

#include <string>

namespace plimmo {

class FingerNetwork : public engine::Component {
public:
    static constexpr const char* kActivateFingerCall = "ActivateFinger";
    static constexpr const char* kChangeFingerActionCall = "ChangeFingerAction";

    // This copy is the local player's: it reads the touches.
    virtual bool IsMine() const = 0;
    // "ActivateFinger" with "True" or "False", to every copy.
    virtual void SendActivateFinger(const std::string& state) = 0;
    // "ChangeFingerAction" with the effect id, to every copy.
    virtual void SendChangeFingerAction(int id) = 0;
};

} // namespace plimmo
