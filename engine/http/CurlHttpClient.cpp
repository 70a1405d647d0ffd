/*
 * Runs HTTP requests over one libcurl multi handle and file reads through a local queue, and
 * reports both from Pump. Begin puts each request in transfers_ or local_; a failure at that point
 * also goes to local_, so it surfaces at a later pump. Pump first moves ended requests out of both
 * lists and completes their states, then delivers them, since completions may begin or abort
 * requests and thereby change the lists.
 */
#include "engine/http/CurlHttpClient.h"

#include "engine/base/Log.h"
#include "engine/http/detail/CurlTransfer.h"
#include "engine/http/detail/FileUrl.h"
#include "engine/http/detail/HttpOperationState.h"

#include <algorithm>
#include <curl/curl.h>

namespace engine {

namespace {

// libcurl's global set-up, once per process, before the first handle; false (logged once) if it failed.
bool CurlReady() {
    // A function-local static runs its initialiser once, even with several threads, and a failure
    // is remembered instead of tried again.
    static const bool ready = [] {
        const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (code != CURLE_OK) Log::Error(std::string("HTTP is unavailable: ") + curl_easy_strerror(code));
        return code == CURLE_OK;
    }();
    return ready;
}

} // namespace

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Options{}) {}

CurlHttpClient::CurlHttpClient(Options options) : options_(std::move(options)) {
    // multi_ stays null when either set-up step fails; file addresses are still queued then, and
    // Begin refuses the rest.
    if (CurlReady()) multi_ = curl_multi_init();
    if (!multi_) Log::Error("HTTP is unavailable: libcurl could not make its transfer set");
}

CurlHttpClient::~CurlHttpClient() {
    // Easy handles must leave the multi handle before curl_multi_cleanup, so the transfers end
    // first.
    EndEveryTransfer("the HTTP client was shut down", nullptr);
    for (LocalJob& job : local_) {
        job.state->onComplete = nullptr;
        job.state->Complete(HttpResponse::NetworkFailure(job.request.url, "the HTTP client was shut down"));
    }
    local_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

int CurlHttpClient::pendingCount() const {
    // Ended requests leave both lists before delivery, so a completion no longer finds its own
    // request counted.
    return static_cast<int>(transfers_.size() + local_.size());
}

void CurlHttpClient::Begin(const State& state, HttpRequest request) {
    if (detail::FileUrl::Is(request.url)) {
        local_.push_back({state, std::move(request), {}});
        return;
    }
    if (!multi_) return Refuse(state, "HTTP is unavailable");
    std::string error;
    const detail::CurlTransfer::Limits limits{options_.maxReplyBytes, options_.trustedCertificates};
    std::unique_ptr<detail::CurlTransfer> transfer = detail::CurlTransfer::Create(request, limits, error);
    if (!transfer) return Refuse(state, "could not set up the request: " + error);
    if (CURLMcode code = curl_multi_add_handle(multi_, transfer->easy()); code != CURLM_OK)
        return Refuse(state, std::string("could not start the request: ") + curl_multi_strerror(code));
    // Attached only once libcurl has taken the handle; a refused transfer is destroyed on return
    // while its state lives on in local_.
    transfer->state = state;
    transfers_.push_back(std::move(transfer));
}

// why must not be empty: RunLocalJobs takes a job with an empty refusal for a file read. Only the
// address is carried over, for the failure reply.
void CurlHttpClient::Refuse(const State& state, std::string why) {
    HttpRequest nothing;
    nothing.url = state->url;
    local_.push_back({state, std::move(nothing), std::move(why)});
}

void CurlHttpClient::Abort(detail::HttpOperationState& state) {
    // The state is matched by its address in memory. One that has already ended is in neither
    // list, and the call then does nothing.
    auto transfer = std::find_if(transfers_.begin(), transfers_.end(),
                                 [&](const auto& t) { return t->state.get() == &state; });
    if (transfer != transfers_.end()) {
        if (CURLMcode code = curl_multi_remove_handle(multi_, (*transfer)->easy()); code != CURLM_OK)
            Log::Error(std::string("could not stop the request to ") + state.url + ": " +
                       curl_multi_strerror(code));
        transfers_.erase(transfer);
        return;
    }
    std::erase_if(local_, [&](const LocalJob& job) { return job.state.get() == &state; });
}

void CurlHttpClient::Pump() {
    // A completion that pumps again would deliver out of order; the outer pump finishes the round.
    if (pumping_) return;
    pumping_ = true;
    // Shared ownership here keeps each state alive while its completion runs, even if that
    // completion drops the handle.
    std::vector<State> ended;
    RunLocalJobs(ended);
    PerformTransfers(ended);
    for (const State& state : ended)
        state->Deliver();
    pumping_ = false;
}

void CurlHttpClient::RunLocalJobs(std::vector<State>& ended) {
    // Jobs begun by this pump's completions wait for the next pump.
    std::vector<LocalJob> jobs = std::move(local_);
    local_.clear();
    for (LocalJob& job : jobs) {
        HttpResponse outcome = job.refusal.empty()
                                   ? detail::FileUrl::Read(job.request, options_.maxReplyBytes)
                                   : HttpResponse::NetworkFailure(job.request.url, std::move(job.refusal));
        job.state->Complete(std::move(outcome));
        ended.push_back(std::move(job.state));
    }
}

void CurlHttpClient::PerformTransfers(std::vector<State>& ended) {
    if (!multi_ || transfers_.empty()) return;
    int running = 0;
    if (CURLMcode code = curl_multi_perform(multi_, &running); code != CURLM_OK) {
        const std::string why = std::string("HTTP transfers failed: ") + curl_multi_strerror(code);
        Log::Error(why);
        // A failure of the multi handle concerns every transfer, so all end with the same reason
        // and are still delivered by this pump.
        EndEveryTransfer(why, &ended);
        return;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        // The message is gone once its handle leaves the multi handle: copy what is needed first.
        if (message->msg == CURLMSG_DONE) EndTransfer(message->easy_handle, message->data.result, ended);
    }
}

void CurlHttpClient::EndTransfer(CURL* easy, int code, std::vector<State>& ended) {
    auto it =
        std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& t) { return t->easy() == easy; });
    if (it == transfers_.end()) return;
    // Taken out of the list but kept alive to the end of the function: the handle is still needed
    // for Finish and for its removal from multi_.
    std::unique_ptr<detail::CurlTransfer> transfer = std::move(*it);
    transfers_.erase(it);
    HttpResponse outcome = transfer->Finish(static_cast<CURLcode>(code));
    if (CURLMcode removed = curl_multi_remove_handle(multi_, easy); removed != CURLM_OK)
        Log::Error(std::string("could not release the request to ") + outcome.url + ": " +
                   curl_multi_strerror(removed));
    transfer->state->Complete(std::move(outcome));
    ended.push_back(std::move(transfer->state));
}

// With ended given, the failed states are handed to the pump for delivery; with null, as the
// destructor calls it, they complete silently.
void CurlHttpClient::EndEveryTransfer(const std::string& why, std::vector<State>* ended) {
    for (auto& transfer : transfers_) {
        if (CURLMcode code = curl_multi_remove_handle(multi_, transfer->easy()); code != CURLM_OK)
            Log::Error(std::string("could not release the request to ") + transfer->state->url + ": " +
                       curl_multi_strerror(code));
        // Without a pump to deliver them (the client is going), completions are dropped.
        if (!ended) transfer->state->onComplete = nullptr;
        transfer->state->Complete(HttpResponse::NetworkFailure(transfer->state->url, why));
        if (ended) ended->push_back(std::move(transfer->state));
    }
    transfers_.clear();
}

} // namespace engine
