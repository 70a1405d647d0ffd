#pragma once
// One request in libcurl: its easy handle with every option set, the header list and body it sends, and
// the reply it gathers. Made by CurlHttpClient when a request is sent, added to its multi handle, and
// destroyed when the transfer ends or is aborted (after it left the multi handle).
//
// Always set, never switchable: TLS peer and host verification; http and https only, redirects included
// (a reply cannot send us to file:// or any other scheme); at most kMaxRedirects redirects; a limit on
// the reply's size, headers and decoded body together.

#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"

#include <cstddef>
#include <curl/curl.h>
#include <memory>
#include <string>
#include <vector>

namespace engine::detail {

struct HttpOperationState;

class CurlTransfer {
public:
    static constexpr long kMaxRedirects = 10;
    // What the body goes as when the request names no "Content-Type".
    static constexpr const char* kDefaultContentType = "application/octet-stream";

    struct Limits {
        std::size_t maxReplyBytes = 0;
        // A PEM file of the certificates to trust instead of the system's; empty: the system's.
        std::string trustedCertificates;
    };

    // An easy handle set up for the request; nullptr and `error` (libcurl's reason) when it cannot be.
    static std::unique_ptr<CurlTransfer> Create(const HttpRequest& request, const Limits& limits,
                                                std::string& error);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* easy() const { return easy_; }
    // The outcome, once libcurl reported the transfer done with `code`. Call once.
    HttpResponse Finish(CURLcode code);

    std::shared_ptr<HttpOperationState> state;

private:
    CurlTransfer(const HttpRequest& request, std::size_t maxReplyBytes);
    // libcurl's reason for the first option it refused; empty when every option took.
    std::string Configure(const HttpRequest& request, const Limits& limits);
    std::string SetHeaders(const HttpRequest& request);
    // Counts bytes against the limit; false once the reply is over it.
    bool Accept(std::size_t bytes);
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);

    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    // libcurl reads the body from here while the transfer runs.
    std::vector<std::uint8_t> body_;
    std::string url_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    HttpResponse response_;
    std::size_t maxReplyBytes_;
    std::size_t received_ = 0;
    bool overLimit_ = false;
};

} // namespace engine::detail
