#include "engine/http/HttpClient.h"

#include "engine/http/detail/HttpOperationState.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// Marks a World whose frame already pumps its client, so a second Install adds no second hook.
struct HttpPumpHook {
    int id;
};
} // namespace

HttpOperation HttpClient::Send(HttpRequest request, Completed onComplete) {
    auto state = std::make_shared<detail::HttpOperationState>();
    state->client = this;
    state->url = request.url;
    state->onComplete = std::move(onComplete);
    Begin(state, std::move(request));
    return HttpOperation(std::move(state));
}

void HttpClient::Install(World& world, std::shared_ptr<HttpClient> client) {
    world.SetService<HttpClient>(std::move(client));
    if (world.Service<HttpPumpHook>()) return;
    // The hook looks the client up each frame, so it never holds on to one that was replaced.
    const int id = world.AddFrameHook(
        FramePhase::Input,
        [](World& w) {
            if (HttpClient* http = w.Service<HttpClient>()) http->Pump();
        },
        kPumpOrder);
    world.SetService(std::make_shared<HttpPumpHook>(HttpPumpHook{id}));
}

} // namespace engine
