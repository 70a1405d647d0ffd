#pragma once
// LoopbackServer: a small HTTP/1.1 server on 127.0.0.1 for the HTTP client's tests, on a free port the
// system picks. Each connection is served on a thread of its own: one request is read (headers and a
// Content-Length body), recorded, answered by the test's handler, and the connection is closed. With a
// TestCertificates it speaks TLS with the server certificate. The destructor stops it, hanging
// connections included.

#include "engine/http/HttpHeaders.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

typedef struct ssl_ctx_st SSL_CTX;

namespace engine::test {

class TestCertificates;

struct ReceivedRequest {
    std::string method;
    std::string target;
    HttpHeaders headers;
    std::string body;
};

struct ServerReply {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Never answer: keep the connection open until the server stops.
    bool hang = false;
};

class LoopbackServer {
public:
    using Handler = std::function<ServerReply(const ReceivedRequest&)>;

    explicit LoopbackServer(Handler handler, const TestCertificates* tls = nullptr);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" (or https) followed by path.
    std::string Url(std::string_view path) const;
    // The requests read so far, in the order they arrived.
    std::vector<ReceivedRequest> Requests() const;
    // Connections accepted so far (TLS ones count even when the handshake failed).
    int ConnectionCount() const;

    // A loopback port nothing listens on.
    static int UnusedPort();

private:
    void AcceptLoop();
    void Serve(int fd);
    void Answer(int fd, void* ssl);

    Handler handler_;
    SSL_CTX* tls_ = nullptr;
    int listener_ = -1;
    int wakeUp_[2] = {-1, -1};
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::vector<ReceivedRequest> requests_;
    std::set<int> open_;
    int connections_ = 0;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

} // namespace engine::test
