#pragma once
// HttpResponse: how a request ended. Exactly one of three outcomes:
//   Success       an HTTP reply with a status below 400 (after following redirects), or a file read
//   HttpError     an HTTP reply with a status of 400 or more; its body and headers are kept
//   NetworkError  no usable reply: refused or failed connection, TLS verification failure, time-out,
//                 cancelled, a reply over the size limit, a bad address or header, a missing file
// `error` says why in one line for both failures (libcurl's own message for network errors).

#include "engine/http/HttpHeaders.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class HttpResult { Success, HttpError, NetworkError };

// "Success", "HttpError", "NetworkError".
const char* ToString(HttpResult result);

struct HttpResponse {
    // A network error with that message.
    static HttpResponse NetworkFailure(std::string url, std::string message);

    // Sets an HTTP reply's status and with it the outcome: HttpError from 400 on, else Success.
    void SetStatus(long httpStatus);

    bool IsSuccess() const { return result == HttpResult::Success; }
    bool IsNetworkError() const { return result == HttpResult::NetworkError; }
    // The body as text (the bytes unchanged; replies are UTF-8 by convention).
    std::string text() const { return std::string(body.begin(), body.end()); }

    HttpResult result = HttpResult::NetworkError;
    // Empty on success; "HTTP 404" for an HTTP error; the cause of a network error.
    std::string error;
    // The address the request was sent to.
    std::string url;
    // The final reply's status; 0 when no HTTP reply came, and for file reads.
    long status = 0;
    std::vector<std::uint8_t> body;
    // The final reply's headers (those of a redirect are dropped).
    HttpHeaders headers;
};

} // namespace engine
