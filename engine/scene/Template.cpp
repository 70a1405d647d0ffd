/*
 * Holds the builder behind a shared pointer, so copying a template is cheap, and runs it on a root
 * that the caller supplies.
 */
#include "engine/scene/Template.h"

namespace engine {

Template::Template(std::string name, Builder build)
    : name_(std::move(name)), build_(build ? std::make_shared<const Builder>(std::move(build)) : nullptr) {}

// The view points into name_, so it must not outlive this template.
std::string_view Template::shortName() const {
    std::string_view n = name_;
    size_t slash = n.rfind('/');
    return slash == std::string_view::npos ? n : n.substr(slash + 1);
}

void Template::Build(GameObject& root) const {
    if (!empty()) (*build_)(root);
}

} // namespace engine
