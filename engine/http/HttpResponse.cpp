/*
 * Fills in the outcome fields of a response together, so that result and error agree.
 */
#include "engine/http/HttpResponse.h"

namespace engine {

const char* ToString(HttpResult result) {
    switch (result) {
    case HttpResult::Success:
        return "Success";
    case HttpResult::HttpError:
        return "HttpError";
    case HttpResult::NetworkError:
        return "NetworkError";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "NetworkError";
}

HttpResponse HttpResponse::NetworkFailure(std::string url, std::string message) {
    HttpResponse response;
    response.result = HttpResult::NetworkError;
    response.url = std::move(url);
    response.error = std::move(message);
    return response;
}

void HttpResponse::SetStatus(long httpStatus) {
    status = httpStatus;
    // 399 gives Success with an empty error; 400 gives HttpError with "HTTP 400".
    result = httpStatus >= 400 ? HttpResult::HttpError : HttpResult::Success;
    error = httpStatus >= 400 ? "HTTP " + std::to_string(httpStatus) : std::string();
}

} // namespace engine
