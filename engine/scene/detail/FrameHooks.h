#pragma once
// The hooks of each frame phase, in (order, added) order. Owned by the World. A hook removed while a
// phase runs does not run later in that pass; one added while it runs waits for the next pass.

#include "engine/scene/FramePhase.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class World;

namespace detail {

class FrameHooks {
public:
    int Add(FramePhase phase, std::function<void(World&)> fn, int order);
    void Remove(int id);
    void Run(FramePhase phase, World& world);

private:
    struct Hook {
        int id;
        FramePhase phase;
        int order;
        std::function<void(World&)> fn;
        bool removed = false;
    };
    static void RunOne(Hook& hook, World& world);

    std::vector<std::shared_ptr<Hook>> hooks_;
    std::vector<std::shared_ptr<Hook>> pass_;
    int nextId_ = 1;
};

} // namespace detail
} // namespace engine
