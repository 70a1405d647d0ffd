/*
 * Keeps templates in an ordered map, so a folder listing scans one run of neighbouring paths
 * instead of the whole map.
 */
#include "engine/scene/TemplateRegistry.h"

namespace engine {

void TemplateRegistry::Register(const std::string& path, Template t) {
    templates_[path] = std::move(t);
}

void TemplateRegistry::Register(const std::string& path, Template::Builder build) {
    Register(path, Template(path, std::move(build)));
}

Template TemplateRegistry::Find(std::string_view path) const {
    auto it = templates_.find(path);
    return it == templates_.end() ? Template() : it->second;
}

bool TemplateRegistry::Contains(std::string_view path) const {
    return templates_.find(path) != templates_.end();
}

std::vector<Template> TemplateRegistry::All(std::string_view folder) const {
    std::string prefix(folder);
    // The added slash keeps "Music" from matching "MusicBox/A"; an empty folder leaves the prefix
    // empty, which matches every path.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<Template> found;
    // Paths with a common prefix are adjacent in the ordered map, already in name order.
    for (auto it = templates_.lower_bound(prefix); it != templates_.end(); ++it) {
        const std::string& path = it->first;
        if (path.compare(0, prefix.size(), prefix) != 0) break;
        // For "Music/" the search starts at index 6: "Music/X/C" has a slash at 7 and is skipped,
        // "Music/A" has none.
        if (path.find('/', prefix.size()) == std::string::npos) found.push_back(it->second);
    }
    return found;
}

} // namespace engine
