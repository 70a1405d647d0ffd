#pragma once
// The program's settings: every name with its default comes from the shipped settings file; a user
// file, the environment and the program's own `--set name=value` pairs override it, in that order.
//
//   engine::Settings settings;
//   settings.Load(defaultsPath, engine::Settings::DefaultUserPath(env), env, {{"ntpTimeoutMs", "500"}});
//   std::string url = settings.GetString("backendBaseUrl");
//
// The program owns one Settings and hands it to what needs it; there is no global instance.
//
// A setting keeps the type of its default (text, integer, number, true/false). An override given as
// text (environment, --set, a string in the user file) is read as that type; one that does not read
// is logged and skipped. Names that are not in the defaults are refused, so a misspelt override is
// reported instead of silently doing nothing. Values of settings whose name contains "key" or
// "password" never appear in a log line; only their names do.

#include "engine/base/Environment.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Settings {
public:
    using Assignment = std::pair<std::string, std::string>;

    // Replaces every value: the defaults, then userPath (skipped when absent), then PLIMMO_<NAME>
    // variables, then overrides in the given order. False when the defaults cannot be read; the
    // settings are then empty and every Get answers its fallback.
    bool Load(const std::filesystem::path& defaultsPath, const std::filesystem::path& userPath,
              const Environment& env, const std::vector<Assignment>& overrides);

    // $XDG_CONFIG_HOME/plimmo/settings.json, else ~/.config/plimmo/settings.json.
    static std::filesystem::path DefaultUserPath(const Environment& env);
    // The variable that overrides a setting: backendBaseUrl -> PLIMMO_BACKEND_BASE_URL.
    static std::string EnvironmentName(std::string_view name);
    // Splits "name=value" at its first '='; none without a '=' or with an empty name.
    static std::optional<Assignment> ParseAssignment(std::string_view text);
    // True when the name contains "key" or "password" in any letter case.
    static bool IsSecretName(std::string_view name);

    bool Has(std::string_view name) const;
    // Names in the order of the defaults file.
    std::vector<std::string> Names() const;

    // Each answers the fallback when the setting is missing or holds another type.
    std::string GetString(std::string_view name, std::string_view fallback = "") const;
    int GetInt(std::string_view name, int fallback = 0) const;
    // Integer settings read as numbers too.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    bool GetBool(std::string_view name, bool fallback = false) const;

    // Sets a known setting from text read as its type ("3000", "true", "0.5", any text for text
    // settings). Logs and answers false for an unknown name or text that does not read.
    bool Set(std::string_view name, std::string_view text) { return SetFromText(name, text, "Set"); }

private:
    bool SetFromText(std::string_view name, std::string_view text, std::string_view source);
    bool SetFromJson(std::string_view name, const nlohmann::ordered_json& value, std::string_view source);
    void ApplyUserFile(const std::filesystem::path& userPath);
    void ApplyEnvironment(const Environment& env);
    const nlohmann::ordered_json* Find(std::string_view name) const;

    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
};

} // namespace engine
