#include "engine/http/detail/FileUrl.h"

#include "engine/http/HttpHeaders.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine::detail {

namespace {

// Closes the descriptor on every path out of Read.
struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Compares whole segments: "/a/../b" and "/a/.." are refused, while "/a/..b" passes.
bool HasParentSegment(std::string_view path) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

std::string SystemMessage(int error) {
    return std::generic_category().message(error);
}

// Why the path may not be read; empty when it may.
std::string RefusedPath(std::string_view path) {
    if (path.empty() || path.front() != '/') return "only file:// followed by an absolute path is read";
    // open takes a C string and would stop at the NUL, so it would see a shorter path than the one
    // checked here.
    if (path.find('\0') != std::string_view::npos) return "the path holds a NUL character";
    if (HasParentSegment(path)) return "the path climbs out of its folder with \"..\"";
    return {};
}

// Reads the whole open file into body; an error message, or empty on success.
std::string ReadAll(int fd, std::size_t maxBytes, std::vector<std::uint8_t>& body) {
    std::uint8_t buffer[64 * 1024];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before it got any bytes; try again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return SystemMessage(errno);
        if (n == 0) return {};
        // Tested again although Read checked the size, because the file can grow meanwhile. The
        // test precedes the insert, so body stays within the limit: with 90 of 100 bytes held, a
        // read of 20 is refused.
        if (body.size() + static_cast<size_t>(n) > maxBytes)
            return "the file is larger than " + std::to_string(maxBytes) + " bytes";
        body.insert(body.end(), buffer, buffer + n);
    }
}

} // namespace

bool FileUrl::Is(std::string_view url) {
    return url.size() >= kScheme.size() && HttpHeaders::NamesEqual(url.substr(0, kScheme.size()), kScheme);
}

HttpResponse FileUrl::Read(const HttpRequest& request, std::size_t maxBytes) {
    const std::string& url = request.url;
    if (request.method != HttpMethod::Get)
        return HttpResponse::NetworkFailure(url, "a file:// address is only read (GET)");
    const std::string path = url.substr(kScheme.size());
    if (std::string refused = RefusedPath(path); !refused.empty())
        return HttpResponse::NetworkFailure(url, "cannot read " + url + ": " + refused);

    auto fail = [&](const std::string& why) {
        return HttpResponse::NetworkFailure(url, "cannot read " + path + ": " + why);
    };
    // Non-blocking, so opening a pipe with no writer cannot hang; only regular files are read after.
    FileDescriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) return fail(SystemMessage(errno));
    struct stat info {};
    // Asks about the open descriptor, not the path, so the answer holds for the file being read
    // even if the path is replaced.
    if (::fstat(file.fd, &info) != 0) return fail(SystemMessage(errno));
    if (!S_ISREG(info.st_mode)) return fail("not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return fail("the file is larger than " + std::to_string(maxBytes) + " bytes");

    HttpResponse response;
    response.url = url;
    response.body.reserve(static_cast<size_t>(info.st_size));
    if (std::string error = ReadAll(file.fd, maxBytes, response.body); !error.empty()) return fail(error);
    // Set directly and not through SetStatus, so status stays 0.
    response.result = HttpResult::Success;
    return response;
}

} // namespace engine::detail
