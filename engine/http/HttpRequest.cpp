/*
 * Builds request values from a default one, so fields not set here, such as the time-out, keep
 * their defaults.
 */
#include "engine/http/HttpRequest.h"

namespace engine {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string_view body) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body.assign(body.begin(), body.end());
    return request;
}

} // namespace engine
