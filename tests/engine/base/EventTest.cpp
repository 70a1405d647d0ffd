/*
 * Checks who still hears a raise once Subscription tokens end: by leaving scope, by a reset from
 * another listener in mid-raise, or after the event itself is gone.
 */
#include "engine/base/Event.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

TEST(Event, AListenerIsCalledUntilItsTokenEnds) {
    Event<int> e;
    int seen = 0;
    {
        Subscription s = e.Subscribe([&](int v) { seen += v; });
        e.Raise(2);
    }
    e.Raise(5);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(e.listenerCount(), 0);
}

TEST(Event, AListenerRemovedDuringARaiseIsNotCalledLaterInIt) {
    Event<> e;
    std::optional<Subscription> second;
    int secondCalls = 0;
    // The expected 0 needs this listener to run first; called before it, the second would count 1.
    Subscription first = e.Subscribe([&] { second.reset(); });
    second = e.Subscribe([&] { ++secondCalls; });
    e.Raise();
    EXPECT_EQ(secondCalls, 0);
}

TEST(Event, ATokenThatOutlivesItsEventEndsQuietly) {
    Subscription s;
    {
        Event<> e;
        s = e.Subscribe([] {});
    }
    s.Reset();
    EXPECT_FALSE(s.active());
}

} // namespace
} // namespace engine
