#include "engine/scene/detail/FrameHooks.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace engine::detail {

int FrameHooks::Add(FramePhase phase, std::function<void(World&)> fn, int order) {
    auto hook = std::make_shared<Hook>(Hook{nextId_++, phase, order, std::move(fn)});
    // After every hook of a lower or equal order: equal orders run in the order they were added.
    auto at = std::upper_bound(hooks_.begin(), hooks_.end(), hook, [](const auto& a, const auto& b) {
        return a->phase != b->phase ? a->phase < b->phase : a->order < b->order;
    });
    int id = hook->id;
    hooks_.insert(at, std::move(hook));
    return id;
}

void FrameHooks::Remove(int id) {
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [&](const auto& h) { return h->id == id; });
    if (it == hooks_.end()) return;
    (*it)->removed = true;
    hooks_.erase(it);
}

void FrameHooks::Run(FramePhase phase, World& world) {
    // A pass works on a copy, so hooks may add and remove hooks; the copy also keeps a running hook alive.
    // Passes never nest (RunFrame does not), so one buffer serves them all.
    pass_.clear();
    for (const auto& h : hooks_)
        if (h->phase == phase) pass_.push_back(h);
    for (size_t i = 0; i < pass_.size(); ++i)
        if (!pass_[i]->removed && pass_[i]->fn) RunOne(*pass_[i], world);
    pass_.clear();
}

void FrameHooks::RunOne(Hook& hook, World& world) {
    // A failing hook ends its own step only; the frame goes on.
    try {
        hook.fn(world);
    } catch (const std::exception& e) {
        Log::Error("a frame hook failed: " + std::string(e.what()));
    } catch (...) {
        Log::Error("a frame hook failed");
    }
}

} // namespace engine::detail
