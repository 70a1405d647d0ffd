/*
 * Collects sound files from several root folders into one list, letting earlier roots win when two
 * files share a stem.
 */
#include "engine/audio/detail/SoundFiles.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <system_error>

namespace engine::detail {

std::vector<std::filesystem::path> ResourceRoots() {
    return {std::filesystem::path(PLIMMO_SOURCE_DIR) / "resources",
            std::filesystem::path(PLIMMO_GENERATED_DIR)};
}

bool IsSoundFile(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // The character is taken as unsigned because tolower is undefined for negative values, which
    // non-ASCII bytes can be.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".wav" || ext == ".ogg" || ext == ".flac";
}

std::vector<std::filesystem::path> ListSoundFiles(std::string_view folder,
                                                  const std::vector<std::filesystem::path>& roots) {
    std::map<std::string, std::filesystem::path> byStem;
    for (const auto& root : roots) {
        std::error_code error;
        // Directory iteration reports a missing folder through error, never by throwing.
        std::filesystem::directory_iterator it(root / folder, error), end;
        for (; !error && it != end; it.increment(error)) {
            if (!it->is_regular_file(error) || !IsSoundFile(it->path())) continue;
            // An existing stem is left as it is: with click.wav in the first root and click.ogg in
            // the second, only click.wav is listed.
            byStem.try_emplace(it->path().stem().string(), it->path());
        }
    }
    std::vector<std::filesystem::path> files;
    files.reserve(byStem.size());
    // The map iterates in key order, so the result is sorted by stem, whatever order the
    // directories gave.
    for (auto& [stem, path] : byStem)
        files.push_back(std::move(path));
    return files;
}

} // namespace engine::detail
