#include "server/BackendServer.h"

#include <chrono>
#include <httplib.h>
#include <thread>

namespace plimmo::server {

namespace {

// Connections stay open for this many requests, so a client's page loads reuse one connection.
constexpr std::size_t kKeepAliveRequests = 100000;
// A connection holds its serving thread while it waits for the next request; an idle one lets go
// after this long, so idle devices do not keep the threads from new ones.
constexpr time_t kKeepAliveIdleSeconds = 2;

void Send(const EdgeReply& reply, bool sealed, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, sealed ? "text/plain" : "application/json");
}

std::string_view EndpointPathOf(std::string_view path) {
    std::string_view prefix = kBackendPathPrefix;
    return path.starts_with(prefix) ? path.substr(prefix.size()) : std::string_view();
}

} // namespace

BackendServer::BackendServer(const BackendEdge& edge, ListenSettings settings)
    : edge_(edge), settings_(std::move(settings)) {}

BackendServer::~BackendServer() {
    Stop();
}

bool BackendServer::Bind(std::string& error) {
    if (settings_.certFile.empty()) {
        http_ = std::make_unique<httplib::Server>();
    } else {
        http_ = std::make_unique<httplib::SSLServer>(settings_.certFile.c_str(), settings_.keyFile.c_str());
        if (!http_->is_valid()) {
            error = "the certificate or its key does not load";
            return false;
        }
    }
    Route();
    port_ = settings_.port == 0 ? http_->bind_to_any_port(settings_.host)
                                : (http_->bind_to_port(settings_.host, settings_.port) ? settings_.port : -1);
    if (port_ <= 0) {
        error = "cannot listen on " + settings_.host + ":" + std::to_string(settings_.port);
        return false;
    }
    return true;
}

void BackendServer::Route() {
    int threads = settings_.threads;
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    http_->set_tcp_nodelay(true);
    http_->set_keep_alive_max_count(kKeepAliveRequests);
    http_->set_keep_alive_timeout(kKeepAliveIdleSeconds);
    http_->set_payload_max_length(settings_.maxBodyBytes);
    bool sealed = edge_.Cipher().Encrypted();
    http_->Post(std::string(kBackendPathPrefix) + "(.*)", [this, sealed](const httplib::Request& request,
                                                                         httplib::Response& response) {
        std::string header = request.get_header_value("deviceid");
        Send(edge_.Answer({EndpointPathOf(request.path), header, request.body}), sealed, response);
    });
    // Answers what the routes did not: a body over the limit goes through the edge (so an unknown
    // device still learns it must register); other misses get a plain failure record.
    using Outcome = httplib::Server::HandlerResponse;
    httplib::Server::HandlerWithResponse answerMiss = [this, sealed](const httplib::Request& request,
                                                                     httplib::Response& response) {
        if (!response.body.empty()) return Outcome::Unhandled;
        if (response.status == 413 && request.method == "POST") {
            std::string header = request.get_header_value("deviceid");
            Send(edge_.Answer({EndpointPathOf(request.path), header, {}, true}), sealed, response);
        } else {
            ReplyRecord record = ReplyRecord::Failure(response.status, "no such endpoint");
            response.set_content(record.ToJson(), "application/json");
        }
        return Outcome::Handled;
    };
    http_->set_error_handler(std::move(answerMiss));
}

std::string BackendServer::BaseUrl() const {
    bool v6 = settings_.host.find(':') != std::string::npos;
    std::string host = v6 ? "[" + settings_.host + "]" : settings_.host;
    return std::string(settings_.certFile.empty() ? "http" : "https") + "://" + host + ":" +
           std::to_string(port_) + kBackendPathPrefix;
}

void BackendServer::Run() {
    serving_ = true;
    if (http_ && !stopRequested_) http_->listen_after_bind();
    serving_ = false;
}

void BackendServer::Stop() {
    stopRequested_ = true;
    // The listener may not have started yet; asking again until Run has returned covers that.
    while (serving_) {
        http_->stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace plimmo::server
