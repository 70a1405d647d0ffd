#pragma once
// Driving an HTTP client from a test until something holds: the client is pumped (or the World's frames
// run) with a millisecond's sleep between rounds, as a frame loop would, up to a wall-clock limit.

#include "engine/http/HttpClient.h"
#include "engine/scene/World.h"

#include <functional>

namespace engine::test {

// Pumps until done() holds; false when `seconds` of wall time passed first.
bool PumpUntil(HttpClient& client, const std::function<bool()>& done, double seconds = 10);
// Sends the request and pumps until it ends; fails the test when `seconds` of wall time pass first.
HttpResponse Fetch(HttpClient& client, HttpRequest request, double seconds = 10);
// Runs frames until done() holds; the frames run, or -1 when `seconds` of wall time passed first.
int RunFramesUntil(World& world, const std::function<bool()>& done, double seconds = 10);

} // namespace engine::test
