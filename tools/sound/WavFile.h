#pragma once
// Writing 16-bit PCM WAV files (RIFF, little-endian), as the sound generator ships its clips. The bytes
// depend only on the arguments, so the same sound always gives the same file.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace plimmo::tools {

// The whole file in memory: the 44-byte header and the interleaved samples.
std::vector<std::uint8_t> EncodeWav(int channels, int sampleRate, std::span<const std::int16_t> samples);
// Writes EncodeWav to path, replacing any file there. False when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, int channels, int sampleRate,
              std::span<const std::int16_t> samples);

} // namespace plimmo::tools
