/*
 * Turns resource paths into files by trying an ordered list of root folders. DefaultRoots builds
 * that list; FindFile stops at the first match in it, LoadText reads what FindFile returns, and
 * ListFolder merges one folder over all roots. Both lookups pass the path through CheckPath before
 * touching the disk, and take filesystem errors as codes, so a missing folder counts as no match
 * instead of throwing.
 */
#include "engine/resources/Resources.h"

#include "engine/base/Log.h"

#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The order is the priority within one root: a.json is taken before a.txt.
const std::vector<std::string> TextExtensions = {".json", ".txt", ".bytes"};

std::string WithDot(const std::string& extension) {
    return extension.empty() || extension.front() == '.' ? extension : "." + extension;
}

// A path as it may appear in a log line: names can come from remote values, so keep it short,
// printable and on one line.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    // Works byte by byte, so a two-byte UTF-8 letter is logged as two question marks.
    for (char c : text.substr(0, 96))
        out += (c >= 0x20 && c < 0x7f) ? c : '?';
    return out + (text.size() > 96 ? "...\"" : "\"");
}

bool CheckPath(std::string_view path) {
    if (Resources::IsValidPath(path)) return true;
    Log::Warning("resources: refused the path " + Quoted(path) +
                 "; use relative parts joined by '/', without \".\" or \"..\"");
    return false;
}

std::vector<fs::path> SplitRoots(std::string_view list) {
    std::vector<fs::path> roots;
    while (!list.empty()) {
        auto colon = list.find(':');
        std::string_view part = list.substr(0, colon);
        // Empty parts are dropped, so "a::b:" gives a and b; an empty root would mean the working
        // folder.
        if (!part.empty()) roots.emplace_back(part);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return roots;
}

// The roots file the build writes beside a program: one folder a line, relative to the file's folder
// unless absolute; blank lines and lines starting with '#' are skipped.
std::vector<fs::path> ReadRootsFile(const fs::path& file) {
    std::ifstream in(file);
    std::vector<fs::path> roots;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#') continue;
        // Joining with an absolute line drops the left side, so absolute folders need no case of
        // their own. The ".." parts are folded as text, without following links.
        roots.push_back((file.parent_path() / line).lexically_normal());
    }
    return roots;
}

std::vector<fs::path> RootsBesideProgram(const fs::path& folder) {
    // An empty folder means the program's place is unknown; going on would search the working
    // folder instead.
    if (folder.empty()) return {};
    std::error_code error;
    const fs::path rootsFile = folder / Resources::kRootsFileName;
    // A roots file settles the matter even when it lists no folder: the installed layout is then
    // not tried.
    if (fs::is_regular_file(rootsFile, error)) return ReadRootsFile(rootsFile);
    const fs::path installed = (folder / ".." / "share" / "plimmo").lexically_normal();
    if (fs::is_directory(installed, error)) return {installed};
    return {};
}

} // namespace

std::vector<fs::path> Resources::DefaultRoots(const Environment& env) {
    // Read on every call, ahead of the cached value, so each Environment can have its own
    // override.
    if (auto list = env.GetNonEmpty("PLIMMO_RESOURCES")) return SplitRoots(*list);
    // The program's file does not move while it runs: look beside it once.
    static const std::vector<fs::path> besideProgram = [] {
        const fs::path folder = ProgramFolder();
        auto roots = RootsBesideProgram(folder);
        // Being inside the static's initialiser, this warns at most once a process, and not while
        // the variable is set.
        if (roots.empty())
            Log::Warning("resources: none beside the program in " + folder.string() + " (no " +
                         kRootsFileName +
                         ", no ../share/plimmo); set PLIMMO_RESOURCES to the resource folder");
        return roots;
    }();
    return besideProgram;
}

std::vector<fs::path> Resources::DefaultRoots(const Environment& env, const fs::path& programFolder) {
    if (auto list = env.GetNonEmpty("PLIMMO_RESOURCES")) return SplitRoots(*list);
    return RootsBesideProgram(programFolder);
}

fs::path Resources::ProgramFolder() {
    std::error_code error;
    // On Linux this link points at the running executable, whatever the working folder is.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program.parent_path();
}

bool Resources::IsValidPath(std::string_view path) {
    if (path.empty()) return true;
    // A NUL would end the name early in system calls, so the file opened would differ from the
    // path checked.
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Empty parts catch a slash at the start, at the end or doubled: "/x" fails on its first
        // part, "x/" on its last.
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<fs::path> Resources::FindFile(std::string_view path,
                                            const std::vector<std::string>& extensions) const {
    // The empty path is valid, as it names the roots for ListFolder, but it names no file, so it
    // gives none without a warning.
    if (!CheckPath(path) || path.empty()) return std::nullopt;
    for (const auto& root : roots_) {
        for (const auto& extension : extensions) {
            // The extension is appended, not swapped in, so "a.b" with "json" looks for
            // "a.b.json".
            fs::path candidate = root / (std::string(path) + WithDot(extension));
            std::error_code error;
            if (fs::is_regular_file(candidate, error)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<TextAsset> Resources::LoadText(std::string_view path) const {
    auto file = FindFile(path, TextExtensions);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Copying an empty file sets the fail bit on `text`, not on `in`, so it loads as an empty text
    // and is not an error.
    if (!in || in.bad()) {
        Log::Error("resources: cannot read " + file->string());
        return std::nullopt;
    }
    return TextAsset{file->stem().string(), text.str()};
}

std::vector<ResourceFile> Resources::ListFolder(std::string_view folder,
                                                const std::vector<std::string>& extensions) const {
    if (!CheckPath(folder)) return {};
    // Per name, the best (root, extension) rank seen so far; the map keeps names in byte order.
    std::map<std::string, std::tuple<std::size_t, std::size_t, fs::path>> found;
    for (std::size_t r = 0; r < roots_.size(); ++r) {
        std::error_code error;
        // A root without this folder sets `error` at once and is skipped; an error midway ends
        // this root only and keeps what was found.
        for (fs::directory_iterator it(roots_[r] / fs::path(folder), error), end; !error && it != end;
             it.increment(error)) {
            std::error_code typeError;
            if (!it->is_regular_file(typeError)) continue;
            std::string extension = it->path().extension().string();
            for (std::size_t e = 0; e < extensions.size(); ++e) {
                // Compares the last suffix only, case included: "a.b.png" matches ".png" and gets
                // the name "a.b".
                if (WithDot(extensions[e]) != extension) continue;
                std::string name = it->path().stem().string();
                auto rank = std::make_tuple(r, e, it->path());
                auto [slot, added] = found.try_emplace(name, rank);
                // Directory order is unspecified, so ranks decide, not arrival. The root counts
                // before the extension: (0, 1) beats (1, 0), so an .ogg in the first root wins
                // over a .wav in the second when .wav is listed first.
                if (!added && rank < slot->second) slot->second = rank;
            }
        }
    }
    std::vector<ResourceFile> files;
    for (auto& [name, rank] : found)
        files.push_back({name, std::get<2>(rank)});
    return files;
}

} // namespace engine
