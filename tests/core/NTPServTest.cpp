/*
 * Checks the time client in two layers: decoding an answer packet, and a real exchange over UDP on
 * the loopback address. Answer builds packets with a chosen transmit time, which the decoding test
 * passes straight to UnixMillisFromAnswer. For the exchange, FakeServer waits in its own thread
 * for one request, keeps it and runs the reply a test supplies, while GetNetworkTime blocks in the
 * test's thread. Serve has to be called before the request, and Join before reading what was
 * received.
 */
#include "core/NTPServ.h"

#include "engine/base/Log.h"

#include <arpa/inet.h>
#include <functional>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using engine::LogCapture;
using plimmo::NTPServ;

// NTP counts from 1900 and Unix from 1970, which are 2208988800 seconds apart: 3913056000 -
// 2208988800 = 1704067200, the value below in milliseconds.
constexpr std::int64_t kNewYear2024Ntp = 3913056000; // 2024-01-01 00:00:00 UTC in NTP seconds
constexpr std::int64_t kNewYear2024UnixMs = 1704067200000;

NTPServ::Packet Answer(std::uint32_t seconds, std::uint32_t fraction, std::uint8_t first = 0x1C,
                       std::uint8_t stratum = 2) {
    NTPServ::Packet p{};
    p[0] = first; // leap 0, version 3, mode 4 (server)
    p[1] = stratum;
    // The transmit time fills bytes 40 to 47, seconds first, both parts in big-endian order: the
    // shifts are 24, 16, 8 and 0, so the highest byte goes first.
    for (int i = 0; i < 4; ++i) {
        p[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
        p[44 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
    }
    return p;
}

TEST(NTPServ, ReadsTheTransmitTimeOfAServerAnswer) {
    struct Case {
        const char* name;
        NTPServ::Packet answer;
        std::optional<std::int64_t> unixMs;
    };
    // The fraction counts in units of 1/2^32 second, so 0x80000000 is 500 ms, and 0xFFFFFFFF gives
    // 999 because the result is cut, not rounded. After the wrap, second 1 means 2^32 + 1 -
    // 2208988800 = 2085978497 Unix seconds. The refused first bytes are 0x1B, which is mode 3
    // (client), and 0xDC, which has leap value 3 (clock not synchronised).
    const Case cases[] = {
        {"whole second", Answer(kNewYear2024Ntp, 0), kNewYear2024UnixMs},
        {"half a second", Answer(kNewYear2024Ntp, 0x80000000u), kNewYear2024UnixMs + 500},
        {"just under a second", Answer(kNewYear2024Ntp, 0xFFFFFFFFu), kNewYear2024UnixMs + 999},
        {"after the 2036 wrap", Answer(1, 0), 2085978497000},
        {"a client packet", Answer(kNewYear2024Ntp, 0, 0x1B), std::nullopt},
        {"kiss of death", Answer(kNewYear2024Ntp, 0, 0x1C, 0), std::nullopt},
        {"unsynchronised", Answer(kNewYear2024Ntp, 0, 0xDC), std::nullopt},
        {"no transmit time", Answer(0, 0), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NTPServ::UnixMillisFromAnswer(c.answer), c.unixMs) << c.name;
}

// A UDP socket on 127.0.0.1 that plays the time server: it takes one request and lets the test answer.
class FakeServer {
public:
    FakeServer() {
        fd_ = socket(AF_INET, SOCK_DGRAM, 0);
        // The port stays 0, so the system picks a free one at bind; getsockname then reads which
        // one it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        socklen_t size = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    ~FakeServer() {
        // The thread uses the socket and the members, so it has to end before the socket is
        // closed.
        Join();
        close(fd_);
    }
    // Waits for the server's one exchange to end; after it the request can be read.
    void Join() {
        // The check allows a second call, as when a test joins and the destructor follows, and a
        // server that never served.
        if (thread_.joinable()) thread_.join();
    }
    std::uint16_t port() const { return port_; }

    // On the first request, `reply(socket, client)` runs; the request is kept for the test.
    void Serve(std::function<void(int, const sockaddr_in&)> reply) {
        thread_ = std::thread([this, reply] {
            pollfd wait{fd_, POLLIN, 0};
            // The wait is limited to five seconds so that Join returns even if no request ever
            // arrives; received_ then stays -1.
            if (poll(&wait, 1, 5000) != 1) return;
            sockaddr_in client{};
            socklen_t size = sizeof client;
            // The buffer holds 64 bytes, more than a 48-byte request, so a request that is too
            // long would show in the received size.
            received_ = recvfrom(fd_, request_.data(), request_.size(), 0,
                                 reinterpret_cast<sockaddr*>(&client), &size);
            reply(fd_, client);
        });
    }
    ssize_t received() const { return received_; }
    const std::array<std::uint8_t, 64>& request() const { return request_; }

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::thread thread_;
    ssize_t received_ = -1;
    std::array<std::uint8_t, 64> request_{};
};

void SendTo(int fd, const sockaddr_in& client, const void* bytes, std::size_t size) {
    sendto(fd, bytes, size, 0, reinterpret_cast<const sockaddr*>(&client), sizeof client);
}

TEST(NTPServ, AsksTheServerWithOneClientPacketAndReturnsItsTime) {
    FakeServer server;
    // One minute after new year plus a quarter of a second: 0x40000000 / 2^32 = 0.25, hence the
    // 60000 + 250 ms expected below.
    NTPServ::Packet answer = Answer(kNewYear2024Ntp + 60, 0x40000000u);
    server.Serve(
        [&](int fd, const sockaddr_in& client) { SendTo(fd, client, answer.data(), answer.size()); });

    std::optional<std::int64_t> time =
        NTPServ::GetNetworkTime("127.0.0.1", std::chrono::seconds(5), server.port());
    EXPECT_EQ(time, kNewYear2024UnixMs + 60000 + 250);
}

TEST(NTPServ, SendsA48BytePacketThatStartsWithVersion3ClientMode) {
    FakeServer server;
    // The server takes the request and stays silent, so the call ends by its 200 ms timeout; only
    // the request matters here.
    server.Serve([](int, const sockaddr_in&) {});
    LogCapture log;
    NTPServ::GetNetworkTime("127.0.0.1", std::chrono::milliseconds(200), server.port());
    // The server's thread writes the size and the bytes without a lock, so they may be read only
    // once it has ended.
    server.Join();
    EXPECT_EQ(server.received(), 48);
    EXPECT_EQ(server.request()[0], 0x1B);
    for (std::size_t i = 1; i < 48; ++i)
        EXPECT_EQ(server.request()[i], 0) << i;
}

TEST(NTPServ, GivesNoneAndOneLogLineWhenNoUsableAnswerComes) {
    struct Case {
        const char* name;
        std::function<void(int, const sockaddr_in&)> reply;
    };
    const Case cases[] = {
        {"silent server", [](int, const sockaddr_in&) {}},
        {"short answer",
         [](int fd, const sockaddr_in& client) {
             NTPServ::Packet answer = Answer(kNewYear2024Ntp, 0);
             // Twenty bytes stop well before byte 40, where the transmit time starts.
             SendTo(fd, client, answer.data(), 20);
         }},
        {"client packet echoed",
         [](int fd, const sockaddr_in& client) {
             // The client's own request has the right size but is marked as mode 3, so it must not
             // pass for an answer.
             NTPServ::Packet echo = NTPServ::Request();
             SendTo(fd, client, echo.data(), echo.size());
         }},
        {"answer from another socket",
         [](int, const sockaddr_in& client) {
             // This packet is a valid answer, but the new socket sends from a port of its own. The
             // client must accept only the address and port it asked.
             int other = socket(AF_INET, SOCK_DGRAM, 0);
             NTPServ::Packet answer = Answer(kNewYear2024Ntp, 0);
             SendTo(other, client, answer.data(), answer.size());
             close(other);
         }},
    };
    for (const Case& c : cases) {
        // A server handles a single exchange, so each case gets a fresh one on its own port.
        FakeServer server;
        server.Serve(c.reply);
        LogCapture log;
        EXPECT_EQ(NTPServ::GetNetworkTime("127.0.0.1", std::chrono::milliseconds(300), server.port()),
                  std::nullopt)
            << c.name;
        EXPECT_EQ(log.Lines().size(), 1u) << c.name;
    }
}

} // namespace
