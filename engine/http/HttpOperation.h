#pragma once
// HttpOperation: the caller's handle of a sent request (HttpClient::Send). Move-only; it owns the
// request: destroying the handle (or Cancel) stops the transfer and drops its completion, so a request
// never calls back into an owner that is gone. Keep it where its owner lives: a component field, or a
// local of the routine that waits for it (a stopped routine destroys its locals, and so cancels).
//
//   engine::Routine Fetch() {                          // a member of a Component
//       engine::HttpOperation op = http->Send(engine::HttpRequest::Get(address));
//       co_await op.Completion();                     // resumes in the routines phase of a later frame
//       if (op.response().IsSuccess()) Use(op.response().text());
//   }
//
// An empty handle (default-made or moved from) reads as done, with a network error "no request".

#include "engine/http/HttpResponse.h"
#include "engine/routine/Waits.h"

#include <memory>

namespace engine {

namespace detail {
struct HttpOperationState;
}

class HttpOperation {
public:
    HttpOperation() = default;
    explicit HttpOperation(std::shared_ptr<detail::HttpOperationState> state);
    HttpOperation(HttpOperation&& other) noexcept = default;
    // Cancels the request this handle held before.
    HttpOperation& operator=(HttpOperation&& other) noexcept;
    ~HttpOperation();

    bool empty() const { return !state_; }
    // The request ended (its response is final): completed, failed or cancelled.
    bool IsDone() const;
    // The outcome once IsDone(); before, a network error "in progress".
    const HttpResponse& response() const;
    // The routine wait "until this request completes": `co_await op.Completion();`. No wait when it
    // is done already. The wait does not keep the request alive: the handle must outlive it.
    WaitUntil Completion() const;
    // Stops the transfer; the completion is not called and the response becomes a network error
    // "cancelled". Harmless when done or empty.
    void Cancel();

private:
    std::shared_ptr<detail::HttpOperationState> state_;
};

} // namespace engine
