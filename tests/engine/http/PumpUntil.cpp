#include "tests/engine/http/PumpUntil.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace engine::test {

namespace {

using Clock = std::chrono::steady_clock;

// Calls step until done() holds; the rounds, or -1 at the deadline.
int Repeat(const std::function<void()>& step, const std::function<bool()>& done, double seconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    int rounds = 0;
    while (!done()) {
        if (Clock::now() > deadline) return -1;
        step();
        ++rounds;
        if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return rounds;
}

} // namespace

bool PumpUntil(HttpClient& client, const std::function<bool()>& done, double seconds) {
    return Repeat([&] { client.Pump(); }, done, seconds) >= 0;
}

HttpResponse Fetch(HttpClient& client, HttpRequest request, double seconds) {
    HttpOperation op = client.Send(std::move(request));
    EXPECT_TRUE(PumpUntil(
        client, [&] { return op.IsDone(); }, seconds))
        << "no answer in time";
    return op.response();
}

int RunFramesUntil(World& world, const std::function<bool()>& done, double seconds) {
    return Repeat([&] { world.RunFrame(1.0f / 60.0f); }, done, seconds);
}

} // namespace engine::test
