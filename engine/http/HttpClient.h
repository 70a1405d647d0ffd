#pragma once
// HttpClient: sends HTTP requests and hands their outcomes back on the main thread.
//
// A World service behind this interface: CurlHttpClient does the work, RecordingHttpClient stands in for
// it in tests. The program installs one (HttpClient::Install) and the World pumps it once a frame in the
// Input phase, so routines waiting on a request resume in the routines phase of the frame its reply
// came in. Send never blocks and never completes at once: every outcome, even an immediate failure (a
// bad address, a missing file), arrives at a later Pump, after the sender's step has ended.
//
//   auto* http = world().Service<engine::HttpClient>();
//   engine::HttpRequest request = engine::HttpRequest::Post(address, body);
//   request.SetRequestHeader("deviceid", id);
//   request.timeoutSeconds = 40;
//   op_ = http->Send(std::move(request), [this](const engine::HttpResponse& r) { OnReply(r); });
//
// Completions run inside Pump, on the thread that pumps (the main thread), in the order the requests
// ended. A completion may send requests (they start at once, and end at a later pump) and may cancel
// or destroy any handle, its own included. A client that goes away first ends its requests as network
// errors without calling their completions. Main thread only.

#include "engine/http/HttpOperation.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"

#include <functional>
#include <memory>

namespace engine {

class World;

namespace detail {
struct HttpOperationState;
}

class HttpClient {
public:
    using Completed = std::function<void(const HttpResponse&)>;
    // The order of the pump among the Input-phase hooks: after the platform's input state is made.
    static constexpr int kPumpOrder = 0;

    virtual ~HttpClient() = default;

    // Starts the request; onComplete (may be empty) is called once, from a later Pump, unless the
    // returned handle is cancelled or destroyed first. Dropping the handle cancels the request.
    [[nodiscard]] HttpOperation Send(HttpRequest request, Completed onComplete = {});
    // Moves every request on without waiting, then delivers those that ended. Once a frame.
    virtual void Pump() = 0;
    // Requests sent and not yet ended.
    virtual int pendingCount() const = 0;

    // Makes client the World's HttpClient service and pumps it once a frame. A second Install replaces
    // the client and keeps the one hook.
    static void Install(World& world, std::shared_ptr<HttpClient> client);

protected:
    // Takes the request over; state.client names this client until the request ends. The client then
    // completes the state and delivers it from Pump, never from here.
    virtual void Begin(const std::shared_ptr<detail::HttpOperationState>& state, HttpRequest request) = 0;

private:
    friend class HttpOperation;
    // Stops a running request at once (the handle then completes it as cancelled).
    virtual void Abort(detail::HttpOperationState& state) = 0;
};

} // namespace engine
