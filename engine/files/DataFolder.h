#pragma once
// The app's data folder: the store, picture files, logs and the device id live here. Files are read
// and written by name; a name is never a path, so text from outside (a server id, a peer's value) can
// only ever reach a file directly inside this folder.
//
//   engine::DataFolder data(engine::DataFolder::DefaultRoot(engine::Environment::Process()));
//   data.Write("Prev_3.jpg", jpegBytes);          // whole, or not at all
//   auto url = data.FileUrl("/Prev_3.jpg");       // "file://" + the folder + "/Prev_3.jpg"
//
// File names. A name is accepted when it is optionally one leading '/' (the folder is its root:
// "/Prev_3.jpg" is "Prev_3.jpg") followed by 1 to 250 ASCII letters, digits, '-', '_', '.' and
// spaces, not beginning with '.'. So "Prev_3.jpg", "device-id" and the id of a created slime
// ("7-Star-47.5-3-4-2027 9-05-00 AM") pass; "", ".", "..", "a/b", "../x", ".hidden", "a\\b", names
// with control characters or non-ASCII bytes are refused: a name never leaves the folder. Every
// function that takes a name refuses any other with one log line and its failure value. IsSafeName
// is the stricter rule for ids that later become part of a name: letters, digits, '-' and '_'.
//
// The folder is made (with its parents) by the first write. The owner (the program, or a test through
// tests/support/TempDataFolder) keeps the object; it holds only the path, so copies are harmless.

#include "engine/base/Environment.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataFolder {
public:
    // root is made absolute against the current directory.
    explicit DataFolder(const std::filesystem::path& root);

    // $XDG_DATA_HOME/plimmo, else ~/.local/share/plimmo (XDG_DATA_HOME counts only when absolute).
    static std::filesystem::path DefaultRoot(const Environment& env);
    // Letters, digits, '-' and '_', 1 to 200 of them.
    static bool IsSafeName(std::string_view name);
    // The file-name rule above.
    static bool IsSafeFileName(std::string_view name);

    const std::filesystem::path& Root() const { return root_; }
    // Where the named file lives, for libraries that open files themselves; none for a refused name.
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;

    // Writes to a temporary name in the folder, syncs, then renames over the file: readers see the
    // old content or the new, never a part. False (and one log line) on any failure.
    bool Write(std::string_view name, std::span<const std::uint8_t> bytes);
    bool WriteText(std::string_view name, std::string_view text);
    // None for a refused name or a missing file (no log line for a missing file).
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name) const;
    std::optional<std::string> ReadText(std::string_view name) const;
    bool Exists(std::string_view name) const;
    // True when the file is gone afterwards, also when it never was there.
    bool Delete(std::string_view name);
    // Renames from over to (replacing a file named to); false when from is missing.
    bool Move(std::string_view from, std::string_view to);
    // Names of the files whose name passes the rule, sorted; temporary files never show.
    std::vector<std::string> List() const;

    // "file://" + the absolute path of the named file; none for a refused name.
    std::optional<std::string> FileUrl(std::string_view name) const;
    // Reads the file behind an address that FileUrl made (or one with the name after a doubled
    // '/'); none, with one log line, for any address that does not name a file directly in this
    // folder.
    std::optional<std::vector<std::uint8_t>> ReadFileUrl(std::string_view url) const;

private:
    bool EnsureExists() const;

    std::filesystem::path root_;
};

} // namespace engine
