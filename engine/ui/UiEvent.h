#pragma once
// UiEvent<Args...>: the event a widget raises (a button's click, a toggle's or a slider's new value).
// A plain member of the widget; the widget and the code that listens share it.
//
//   button.onClick.RemoveAllListeners();
//   button.onClick.AddListener([this] { Open(); }, this);   // `this`: a Component that may go away
//   button.onClick.Invoke();                                 // what a click does
//
// A listener added with an owner component is skipped once that component is destroyed, and dropped
// from the list at the next Invoke; so a listener never runs on a dead object. Invoking while listeners
// come and go is safe: a listener removed during an Invoke is not called later in it; one added during
// an Invoke is first called by the next.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    // Returns an id for RemoveListener.
    int AddListener(Listener fn, const Component* owner = nullptr) {
        auto entry = std::make_shared<Entry>();
        entry->fn = std::move(fn);
        entry->id = ++lastId_;
        entry->owned = owner != nullptr;
        entry->owner = const_cast<Component*>(owner);
        listeners_.push_back(std::move(entry));
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& e) {
            if (e->id != id) return false;
            e->removed = true;
            return true;
        });
    }
    void RemoveAllListeners() {
        for (auto& e : listeners_)
            e->removed = true;
        listeners_.clear();
    }

    void Invoke(Args... args) {
        std::erase_if(listeners_, [](const auto& e) { return e->owned && !e->owner; });
        auto snapshot = listeners_;
        for (const auto& e : snapshot)
            if (!e->removed && (!e->owned || e->owner)) e->fn(args...);
    }

    // Listeners whose owner (if any) is alive.
    int listenerCount() const {
        return static_cast<int>(std::count_if(listeners_.begin(), listeners_.end(),
                                              [](const auto& e) { return !e->owned || e->owner; }));
    }

private:
    struct Entry {
        Listener fn;
        int id = 0;
        bool owned = false;
        bool removed = false;
        Ref<Component> owner;
    };

    std::vector<std::shared_ptr<Entry>> listeners_;
    int lastId_ = 0;
};

} // namespace engine
