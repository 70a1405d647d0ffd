/*
 * Ties the life of a request to its handle: replacing or destroying the handle goes through
 * Cancel. Reads answer from the shared record, or from a fixed failure response while there is no
 * record or no outcome yet.
 */
#include "engine/http/HttpOperation.h"

#include "engine/http/HttpClient.h"
#include "engine/http/detail/HttpOperationState.h"

namespace engine {

namespace {

const HttpResponse& NoRequest() {
    static const HttpResponse response = HttpResponse::NetworkFailure("", "no request");
    return response;
}

const HttpResponse& InProgress() {
    static const HttpResponse response = HttpResponse::NetworkFailure("", "in progress");
    return response;
}

} // namespace

HttpOperation::HttpOperation(std::shared_ptr<detail::HttpOperationState> state) : state_(std::move(state)) {}

HttpOperation& HttpOperation::operator=(HttpOperation&& other) noexcept {
    if (this != &other) {
        Cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

HttpOperation::~HttpOperation() {
    Cancel();
}

bool HttpOperation::IsDone() const {
    return !state_ || state_->done;
}

const HttpResponse& HttpOperation::response() const {
    if (!state_) return NoRequest();
    return state_->done ? state_->response : InProgress();
}

WaitUntil HttpOperation::Completion() const {
    if (!state_) return WaitUntil{};
    // Shares the record, not the handle: a wait that outlives the handle reads a cancelled request.
    return WaitUntil{[state = state_] { return state->done; }};
}

void HttpOperation::Cancel() {
    if (!state_) return;
    // Dropped even when the request is done: a pump completes its records before it delivers them,
    // so a finished request may still have its callback waiting.
    state_->onComplete = nullptr;
    if (state_->done) return;
    // Abort comes before Complete, because Complete clears the record's client pointer.
    if (HttpClient* client = state_->client) client->Abort(*state_);
    state_->Complete(HttpResponse::NetworkFailure(state_->url, "cancelled"));
}

} // namespace engine
