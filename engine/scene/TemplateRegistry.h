#pragma once
// TemplateRegistry: every object template by its resource path ("PlimmoButton", "UI/CatButton",
// "Music/Calm"). Owned by the World (World::Templates()); filled by the scene content at start-up.
// Paths are compared exactly; registering a path again replaces the template.

#include "engine/scene/Template.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TemplateRegistry {
public:
    void Register(const std::string& path, Template t);
    // Makes a template named `path` from the builder.
    void Register(const std::string& path, Template::Builder build);
    // The template at path, or an empty Template when none is registered there.
    Template Find(std::string_view path) const;
    bool Contains(std::string_view path) const;
    // Every template directly in the folder ("Music" lists "Music/A", "Music/B", not "Music/X/C"),
    // ordered by name (ordinal). An empty folder lists the templates at the top level.
    std::vector<Template> All(std::string_view folder) const;
    int count() const { return static_cast<int>(templates_.size()); }

private:
    std::map<std::string, Template, std::less<>> templates_;
};

} // namespace engine
