#pragma once
// HttpRequest: what to send, as a plain value: method, address, headers, raw body and time-out. Built by
// the caller (HttpRequest::Get / Post, then fields and headers) and handed to HttpClient::Send, which
// copies it; the same value can be sent again.
//
// Addresses: "http://" and "https://" go over the network ("https" always verifies the server's
// certificate and host name; "http" is sent in clear, so callers choose which hosts may use it), and
// "file://" + an absolute path reads that local file (GET only; see HttpClient.h). Any other scheme
// fails as a network error.

#include "engine/http/HttpHeaders.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    // The time-out of a request that names none: no request waits for ever.
    static constexpr double kDefaultTimeoutSeconds = 60;

    static HttpRequest Get(std::string url);
    // A POST whose body is exactly these bytes. Without a "Content-Type" header the body goes as
    // "application/octet-stream".
    static HttpRequest Post(std::string url, std::string_view body);

    // Replaces the header of that name (names ignore case). "User-Agent" replaces the client's own.
    void SetRequestHeader(std::string name, std::string value) {
        headers.Set(std::move(name), std::move(value));
    }

    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::vector<std::uint8_t> body;
    // Seconds from sending to the whole reply, connecting included (typically 40); a request still
    // running then ends as a network error. Zero, negative or not a number: kDefaultTimeoutSeconds.
    double timeoutSeconds = kDefaultTimeoutSeconds;
};

} // namespace engine
