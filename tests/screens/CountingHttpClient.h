#pragma once
// An HTTP client for scenario tests that hands every request to a real client and keeps the address of
// each one sent, so a test can tell which requests went out and how often.
//
//   auto http = std::make_shared<CountingHttpClient>(std::make_shared<engine::CurlHttpClient>());
//   engine::HttpClient::Install(world, http);
//   EXPECT_EQ(http->Sent("devices/init/"), 1);

#include "engine/http/HttpClient.h"
#include "engine/http/detail/HttpOperationState.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plimmo::test {

class CountingHttpClient final : public engine::HttpClient {
public:
    explicit CountingHttpClient(std::shared_ptr<engine::HttpClient> inner) : inner_(std::move(inner)) {}
    // Like the real client: what is still running ends as a network error, without its completion.
    ~CountingHttpClient() override {
        for (auto& [state, forwarded] : running_) {
            state->onComplete = nullptr;
            if (!state->done) state->Complete(engine::HttpResponse::NetworkFailure(state->url, "shut down"));
        }
    }
    CountingHttpClient(const CountingHttpClient&) = delete;
    CountingHttpClient& operator=(const CountingHttpClient&) = delete;

    // Requests sent whose address ends in `path`.
    int Sent(std::string_view path) const {
        return static_cast<int>(std::count_if(urls_.begin(), urls_.end(),
                                              [&](const std::string& url) { return url.ends_with(path); }));
    }
    int pendingCount() const override { return static_cast<int>(running_.size()); }

    void Pump() override {
        inner_->Pump();
        auto finished = std::exchange(finished_, {});
        for (auto& [state, response] : finished) {
            std::erase_if(running_, [&](const auto& r) { return r.first == state; });
            if (!state->done) state->Complete(std::move(response));
            state->Deliver();
        }
    }

protected:
    void Begin(const std::shared_ptr<engine::detail::HttpOperationState>& state,
               engine::HttpRequest request) override {
        urls_.push_back(request.url);
        auto forwarded = std::make_shared<engine::HttpOperation>();
        *forwarded = inner_->Send(std::move(request), [this, state](const engine::HttpResponse& response) {
            finished_.emplace_back(state, response);
        });
        running_.emplace_back(state, std::move(forwarded));
    }

private:
    void Abort(engine::detail::HttpOperationState& state) override {
        std::erase_if(running_, [&](const auto& r) { return r.first.get() == &state; });
    }

    std::shared_ptr<engine::HttpClient> inner_;
    std::vector<std::string> urls_;
    std::vector<std::pair<std::shared_ptr<engine::detail::HttpOperationState>,
                          std::shared_ptr<engine::HttpOperation>>>
        running_;
    std::vector<std::pair<std::shared_ptr<engine::detail::HttpOperationState>, engine::HttpResponse>>
        finished_;
};

} // namespace plimmo::test
