/*
 * Turns one request into a configured libcurl easy handle, and the bytes libcurl hands back into
 * one response. Create runs Configure, then SetHeaders, and gives up at the first error text.
 * While the transfer runs, OnHeader and OnBody fill response_ and share one byte count through
 * Accept; Finish then chooses between the gathered reply and a network failure. libcurl keeps raw
 * pointers into this object, so the object must outlive the use of its handle.
 */
#include "engine/http/detail/CurlTransfer.h"

#include "engine/http/detail/HttpOperationState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace engine::detail {

namespace {

constexpr const char* kWebSchemes = "http,https";

// Sets options one after the other and keeps libcurl's answer to the first one it refuses.
class OptionSetter {
public:
    explicit OptionSetter(CURL* easy) : easy_(easy) {}
    // The value goes through a variadic C call, so its type must be exactly what the option
    // expects; hence the 1L literals and the curl_off_t cast at the callers.
    template <class T> OptionSetter& Set(CURLoption option, T value) {
        if (failed_ == CURLE_OK) failed_ = curl_easy_setopt(easy_, option, value);
        return *this;
    }
    std::string Error() const { return failed_ == CURLE_OK ? std::string() : curl_easy_strerror(failed_); }

private:
    CURL* easy_;
    CURLcode failed_ = CURLE_OK;
};

long TimeoutMilliseconds(double seconds) {
    // NaN, infinity, zero and negative values become 60 s, that is 60000 ms.
    if (!std::isfinite(seconds) || !(seconds > 0)) seconds = HttpRequest::kDefaultTimeoutSeconds;
    const double limit = static_cast<double>(std::numeric_limits<long>::max() / 2);
    // A tiny value such as 0.0001 s rounds to 0 ms and is raised to 1, because libcurl takes 0 as
    // no time-out at all. The upper limit keeps lround within the range of long.
    return std::max(1L, std::lround(std::min(seconds * 1000.0, limit)));
}

std::string_view Trim(std::string_view s) {
    const size_t begin = s.find_first_not_of(" \t\r\n");
    // A view of nothing but blanks ends here; going on would pass npos to substr, which throws.
    if (begin == std::string_view::npos) return {};
    const size_t end = s.find_last_not_of(" \t\r\n");
    return s.substr(begin, end - begin + 1);
}

} // namespace

std::unique_ptr<CurlTransfer> CurlTransfer::Create(const HttpRequest& request, const Limits& limits,
                                                   std::string& error) {
    // Plain new, because make_unique cannot reach the private constructor.
    std::unique_ptr<CurlTransfer> transfer(new CurlTransfer(request, limits.maxReplyBytes));
    if (!transfer->easy_) {
        error = "libcurl could not make a transfer";
        return nullptr;
    }
    error = transfer->Configure(request, limits);
    if (error.empty()) error = transfer->SetHeaders(request);
    if (!error.empty()) return nullptr;
    return transfer;
}

// Body and address are copied, so the caller's request may go away while the transfer runs.
CurlTransfer::CurlTransfer(const HttpRequest& request, std::size_t maxReplyBytes)
    : easy_(curl_easy_init()), body_(request.body), url_(request.url), maxReplyBytes_(maxReplyBytes) {}

// The handle goes first, since it still points at the header list. The list may be null, which
// curl_slist_free_all accepts.
CurlTransfer::~CurlTransfer() {
    if (easy_) curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
}

std::string CurlTransfer::Configure(const HttpRequest& request, const Limits& limits) {
    OptionSetter options(easy_);
    // libcurl copies the address and the scheme lists, but keeps errorBuffer_ and this as plain
    // pointers. NOSIGNAL stops it from using signals for time-outs, which would affect the whole
    // process. The PROXY options repeat the TLS checks for an HTTPS proxy.
    options.Set(CURLOPT_URL, url_.c_str())
        .Set(CURLOPT_ERRORBUFFER, errorBuffer_)
        .Set(CURLOPT_NOSIGNAL, 1L)
        .Set(CURLOPT_PROTOCOLS_STR, kWebSchemes)
        .Set(CURLOPT_REDIR_PROTOCOLS_STR, kWebSchemes)
        .Set(CURLOPT_FOLLOWLOCATION, 1L)
        .Set(CURLOPT_MAXREDIRS, kMaxRedirects)
        .Set(CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(request.timeoutSeconds))
        .Set(CURLOPT_SSL_VERIFYPEER, 1L)
        .Set(CURLOPT_SSL_VERIFYHOST, 2L)
        .Set(CURLOPT_PROXY_SSL_VERIFYPEER, 1L)
        .Set(CURLOPT_PROXY_SSL_VERIFYHOST, 2L)
        .Set(CURLOPT_ACCEPT_ENCODING, "")
        .Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody)
        .Set(CURLOPT_WRITEDATA, static_cast<void*>(this))
        .Set(CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader)
        .Set(CURLOPT_HEADERDATA, static_cast<void*>(this));
    if (!limits.trustedCertificates.empty()) options.Set(CURLOPT_CAINFO, limits.trustedCertificates.c_str());
    if (request.method == HttpMethod::Post) {
        // An empty body still needs a pointer, or libcurl would read the body from standard input.
        static const char kNoBody[] = "";
        const void* body = body_.empty() ? static_cast<const void*>(kNoBody) : body_.data();
        // The explicit size lets a body with zero bytes in it go out whole, where libcurl would
        // otherwise measure it as a C string. POSTFIELDS is not copied, so it must point at body_
        // and not at the caller's request.
        options.Set(CURLOPT_POST, 1L)
            .Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()))
            .Set(CURLOPT_POSTFIELDS, body);
    } else {
        options.Set(CURLOPT_HTTPGET, 1L);
    }
    return options.Error();
}

std::string CurlTransfer::SetHeaders(const HttpRequest& request) {
    auto append = [this](const std::string& line) {
        // A failed append returns null and leaves the old list intact, so headers_ changes only on
        // success and the destructor can still free what was built.
        curl_slist* grown = curl_slist_append(headers_, line.c_str());
        if (grown) headers_ = grown;
        return grown != nullptr;
    };
    for (const HttpHeaders::Entry& h : request.headers.entries()) {
        if (!HttpHeaders::IsValid(h.name, h.value))
            return "the header \"" + h.name + "\" is not a valid header";
        // "Name:" alone would remove a header in libcurl; "Name;" sends it empty.
        if (!append(h.value.empty() ? h.name + ";" : h.name + ": " + h.value)) return "out of memory";
    }
    // libcurl would otherwise make large bodies wait for "100 Continue", which costs a second against
    // servers that never send it.
    if (!request.headers.Has("Expect") && !append("Expect:")) return "out of memory";
    // Without this header libcurl would label a POST body as form data.
    if (request.method == HttpMethod::Post && !request.headers.Has("Content-Type") &&
        !append(std::string("Content-Type: ") + kDefaultContentType))
        return "out of memory";
    // libcurl stores the pointer and not a copy, so the list stays allocated until the destructor.
    CURLcode code = curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    return code == CURLE_OK ? std::string() : curl_easy_strerror(code);
}

bool CurlTransfer::Accept(std::size_t bytes) {
    // The count is not reset between redirects, so the replies of a chain share one limit. A reply
    // of exactly the limit passes: with 100, byte 100 is accepted and byte 101 is not.
    received_ += bytes;
    if (received_ > maxReplyBytes_) overLimit_ = true;
    return !overLimit_;
}

size_t CurlTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    // self is the pointer given as CURLOPT_WRITEDATA; the callback is static because libcurl calls
    // a plain C function.
    auto& t = *static_cast<CurlTransfer*>(self);
    const size_t bytes = size * count;
    // Any count but `bytes` makes libcurl end the transfer with a write error.
    if (!t.Accept(bytes)) return 0;
    t.response_.body.insert(t.response_.body.end(), data, data + bytes);
    return bytes;
}

size_t CurlTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& t = *static_cast<CurlTransfer*>(self);
    const size_t bytes = size * count;
    if (!t.Accept(bytes)) return 0;
    const std::string_view line(data, bytes);
    // Each reply of a redirect chain (and an interim "100 Continue") starts with its status line: only
    // the headers of the last reply are kept.
    if (line.starts_with("HTTP/")) {
        t.response_.headers.Clear();
        return bytes;
    }
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos && colon > 0)
        t.response_.headers.Add(std::string(Trim(line.substr(0, colon))),
                                std::string(Trim(line.substr(colon + 1))));
    return bytes;
}

HttpResponse CurlTransfer::Finish(CURLcode code) {
    if (code != CURLE_OK) {
        // The most telling reason wins: going over the limit reaches libcurl only as a write
        // error, so it is named first, then the detailed message in the buffer, then the general
        // text for the code.
        std::string why = overLimit_ ? "the reply is larger than " + std::to_string(maxReplyBytes_) + " bytes"
                          : errorBuffer_[0] ? std::string(Trim(errorBuffer_))
                                            : std::string(curl_easy_strerror(code));
        return HttpResponse::NetworkFailure(url_, std::move(why));
    }
    long status = 0;
    if (CURLcode info = curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status); info != CURLE_OK)
        return HttpResponse::NetworkFailure(url_,
                                            std::string("no reply status: ") + curl_easy_strerror(info));
    // The address as requested, not the one a redirect led to.
    response_.url = url_;
    response_.SetStatus(status);
    // Moves the gathered body and headers out, so a second call would have no reply left to give.
    return std::move(response_);
}

} // namespace engine::detail
