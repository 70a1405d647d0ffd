#pragma once
// ServiceRegistry: the World's services (store, input, audio, http, settings, ...) keyed by type, so
// components reach them through world().Service<T>() instead of globals. Owned by the World; a service
// is shared (std::shared_ptr) between the registry and whoever made it, and released when replaced,
// removed or when the World ends (after every object is destroyed, newest service first).
//
//   world.SetService<IStore>(std::make_shared<SqliteStore>(path));
//   if (auto* store = world.Service<IStore>()) store->SetInt("n", 1);

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class ServiceRegistry {
public:
    // Registers s as the service of type T (replacing any); nullptr removes it.
    template <class T> void Set(std::shared_ptr<T> s) { Put(std::type_index(typeid(T)), std::move(s)); }
    // The service registered as T (exactly that type), or nullptr.
    template <class T> T* Get() const {
        const std::shared_ptr<void>* s = Find(std::type_index(typeid(T)));
        return s ? static_cast<T*>(s->get()) : nullptr;
    }
    template <class T> std::shared_ptr<T> GetShared() const {
        const std::shared_ptr<void>* s = Find(std::type_index(typeid(T)));
        return s ? std::static_pointer_cast<T>(*s) : nullptr;
    }
    // Releases every service, the newest first (a later service may use an earlier one).
    void Clear();

private:
    void Put(std::type_index type, std::shared_ptr<void> s);
    const std::shared_ptr<void>* Find(std::type_index type) const;

    // Few services, read often: a short vector in registration order beats a map.
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
};

} // namespace engine
