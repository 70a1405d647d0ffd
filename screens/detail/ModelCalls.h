#pragma once
// The data model's and the app root's operations that the screens call, each used when the class
// offers it and otherwise replaced by what the screens can do without it: the built-in catalogue is
// read from its resource, a category colour comes from a fixed palette, the play-time statistics,
// the created-slime list and the backend calls are skipped with one log line.

#include "core/CatalogueRecords.h"
#include "core/PlimmoJson.h"
#include "engine/base/Environment.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

#include <functional>
#include <iterator>
#include <string>
#include <string_view>

namespace plimmo::detail {

inline constexpr std::string_view kCatalogueResource = "plimmoApiSLimes_ALL_Sample 3";

// The built-in catalogue as the resource holds it; an empty holder when it is missing or unreadable.
inline CategoryHolder ReadBuiltInCatalogue(const engine::World& world) {
    const engine::Resources* resources = world.Service<engine::Resources>();
    const engine::Resources fallback(engine::Resources::DefaultRoots(engine::Environment::Process()));
    CategoryHolder holder;
    auto text = (resources ? *resources : fallback).LoadText(kCatalogueResource);
    if (!text) {
        engine::Log::Error("The built-in catalogue \"" + std::string(kCatalogueResource) + "\" is missing");
        return holder;
    }
    if (!engine::json::FromJson(text->text, holder, {.what = "the built-in catalogue"})) return {};
    return holder;
}

template <class Model> CategoryHolder MainMenu(Model& model, const engine::World& world) {
    if constexpr (requires { model.GetMainMenu(); })
        return model.GetMainMenu();
    else
        return ReadBuiltInCatalogue(world);
}

template <class Model> bool HasLandingPage(const Model& model) {
    if constexpr (requires { model.hasLandingPage; })
        return model.hasLandingPage;
    else
        return true;
}

template <class Model> void AddTimeStats(Model& model, const std::string& id, int seconds, bool featured) {
    if constexpr (requires { model.AddTimeStats(id, seconds, featured); })
        model.AddTimeStats(id, seconds, featured);
    else
        engine::Log::Info("Play time of \"" + id + "\": " + std::to_string(seconds) + " s (not kept)");
}

template <class Model> void AddCreatedPlimmo(Model& model) {
    if constexpr (requires { model.AddCreatedPlimmo(); })
        model.AddCreatedPlimmo();
    else
        engine::Log::Info("The new slime is not added to the own list in this build");
}

// The colour of a catalogue category's row and cards.
template <class Model> engine::Color CategoryColor(Model& model, const std::string& name) {
    if constexpr (requires { model.GetCategoryColor(name); }) {
        return model.GetCategoryColor(name);
    } else {
        static const engine::Color kPalette[] = {
            engine::Color::FromBytes(255, 138, 170), engine::Color::FromBytes(120, 196, 255),
            engine::Color::FromBytes(255, 196, 92),  engine::Color::FromBytes(150, 220, 140),
            engine::Color::FromBytes(190, 150, 255), engine::Color::FromBytes(255, 160, 110)};
        const size_t slot = std::hash<std::string>{}(name) % std::size(kPalette);
        return kPalette[slot];
    }
}

template <class App> void CheckDailyReward(App& app) {
    if constexpr (requires { app.CheckDailyReward(); })
        app.CheckDailyReward();
    else
        engine::Log::Info("Daily reward check: no backend in this build");
}

template <class App> void PostFeaturedApp(App& app) {
    if constexpr (requires { app.PostFeaturedApp(); })
        app.PostFeaturedApp();
    else
        engine::Log::Info("Featured statistics: no backend in this build");
}

} // namespace plimmo::detail
