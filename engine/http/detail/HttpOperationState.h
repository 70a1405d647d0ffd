#pragma once
// The shared record of one sent request: held by its HttpOperation (the caller's handle) and by the
// client while the request runs. The client completes it (stores the response) and then delivers it
// (calls the completion once), both during a pump; cancelling drops the completion, so nothing is
// called for a handle that is gone.

#include "engine/http/HttpResponse.h"

#include <functional>
#include <string>

namespace engine {

class HttpClient;

namespace detail {

struct HttpOperationState {
    using Completed = std::function<void(const HttpResponse&)>;

    // Stores the outcome; the request no longer belongs to a client.
    void Complete(HttpResponse outcome);
    // Calls the completion, once; a throwing completion is logged and does not stop the pump.
    void Deliver();

    // The client running the request; null once it completed, was cancelled or the client is gone.
    HttpClient* client = nullptr;
    std::string url;
    bool done = false;
    HttpResponse response;
    Completed onComplete;
};

} // namespace detail
} // namespace engine
