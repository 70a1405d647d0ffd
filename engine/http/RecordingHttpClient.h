#pragma once
// Test double of the HTTP client: keeps every request it is sent and answers only when the test says so
// (Respond), at the next Pump, as a server would some frames later. Time-outs and transport failures are
// answers like any other (HttpResponse::NetworkFailure), so a test needs no network and no waiting.
//
//   auto http = std::make_shared<engine::RecordingHttpClient>();
//   engine::HttpClient::Install(world, http);
//   ...                                          // the code under test sends
//   http->Respond(engine::RecordingHttpClient::Reply(200, R"({"status":200})"));
//   world.RunFrames(1);                          // delivered in the Input phase

#include "engine/http/HttpClient.h"
#include "engine/http/detail/HttpOperationState.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class RecordingHttpClient final : public HttpClient {
public:
    RecordingHttpClient() = default;
    RecordingHttpClient(const RecordingHttpClient&) = delete;
    RecordingHttpClient& operator=(const RecordingHttpClient&) = delete;
    // Like the real client: what was never answered ends as a network error, without its completion.
    ~RecordingHttpClient() override {
        for (auto& state : waiting_)
            ShutDown(*state);
        for (auto& answer : answers_)
            ShutDown(*answer.first);
    }

    // An HTTP reply with that status and body (status 400 and above read as HttpError).
    static HttpResponse Reply(long status, std::string_view body) {
        HttpResponse r;
        r.SetStatus(status);
        r.body.assign(body.begin(), body.end());
        return r;
    }

    // Every request sent, in order, answered or not.
    const std::vector<HttpRequest>& requests() const { return requests_; }
    int pendingCount() const override { return static_cast<int>(waiting_.size()); }

    // Answers the oldest waiting request (whose address is `url`, when given) at the next Pump; false
    // when none waits. The response's url is set to the request's.
    bool Respond(HttpResponse response, std::string_view url = {}) {
        for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
            if (!url.empty() && (*it)->url != url) continue;
            response.url = (*it)->url;
            answers_.emplace_back(std::move(*it), std::move(response));
            waiting_.erase(it);
            return true;
        }
        return false;
    }

    void Pump() override {
        auto answers = std::exchange(answers_, {});
        for (auto& [state, response] : answers)
            if (!state->done) state->Complete(std::move(response));
        for (auto& answer : answers)
            answer.first->Deliver();
    }

protected:
    void Begin(const std::shared_ptr<detail::HttpOperationState>& state, HttpRequest request) override {
        requests_.push_back(std::move(request));
        waiting_.push_back(state);
    }

private:
    static void ShutDown(detail::HttpOperationState& state) {
        state.onComplete = nullptr;
        if (!state.done)
            state.Complete(HttpResponse::NetworkFailure(state.url, "the HTTP client was shut down"));
    }
    void Abort(detail::HttpOperationState& state) override {
        std::erase_if(waiting_, [&](const auto& s) { return s.get() == &state; });
    }

    std::vector<HttpRequest> requests_;
    std::vector<std::shared_ptr<detail::HttpOperationState>> waiting_;
    std::vector<std::pair<std::shared_ptr<detail::HttpOperationState>, HttpResponse>> answers_;
};

} // namespace engine
