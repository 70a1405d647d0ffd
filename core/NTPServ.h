#pragma once
// A network-time client: one SNTP query over UDP to a time server named by the caller (a setting).
// All static; each call opens and closes its own socket and blocks for at most the time-out, so it
// belongs off the frame (nothing in the app calls it today).

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace plimmo {

class NTPServ {
public:
    NTPServ() = delete;

    static constexpr std::size_t kPacketBytes = 48;
    using Packet = std::array<std::uint8_t, kPacketBytes>;

    // Unix time in milliseconds as the server tells it, or none (one log line) when the name does
    // not resolve, no answer comes within `timeout`, or the answer is not a usable server reply.
    static std::optional<std::int64_t>
    GetNetworkTime(const std::string& host, std::chrono::milliseconds timeout = std::chrono::seconds(3),
                   std::uint16_t port = 123);

    // The request: version 3, client mode, everything else zero.
    static Packet Request();
    // The transmit time of an answer in Unix milliseconds, or none when the answer is not from a
    // synchronised server (mode 4, stratum 1 to 15, leap indicator not 3, transmit time not zero).
    // Seconds whose top bit is clear are read as after the 2036 wrap of the 32-bit count.
    static std::optional<std::int64_t> UnixMillisFromAnswer(const Packet& answer);
};

} // namespace plimmo
