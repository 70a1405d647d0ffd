#pragma once
// Event<Args...>: a list of listeners that subscribe with a token. The token (Subscription) ends the
// subscription when it is destroyed or reset, so a component that keeps its token as a field is never
// called after it is gone. Raising while listeners come and go is safe: a listener removed during a
// raise is not called later in that raise; one added during a raise is first called by the next.
//
//   engine::Event<int> coinsChanged;
//   engine::Subscription s = coinsChanged.Subscribe([](int coins) { ... });
//   coinsChanged.Raise(250);
//   s.Reset();   // or let it go out of scope

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& o) noexcept : cancel_(std::exchange(o.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            cancel_ = std::exchange(o.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (cancel_) std::exchange(cancel_, nullptr)();
    }
    bool active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

template <class... Args> class Event {
public:
    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> fn) {
        auto listener = std::make_shared<Listener>(Listener{std::move(fn), true});
        state_->listeners.push_back(listener);
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, listener] {
            listener->alive = false;
            if (auto s = weak.lock()) std::erase(s->listeners, listener);
        });
    }

    void Raise(Args... args) const {
        auto snapshot = state_->listeners; // listeners may unsubscribe (or subscribe) while we call
        for (const auto& l : snapshot)
            if (l->alive) l->fn(args...);
    }

    int listenerCount() const { return static_cast<int>(state_->listeners.size()); }

private:
    struct Listener {
        std::function<void(Args...)> fn;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Listener>> listeners;
    };
    std::shared_ptr<State> state_;
};

} // namespace engine
