#pragma once
// The scenes a World can load, by build index and by name. Owned by the World.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class World;

namespace detail {

class SceneRegistry {
public:
    struct Scene {
        std::string name;
        std::function<void(World&)> build;
    };

    void Register(int buildIndex, std::string name, std::function<void(World&)> build) {
        scenes_[buildIndex] = Scene{std::move(name), std::move(build)};
    }
    const Scene* Find(int buildIndex) const {
        auto it = scenes_.find(buildIndex);
        return it == scenes_.end() ? nullptr : &it->second;
    }
    // The build index of the scene of that name, or -1.
    int IndexOf(std::string_view name) const {
        for (const auto& [index, scene] : scenes_)
            if (scene.name == name) return index;
        return -1;
    }

private:
    std::map<int, Scene> scenes_;
};

} // namespace detail
} // namespace engine
