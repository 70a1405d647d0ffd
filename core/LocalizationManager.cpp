/*
 * Loads a language table and answers lookups from it. LoadLocalizedText clears the state, has
 * ReadTable check and build a complete map, and swaps that in or falls back to English. ReadTable
 * changes no member and hands its reason back as text, so a load ends in a single log line.
 */
#include "core/LocalizationManager.h"

#include "core/LocalizationData.h"
#include "engine/base/Environment.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace plimmo {

void LocalizationManager::Awake() {
    if (!instance)
        instance = this;
    else if (instance.get() != this)
        world().Destroy(gameObject());
}

bool LocalizationManager::IsPlainName(const std::string& name) {
    // The length 3 is needed because the set includes a NUL character, at which a plain literal
    // would end. A ".." is refused anywhere, so "a..b" fails as well.
    return !name.empty() && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
           name.find("..") == std::string::npos;
}

std::optional<LocalizationManager::Table> LocalizationManager::ReadTable(const std::string& name,
                                                                         std::string& why) const {
    if (!IsPlainName(name)) {
        why = "is not a plain file name";
        return std::nullopt;
    }
    const engine::Resources* shared = world().Service<engine::Resources>();
    // A named local, so that the reference chosen below stays valid until the function returns.
    const engine::Resources fallbackRoots(engine::Resources::DefaultRoots(engine::Environment::Process()));
    const engine::Resources& resources = shared ? *shared : fallbackRoots;
    const auto asset = resources.LoadText("Languages/" + name);
    if (!asset) {
        why = "is not among the resources";
        return std::nullopt;
    }
    std::string parseError;
    const auto value = engine::json::Parse(asset->text, {}, &parseError);
    if (!value || !value->is_object()) {
        why = value ? "is not a JSON object" : "is not JSON (" + parseError + ")";
        return std::nullopt;
    }
    LocalizationData data;
    engine::json::FromJsonValue(*value, data);
    Table table;
    // The key is copied and only the value moved, so the key is still intact for the message about
    // a repeat.
    for (auto& item : data.items)
        if (!table.emplace(item.key, std::move(item.value)).second) {
            why = "holds the key \"" + item.key + "\" twice";
            return std::nullopt;
        }
    return table;
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
    isReady = false;
    LanguageName = fileName;
    localizedText = {};
    // Set before the outcome is known: after a failed load, lookups give missingTextString instead
    // of kNotInitialized.
    loadedOnce_ = true;

    std::string why;
    if (auto table = ReadTable(fileName, why)) {
        localizedText = std::move(*table);
        useHindu = LanguageName == "Arabic";
        isReady = true;
        return;
    }

    // Only one fallback: when English itself is what failed, nothing else is tried.
    std::string englishWhy = why;
    std::optional<Table> english;
    if (fileName != kFallbackLanguage) english = ReadTable(kFallbackLanguage, englishWhy);
    localizedText = english ? std::move(*english) : Table{};
    // Holds even when the English table failed, so labels leave the Arabic layout in that case
    // too.
    LanguageName = kFallbackLanguage;
    useHindu = false;
    std::string line = "Cannot find file! The language table \"" + fileName + "\" " + why;
    // Three endings: English shown, both tables failed with both reasons, or English itself was
    // asked for and its reason already stands in the line.
    line += english ? "; showing English instead"
                    : (fileName != kFallbackLanguage ? "; the English table " + englishWhy + " too"
                                                     : std::string()) +
                          "; labels keep their texts";
    engine::Log::Error(line);
    // Ready means the load is over, not that it succeeded; the map may be empty here.
    isReady = true;
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
    if (!loadedOnce_) return kNotInitialized;
    auto it = localizedText.find(key);
    return it != localizedText.end() ? it->second : missingTextString;
}

} // namespace plimmo
