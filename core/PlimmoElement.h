#pragma once
// PlimmoElement: the base of every scene component that needs the app root.
// `app()` searches the loaded scenes for the one active PlimmoApp on every call and caches nothing,
// so it is none wherever no root is loaded (the match scene): components that may run there keep their
// collaborators in fields instead.

#include "engine/scene/Component.h"

namespace plimmo {

class PlimmoApp;

class PlimmoElement : public engine::Component {
public:
    PlimmoApp* app() const;
};

} // namespace plimmo
