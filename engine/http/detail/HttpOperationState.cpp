#include "engine/http/detail/HttpOperationState.h"

#include "engine/base/Log.h"

#include <exception>
#include <utility>

namespace engine::detail {

void HttpOperationState::Complete(HttpResponse outcome) {
    response = std::move(outcome);
    done = true;
    client = nullptr;
}

void HttpOperationState::Deliver() {
    // Taken out first: the completion may destroy the handle, and with it the last owner of the callback.
    Completed call = std::exchange(onComplete, nullptr);
    if (!call) return;
    try {
        call(response);
    } catch (const std::exception& e) {
        Log::Error("the completion of the request to " + url + " failed: " + e.what());
    } catch (...) {
        Log::Error("the completion of the request to " + url + " failed");
    }
}

} // namespace engine::detail
