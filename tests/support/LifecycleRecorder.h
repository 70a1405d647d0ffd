#pragma once
// LifecycleRecorder: a component that writes each lifecycle call it receives into a LifecycleLog as
// "<label>.<Hook>" ("a.Awake", "a.Update", "a.OnApplicationPause(true)"), so a test can check the order.
// Add it with AddComponent<LifecycleRecorder>(log, "a"); it lives on its object like any component.
// `onCall` runs inside every hook after it is logged, so a test can act from inside a hook; `order` is its
// ExecutionOrder. Set recordFrames = false to leave Update and LateUpdate out of the log.
// Declare the log before the world: the shutdown of the world still writes OnDisable and OnDestroy.

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::test {

class LifecycleLog {
public:
    void Add(std::string entry) { entries_.push_back(std::move(entry)); }
    const std::vector<std::string>& entries() const { return entries_; }
    // The entries so far, and a fresh log.
    std::vector<std::string> Take();
    int Count(std::string_view entry) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<std::string> entries_;
};

class LifecycleRecorder : public Component {
public:
    LifecycleRecorder(LifecycleLog& log, std::string label, int order = 0)
        : log_(log), label_(std::move(label)), order_(order) {}

    int ExecutionOrder() const override { return order_; }
    const std::string& label() const { return label_; }

    bool recordFrames = true;
    std::function<void(LifecycleRecorder& self, std::string_view hook)> onCall;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        if (recordFrames)
            Record("Update");
        else if (onCall)
            onCall(*this, "Update");
    }
    void LateUpdate() override {
        if (recordFrames)
            Record("LateUpdate");
        else if (onCall)
            onCall(*this, "LateUpdate");
    }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        Record(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)");
    }
    void OnApplicationQuit() override { Record("OnApplicationQuit"); }

private:
    void Record(std::string_view hook);

    LifecycleLog& log_;
    std::string label_;
    int order_;
};

} // namespace engine::test
