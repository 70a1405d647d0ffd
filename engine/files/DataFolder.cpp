/*
 * Keeps named files in one folder and turns a name into a path only after a strict character
 * check. PathOf is the gate: reading, writing, deleting, moving and address making go through it,
 * so a refused name ends in a log line and a failure value before the disk is touched. Write fills
 * a hidden temporary file and renames it into place, and List skips such files by the same name
 * rule.
 */
#include "engine/files/DataFolder.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Shorter than MaxName by 50, which leaves a checked id room for a prefix and an extension: 200
// characters plus "Prev_" and ".jpg" make 209.
constexpr std::size_t MaxStem = 200;
// Linux allows 255 bytes per name; the temporary name adds a leading '.' and ".tmp".
constexpr std::size_t MaxName = 250;
constexpr std::string_view UrlScheme = "file://";

bool IsAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A name from outside as it may appear in a log line: short, printable, on one line.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text.substr(0, 64))
        out += (c >= 0x20 && c < 0x7f) ? c : '?';
    return out + (text.size() > 64 ? "...\"" : "\"");
}

void LogRefused(std::string_view what, std::string_view name) {
    Log::Warning("data folder: refused " + std::string(what) + " " + Quoted(name) +
                 "; use letters, digits, '-', '_', '.' and spaces, not first a '.'");
}

void LogFailure(std::string_view action, const fs::path& path, int error) {
    Log::Error("data folder: cannot " + std::string(action) + " " + path.string() + ": " +
               std::strerror(error));
}

// write may take only part of the data, so the loop goes on with the rest: of 10 bytes with 4
// taken, 6 remain. An empty span succeeds without a call, which is how Write makes an empty file.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is durable only once the folder itself is synced.
void SyncFolder(const fs::path& folder) {
    // Best effort: the rename has already taken place, so a folder that cannot be opened or synced
    // does not turn the write into a failure.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::optional<std::string> HomeFolder(const Environment& env) {
    if (auto home = env.GetNonEmpty("HOME")) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return std::string(entry->pw_dir);
    return std::nullopt;
}

} // namespace

DataFolder::DataFolder(const fs::path& root) : root_(fs::absolute(root).lexically_normal()) {
    // A trailing slash survives normalisation as an empty last part, so "/data/app/" is cut to
    // "/data/app" and both spellings give the same root. "/" has no relative part and stays whole.
    if (!root_.has_filename() && root_.has_relative_path()) root_ = root_.parent_path();
}

fs::path DataFolder::DefaultRoot(const Environment& env) {
    if (auto data = env.GetNonEmpty("XDG_DATA_HOME"); data && data->front() == '/')
        return fs::path(*data) / "plimmo";
    if (auto home = HomeFolder(env)) return fs::path(*home) / ".local" / "share" / "plimmo";
    return fs::current_path() / "plimmo-data";
}

bool DataFolder::IsSafeName(std::string_view name) {
    return !name.empty() && name.size() <= MaxStem && std::all_of(name.begin(), name.end(), [](char c) {
        return IsAsciiAlnum(c) || c == '-' || c == '_';
    });
}

bool DataFolder::IsSafeFileName(std::string_view name) {
    // Only one slash is dropped, so "//a" becomes "/a" and fails the character test below. The
    // length is measured after the cut.
    if (name.starts_with('/')) name.remove_prefix(1);
    // A leading '.' would name the folder, its parent or a hidden file (our temporary files).
    return !name.empty() && name.size() <= MaxName && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return IsAsciiAlnum(c) || c == '-' || c == '_' || c == '.' || c == ' ';
           });
}

std::optional<fs::path> DataFolder::PathOf(std::string_view name) const {
    if (!IsSafeFileName(name)) {
        LogRefused("the file name", name);
        return std::nullopt;
    }
    // Joining with a name that still began with '/' would discard root_ and give a path from the
    // file system's root.
    if (name.starts_with('/')) name.remove_prefix(1);
    return root_ / fs::path(name);
}

bool DataFolder::EnsureExists() const {
    std::error_code error;
    fs::create_directories(root_, error);
    if (error) {
        LogFailure("create the folder", root_, error.value());
        return false;
    }
    return true;
}

bool DataFolder::Write(std::string_view name, std::span<const std::uint8_t> bytes) {
    auto path = PathOf(name);
    if (!path || !EnsureExists()) return false;
    // A leading '.' keeps the temporary name outside the rule, so List never shows it.
    fs::path temp = root_ / ("." + path->filename().string() + ".tmp");
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogFailure("create", temp, errno);
        return false;
    }
    // The data must be on disk before the rename; otherwise a crash could leave the final name on
    // an incomplete file.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept at once, because close, unlink and logging can overwrite errno. close runs even after a
    // failure, but its error counts only when nothing failed earlier.
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), path->c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        LogFailure("write", *path, error);
        return false;
    }
    SyncFolder(root_);
    return true;
}

bool DataFolder::WriteText(std::string_view name, std::string_view text) {
    return Write(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<std::uint8_t>> DataFolder::Read(std::string_view name) const {
    auto path = PathOf(name);
    std::error_code error;
    if (!path || !fs::is_regular_file(*path, error)) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    std::vector<std::uint8_t> bytes;
    char buffer[16 * 1024];
    // A short last read sets eof and fail but still has bytes to keep: 20000 bytes arrive as 16384
    // and then 3616. An empty file gives an empty vector, not none.
    while (in && in.read(buffer, sizeof buffer).gcount() > 0)
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    // A stream that never opened has not reached its end either, so that case is caught here too.
    if (in.bad() || !in.eof()) {
        LogFailure("read", *path, errno);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> DataFolder::ReadText(std::string_view name) const {
    auto bytes = Read(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool DataFolder::Exists(std::string_view name) const {
    auto path = PathOf(name);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

bool DataFolder::Delete(std::string_view name) {
    auto path = PathOf(name);
    if (!path) return false;
    std::error_code error;
    fs::remove(*path, error);
    if (error) {
        LogFailure("delete", *path, error.value());
        return false;
    }
    return true;
}

bool DataFolder::Move(std::string_view from, std::string_view to) {
    auto source = PathOf(from);
    auto target = PathOf(to);
    if (!source || !target) return false;
    std::error_code error;
    if (!fs::is_regular_file(*source, error)) {
        Log::Warning("data folder: nothing to move at " + source->string());
        return false;
    }
    fs::rename(*source, *target, error);
    if (error) {
        LogFailure("move " + source->string() + " to", *target, error.value());
        return false;
    }
    return true;
}

std::vector<std::string> DataFolder::List() const {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(root_, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        // Kept apart from error, so an entry whose type cannot be told is skipped without ending
        // the listing.
        std::error_code typeError;
        if (IsSafeFileName(name) && it->is_regular_file(typeError)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> DataFolder::FileUrl(std::string_view name) const {
    auto path = PathOf(name);
    if (!path) return std::nullopt;
    return std::string(UrlScheme) + path->string();
}

std::optional<std::vector<std::uint8_t>> DataFolder::ReadFileUrl(std::string_view url) const {
    std::string prefix = std::string(UrlScheme) + (root_ / "").string();
    std::string_view name = url.starts_with(prefix) ? url.substr(prefix.size()) : std::string_view();
    // Tested here although Read tests again, so that the log shows the whole address and gets only
    // one line.
    if (name.empty() || !IsSafeFileName(name)) {
        LogRefused("the address", url);
        return std::nullopt;
    }
    return Read(name);
}

} // namespace engine
