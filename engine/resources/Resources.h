#pragma once
// The shipped data, found by resource path: "Languages/English", "UI/CatButton", "settings". A path
// names a file below one of the resource roots, without its extension; the roots are searched in
// order and the first that has a matching file wins.
//
//   engine::Resources resources(engine::Resources::DefaultRoots(engine::Environment::Process()));
//   auto table = resources.LoadText("Languages/English");      // .json, .txt or .bytes
//   auto clips = resources.ListFolder("Sounds", {".wav", ".ogg"});
//
// Default roots, the first that applies:
//   1. PLIMMO_RESOURCES, folders separated by ':';
//   2. the folders listed in "plimmo-resource-roots.txt" beside the running program: the build writes
//      one next to each program it makes (the shipped resources/, then the folder it generates art and
//      sounds into), one folder a line, relative to the file's own folder unless absolute;
//   3. the installed layout: "../share/plimmo" from the program's folder (bin/plimmo).
// No source path is compiled in: a build tree or an installed tree runs from any working folder.
//
// Paths use '/' between parts and are relative; a part may hold any character but '/' and '\\' and
// may not be "." or ".." (so "PlimmoButton 4" is fine, "../x", "/x", "a//b" are refused with one log
// line). A path that matches nothing answers none without a log line: callers say what was missing.
//
// Typed loading (clips, sprites, textures, templates) is built on this in the modules that own those
// types. The owner (the program or a test) keeps one; it holds only the list of roots.

#include "engine/base/Environment.h"
#include "engine/resources/ResourceFile.h"
#include "engine/resources/TextAsset.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    explicit Resources(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

    static constexpr const char* kRootsFileName = "plimmo-resource-roots.txt";

    // The default roots for the running program. When none apply, one log line (once a process) says
    // what to set, and the list is empty.
    static std::vector<std::filesystem::path> DefaultRoots(const Environment& env);
    // The same for a program in `programFolder`, without a log line (tests lay such folders out).
    static std::vector<std::filesystem::path> DefaultRoots(const Environment& env,
                                                           const std::filesystem::path& programFolder);
    // The folder of the running program's file; empty when it cannot be told.
    static std::filesystem::path ProgramFolder();
    // The path rule above; "" (the roots themselves) passes.
    static bool IsValidPath(std::string_view path);

    const std::vector<std::filesystem::path>& Roots() const { return roots_; }

    // The first regular file path + extension, over the roots in order and, within a root, the
    // extensions in order. Extensions are written with or without the dot (".png", "png"); "" means
    // the path as it is.
    std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                  const std::vector<std::string>& extensions) const;
    // The text of the first of path.json, path.txt, path.bytes.
    std::optional<TextAsset> LoadText(std::string_view path) const;
    // The files directly in the folder (not below) with one of the extensions, over all roots,
    // ordered by name (byte order). A name found in two roots is the earlier root's; a name with two
    // extensions is the one listed first.
    std::vector<ResourceFile> ListFolder(std::string_view folder,
                                         const std::vector<std::string>& extensions) const;

private:
    std::vector<std::filesystem::path> roots_;
};

} // namespace engine
