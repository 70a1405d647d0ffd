/*
 * Builds a whole WAV file in memory, then writes it in one go. The header fields are appended one
 * after another, so the order of the calls is the file's layout.
 */
#include "tools/sound/WavFile.h"

#include <fstream>
#include <string_view>

namespace plimmo::tools {

namespace {

void PutText(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// Shifts out the lowest byte first, whatever the host's byte order: 44100 in 4 bytes gives 44 AC
// 00 00 in hex.
void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

std::vector<std::uint8_t> EncodeWav(int channels, int sampleRate, std::span<const std::int16_t> samples) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const std::uint32_t blockAlign = static_cast<std::uint32_t>(channels * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutText(out, "RIFF");
    // This size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the samples.
    PutLittle(out, 36 + dataBytes, 4);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2); // integer PCM
    PutLittle(out, static_cast<std::uint32_t>(channels), 2);
    PutLittle(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second: 44100 Hz stereo gives 44100 * 4 = 176400.
    PutLittle(out, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
    PutLittle(out, blockAlign, 2);
    PutLittle(out, 16, 2);
    PutText(out, "data");
    PutLittle(out, dataBytes, 4);
    for (std::int16_t s : samples)
        PutLittle(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

bool WriteWav(const std::filesystem::path& path, int channels, int sampleRate,
              std::span<const std::int16_t> samples) {
    const auto bytes = EncodeWav(channels, sampleRate, samples);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing first lets a late write error show in the result, as a failed open does.
    return static_cast<bool>(file.flush());
}

} // namespace plimmo::tools
