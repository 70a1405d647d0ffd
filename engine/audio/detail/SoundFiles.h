#pragma once
// Finding sound files in resource folders, for AudioClip::LoadFolder. Internal to engine/audio.

#include <filesystem>
#include <string_view>
#include <vector>

namespace engine::detail {

// The resource roots in the order they win a name: shipped resources/, then the generated folder.
std::vector<std::filesystem::path> ResourceRoots();

// True for the extensions the clip loader reads (.wav, .ogg, .flac, any case).
bool IsSoundFile(const std::filesystem::path& file);

// The sound files of root/folder over every root, one per file stem, ordered by stem. A stem found under
// several roots comes from the first of them. Roots without the folder are passed over.
std::vector<std::filesystem::path> ListSoundFiles(std::string_view folder,
                                                  const std::vector<std::filesystem::path>& roots);

} // namespace engine::detail
