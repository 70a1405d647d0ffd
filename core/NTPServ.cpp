/*
 * Asks a time server for the time over UDP and turns its 48-byte answer into Unix milliseconds.
 * GetNetworkTime resolves the host and tries its addresses in turn under one shared deadline; Ask
 * does one exchange, and UnixMillisFromAnswer checks and converts what came back. A silent address
 * and an unusable answer both lead on to the next address, and the first usable time ends the
 * search.
 */
#include "core/NTPServ.h"

#include "engine/base/Log.h"

#include <memory>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace plimmo {

namespace {

constexpr std::int64_t kNtpToUnixSeconds = 2208988800; // 1900-01-01 to 1970-01-01
constexpr std::int64_t kEraSeconds = std::int64_t{1} << 32;

// Each byte is widened before its shift, since a byte of 128 or more moved up 24 bits would not
// fit a signed int. Bytes 83 AA 7E 80 (hex) give 2208988800.
std::uint32_t BigEndian32(const NTPServ::Packet& p, std::size_t at) {
    return std::uint32_t{p[at]} << 24 | std::uint32_t{p[at + 1]} << 16 | std::uint32_t{p[at + 2]} << 8 |
           p[at + 3];
}

struct AddressesFree {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) close(fd_);
    }
    // A copy would close the same descriptor twice.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// One request to one address. Connecting the socket makes the kernel drop datagrams from any
// other peer, so only the server asked can answer.
std::optional<NTPServ::Packet> Ask(const addrinfo& address, std::chrono::steady_clock::time_point deadline) {
    Socket socket(::socket(address.ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (socket.fd() < 0 || connect(socket.fd(), address.ai_addr, address.ai_addrlen) != 0)
        return std::nullopt;
    NTPServ::Packet packet = NTPServ::Request();
    if (send(socket.fd(), packet.data(), packet.size(), 0) != static_cast<ssize_t>(packet.size()))
        return std::nullopt;
    while (true) {
        // Worked out anew on each turn, so interrupted waits and short datagrams cannot stretch
        // the deadline. A rest below one millisecond is cut to 0 and ends the wait; poll would
        // take a negative time-out as no limit.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd wait{socket.fd(), POLLIN, 0};
        int ready = poll(&wait, 1, static_cast<int>(left.count()));
        if (ready == 0) return std::nullopt;
        if (ready < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        ssize_t got = recv(socket.fd(), packet.data(), packet.size(), 0);
        // A shorter datagram is ignored and the wait goes on; of a longer one recv keeps the first
        // 48 bytes.
        if (got == static_cast<ssize_t>(packet.size())) return packet;
        if (got < 0 && errno != EINTR) return std::nullopt; // refused: nobody serves time there
    }
}

} // namespace

NTPServ::Packet NTPServ::Request() {
    Packet packet{};
    packet[0] = 0x1B; // leap indicator 0, version 3, mode 3 (client)
    return packet;
}

std::optional<std::int64_t> NTPServ::UnixMillisFromAnswer(const Packet& answer) {
    int leap = answer[0] >> 6;
    int mode = answer[0] & 0x07;
    int stratum = answer[1];
    std::uint32_t seconds = BigEndian32(answer, 40);
    std::uint32_t fraction = BigEndian32(answer, 44);
    if (mode != 4 || leap == 3 || stratum < 1 || stratum > 15 || (seconds == 0 && fraction == 0))
        return std::nullopt;
    std::int64_t ntpSeconds = seconds;
    // A clear top bit puts the count in the era that starts in 2036: seconds 0 becomes 4294967296,
    // which is Unix second 2085978496.
    if ((seconds & 0x80000000u) == 0) ntpSeconds += kEraSeconds;
    // The fraction counts 2^32nds of a second: 0x80000000 * 1000 >> 32 is 500. The 64-bit product
    // cannot overflow.
    std::int64_t millis = (std::int64_t{fraction} * 1000) >> 32;
    return (ntpSeconds - kNtpToUnixSeconds) * 1000 + millis;
}

std::optional<std::int64_t> NTPServ::GetNetworkTime(const std::string& host,
                                                    std::chrono::milliseconds timeout, std::uint16_t port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    int rc = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    std::unique_ptr<addrinfo, AddressesFree> addresses(found);
    if (rc != 0) {
        engine::Log::Warning("NTPServ: cannot resolve the time server " + host + " (" + gai_strerror(rc) +
                             ")");
        return std::nullopt;
    }
    auto deadline = std::chrono::steady_clock::now() + timeout;
    bool answered = false;
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
        std::optional<Packet> answer = Ask(*address, deadline);
        if (!answer) continue;
        answered = true;
        if (auto millis = UnixMillisFromAnswer(*answer)) return millis;
    }
    engine::Log::Warning("NTPServ: " + host +
                         (answered ? " sent no usable time" : " did not answer in time"));
    return std::nullopt;
}

} // namespace plimmo
