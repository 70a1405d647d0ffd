#pragma once
// CurlHttpClient: the HttpClient of the program, over libcurl's multi interface. Pump() moves every
// transfer on without waiting (curl_multi_perform) and delivers the ones that ended; libcurl resolves
// host names on a thread of its own, but nothing is delivered from it. Made by the program's shell
// (HttpClient::Install) and owned by the World as its HttpClient service; tests make their own.
//
// What every request gets, whatever the caller sets:
//   - https verifies the server's certificate chain and host name; there is no switch to turn that off.
//     Plain http is sent as asked: the caller decides which hosts it may use.
//   - Only http and https, for the address and for every redirect (at most 10 are followed); "file://"
//     addresses are read from disk here, not by libcurl (see detail/FileUrl.h).
//   - A time-out (HttpRequest::timeoutSeconds) and a limit on the reply's size (Options::maxReplyBytes).
//   - No "Expect: 100-continue" wait; a POST body without a "Content-Type" goes as
//     "application/octet-stream"; compressed replies are decoded.
// A file read happens at the next Pump, on the main thread: fine for pictures, not for huge files.

#include "engine/http/HttpClient.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

typedef void CURLM;
typedef void CURL;

namespace engine {

namespace detail {
class CurlTransfer;
}

class CurlHttpClient final : public HttpClient {
public:
    struct Options {
        // The largest reply accepted, headers and decoded body together, and the largest file read.
        std::size_t maxReplyBytes = std::size_t{64} << 20;
        // A PEM file of the certificates to trust instead of the system's (a backend with its own
        // certificate authority; tests). Verification itself stays on.
        std::string trustedCertificates;
    };

    CurlHttpClient();
    explicit CurlHttpClient(Options options);
    // Ends every request still running as a network error, without calling its completion.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    // A completion must not destroy this client.
    void Pump() override;
    int pendingCount() const override;

private:
    using State = std::shared_ptr<detail::HttpOperationState>;
    // A request that ends without libcurl: a file read, or one refused when it was sent.
    struct LocalJob {
        State state;
        HttpRequest request;
        std::string refusal;
    };

    void Begin(const State& state, HttpRequest request) override;
    void Abort(detail::HttpOperationState& state) override;
    void RunLocalJobs(std::vector<State>& ended);
    void PerformTransfers(std::vector<State>& ended);
    void EndTransfer(CURL* easy, int code, std::vector<State>& ended);
    void EndEveryTransfer(const std::string& why, std::vector<State>* ended);
    void Refuse(const State& state, std::string why);

    Options options_;
    CURLM* multi_ = nullptr;
    std::vector<std::unique_ptr<detail::CurlTransfer>> transfers_;
    std::vector<LocalJob> local_;
    bool pumping_ = false;
};

} // namespace engine
