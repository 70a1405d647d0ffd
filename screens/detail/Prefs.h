#pragma once
// The screens' reads and writes of the World's key-value store. Without a store every read gives its
// default and every write is dropped, so a scene without one still runs (nothing is kept).

#include "engine/scene/World.h"
#include "engine/store/Store.h"

#include <string>
#include <string_view>

namespace plimmo::detail {

class Prefs {
public:
    explicit Prefs(const engine::World& world) : store_(world.Service<engine::Store>()) {}

    bool Has(std::string_view key) const { return store_ && store_->HasKey(key); }
    int Int(std::string_view key, int fallback = 0) const {
        return store_ ? store_->GetInt(key, fallback) : fallback;
    }
    std::string String(std::string_view key) const {
        return store_ ? store_->GetString(key, "") : std::string();
    }
    void SetInt(std::string_view key, int value) const {
        if (store_) store_->SetInt(key, value);
    }
    void SetString(std::string_view key, const std::string& value) const {
        if (store_) store_->SetString(key, value);
    }
    // The store logs a failed flush itself and keeps the values for the next one.
    void Flush() const {
        if (store_) store_->Save();
    }

private:
    engine::Store* store_;
};

} // namespace plimmo::detail
