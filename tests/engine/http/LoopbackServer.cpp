#include "tests/engine/http/LoopbackServer.h"

#include "tests/engine/http/TestCertificates.h"

#include <algorithm>
#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace engine::test {

namespace {

constexpr size_t kMaxHead = 64 * 1024;
constexpr size_t kMaxBody = 16 * 1024 * 1024;

// Reads and writes one connection, through TLS when it has a session.
struct Channel {
    int fd;
    SSL* ssl;

    long Read(char* buffer, int size) const {
        return ssl ? SSL_read(ssl, buffer, size) : ::recv(fd, buffer, static_cast<size_t>(size), 0);
    }
    bool WriteAll(std::string_view data) const {
        while (!data.empty()) {
            const int chunk = static_cast<int>(std::min<size_t>(data.size(), 1 << 20));
            const long n =
                ssl ? SSL_write(ssl, data.data(), chunk) : ::send(fd, data.data(), chunk, MSG_NOSIGNAL);
            if (n <= 0) return false;
            data.remove_prefix(static_cast<size_t>(n));
        }
        return true;
    }
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Parses the request line and headers of `head` (without the blank line).
bool ParseHead(std::string_view head, ReceivedRequest& request) {
    size_t lineEnd = head.find("\r\n");
    std::string_view line = head.substr(0, lineEnd);
    const size_t space1 = line.find(' ');
    const size_t space2 = line.find(' ', space1 + 1);
    if (space1 == std::string_view::npos || space2 == std::string_view::npos) return false;
    request.method = std::string(line.substr(0, space1));
    request.target = std::string(line.substr(space1 + 1, space2 - space1 - 1));
    while (lineEnd != std::string_view::npos) {
        const size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        line =
            head.substr(start, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - start);
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos)
            request.headers.Add(std::string(Trim(line.substr(0, colon))),
                                std::string(Trim(line.substr(colon + 1))));
    }
    return true;
}

// Reads one whole request; false when the peer went away or sent something else.
bool ReadRequest(const Channel& channel, ReceivedRequest& request) {
    std::string data;
    char buffer[16 * 1024];
    size_t headEnd;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (data.size() > kMaxHead) return false;
        const long n = channel.Read(buffer, sizeof buffer);
        if (n <= 0) return false;
        data.append(buffer, static_cast<size_t>(n));
    }
    if (!ParseHead(std::string_view(data).substr(0, headEnd), request)) return false;
    const std::string* length = request.headers.Get("Content-Length");
    const size_t bodyLength = length ? std::strtoull(length->c_str(), nullptr, 10) : 0;
    if (bodyLength > kMaxBody) return false;
    request.body = data.substr(headEnd + 4);
    while (request.body.size() < bodyLength) {
        const long n = channel.Read(buffer, sizeof buffer);
        if (n <= 0) return false;
        request.body.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

const char* Reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

std::string Serialise(const ServerReply& reply) {
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
    out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    return out + "\r\n" + reply.body;
}

int Check(int result, const char* what) {
    if (result < 0) throw std::runtime_error(std::string("loopback server: ") + what + " failed");
    return result;
}

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int BoundPort(int fd) {
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    Check(::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &size), "getsockname");
    return ntohs(bound.sin_port);
}

} // namespace

LoopbackServer::LoopbackServer(Handler handler, const TestCertificates* tls) : handler_(std::move(handler)) {
    // A client that hangs up while we write must not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    if (tls) tls_ = tls->MakeServerContext();
    listener_ = Check(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket");
    sockaddr_in address = Loopback(0);
    Check(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), "bind");
    Check(::listen(listener_, 64), "listen");
    port_ = BoundPort(listener_);
    Check(::pipe2(wakeUp_, O_CLOEXEC), "pipe");
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        for (int fd : open_)
            ::shutdown(fd, SHUT_RDWR);
    }
    stopped_.notify_all();
    [[maybe_unused]] const ssize_t n = ::write(wakeUp_[1], "x", 1);
    acceptor_.join();
    for (std::thread& worker : workers_)
        worker.join();
    ::close(listener_);
    ::close(wakeUp_[0]);
    ::close(wakeUp_[1]);
    if (tls_) SSL_CTX_free(tls_);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<ReceivedRequest> LoopbackServer::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

int LoopbackServer::ConnectionCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return connections_;
}

int LoopbackServer::UnusedPort() {
    const int fd = Check(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket");
    sockaddr_in address = Loopback(0);
    Check(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), "bind");
    const int port = BoundPort(fd);
    ::close(fd);
    return port;
}

void LoopbackServer::AcceptLoop() {
    pollfd watched[2] = {{listener_, POLLIN, 0}, {wakeUp_[0], POLLIN, 0}};
    while (true) {
        if (::poll(watched, 2, -1) < 0) continue;
        if (watched[1].revents) return;
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) {
            ::close(fd);
            return;
        }
        open_.insert(fd);
        ++connections_;
        workers_.emplace_back([this, fd] { Serve(fd); });
    }
}

void LoopbackServer::Serve(int fd) {
    SSL* ssl = nullptr;
    if (tls_) {
        ssl = SSL_new(tls_);
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) != 1) {
            SSL_free(ssl);
            ssl = nullptr;
        } else {
            Answer(fd, ssl);
            SSL_shutdown(ssl);
            SSL_free(ssl);
        }
    } else {
        Answer(fd, nullptr);
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        open_.erase(fd);
    }
    ::close(fd);
}

void LoopbackServer::Answer(int fd, void* ssl) {
    const Channel channel{fd, static_cast<SSL*>(ssl)};
    ReceivedRequest request;
    if (!ReadRequest(channel, request)) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(request);
    }
    const ServerReply reply = handler_(request);
    if (reply.hang) {
        std::unique_lock<std::mutex> lock(mutex_);
        stopped_.wait(lock, [this] { return stopping_; });
        return;
    }
    channel.WriteAll(Serialise(reply));
    if (!ssl) ::shutdown(fd, SHUT_WR);
}

} // namespace engine::test
