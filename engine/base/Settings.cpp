/*
 * Builds one ordered JSON object of settings from layered sources and answers typed reads from it.
 * The defaults fill the object first and so fix which names exist and what type each has; later
 * layers can only replace values. Text from the environment, the override pairs and Set goes
 * through SetFromText, while user file values enter through SetFromJson, which hands strings on to
 * SetFromText. A refused override is logged and leaves the earlier value in place, so one bad
 * entry does not stop the load.
 */
#include "engine/base/Settings.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>

namespace engine {

using Json = nlohmann::ordered_json;

namespace {

char Lower(char c) {
    // tolower is undefined for negative values, which a plain char can hold for bytes above 127,
    // hence the step through unsigned char.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // The sizes must match before std::equal runs, since it reads b for as long as a lasts.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// How a value appears in a log line: secrets never do.
std::string Shown(std::string_view name, std::string_view text) {
    if (Settings::IsSecretName(name)) return "(hidden)";
    return "\"" + std::string(text) + "\"";
}

std::optional<Json> ReadBool(std::string_view text) {
    if (EqualsNoCase(text, "true") || text == "1") return Json(true);
    if (EqualsNoCase(text, "false") || text == "0") return Json(false);
    return std::nullopt;
}

std::optional<Json> ReadInteger(std::string_view text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "500ms" stops at the "m" and is refused, as are empty text
    // and numbers beyond 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return Json(value);
}

std::optional<Json> ReadNumber(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which JSON cannot hold, so only finite values pass.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return Json(value);
}

// Reads text as the type of the current value; none when it does not read.
std::optional<Json> ReadAs(const Json& current, std::string_view text) {
    switch (current.type()) {
    case Json::value_t::string:
        return Json(std::string(text));
    case Json::value_t::boolean:
        return ReadBool(text);
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return ReadInteger(text);
    case Json::value_t::number_float:
        return ReadNumber(text);
    // A default that is null, an array or an object has no text form here, so such a setting
    // cannot be overridden.
    default:
        return std::nullopt;
    }
}

const char* TypeName(const Json& value) {
    if (value.is_string()) return "text";
    if (value.is_boolean()) return "true or false";
    // This must come before is_number, which is true for integers too.
    if (value.is_number_integer()) return "an integer";
    if (value.is_number()) return "a number";
    return "a supported type";
}

// Parses a JSON object from a file; none (and one log line) when it is not one.
std::optional<Json> ReadObjectFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("settings: cannot open " + path.string());
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value instead of a
    // throw.
    Json parsed = Json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("settings: " + path.string() + " is not a JSON object; fix or remove it");
        return std::nullopt;
    }
    return parsed;
}

void WarnUnknown(std::string_view name, std::string_view source) {
    Log::Warning("settings: unknown setting \"" + std::string(name) + "\" from " + std::string(source) +
                 " ignored");
}

} // namespace

bool Settings::Load(const std::filesystem::path& defaultsPath, const std::filesystem::path& userPath,
                    const Environment& env, const std::vector<Assignment>& overrides) {
    // Emptied before the defaults are read, so a failed load leaves no values from an earlier one.
    values_ = Json::object();
    auto defaults = ReadObjectFile(defaultsPath);
    if (!defaults) return false;
    values_ = std::move(*defaults);
    ApplyUserFile(userPath);
    ApplyEnvironment(env);
    // A name given twice ends with its last readable value. The results are not checked, so a
    // refused pair does not make Load fail.
    for (const auto& [name, text] : overrides)
        SetFromText(name, text, "--set");
    return true;
}

void Settings::ApplyUserFile(const std::filesystem::path& userPath) {
    std::error_code error;
    // The error_code overload does not throw; a path that cannot be examined counts as absent.
    if (userPath.empty() || !std::filesystem::exists(userPath, error)) return;
    auto user = ReadObjectFile(userPath);
    if (!user) return;
    for (const auto& [name, value] : user->items())
        SetFromJson(name, value, userPath.string());
}

void Settings::ApplyEnvironment(const Environment& env) {
    // Goes over the known names rather than the variables, so a misspelt variable is not noticed
    // here. Names returns a copy, which stays valid while SetFromText changes values_.
    for (const auto& name : Names()) {
        std::string variable = EnvironmentName(name);
        if (auto text = env.Get(variable)) SetFromText(name, *text, variable);
    }
}

std::filesystem::path Settings::DefaultUserPath(const Environment& env) {
    std::filesystem::path base;
    // A relative XDG_CONFIG_HOME is passed over in favour of HOME. With neither usable the result
    // is an empty path, which ApplyUserFile takes as no user file.
    if (auto config = env.GetNonEmpty("XDG_CONFIG_HOME"); config && config->front() == '/')
        base = *config;
    else if (auto home = env.GetNonEmpty("HOME"))
        base = std::filesystem::path(*home) / ".config";
    else
        return {};
    return base / "plimmo" / "settings.json";
}

std::string Settings::EnvironmentName(std::string_view name) {
    std::string result = "PLIMMO_";
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        bool upper = std::isupper(c) != 0;
        if (upper && i > 0) {
            unsigned char before = static_cast<unsigned char>(name[i - 1]);
            // A capital after a small letter or digit starts a word: ntpTimeoutMs gives
            // PLIMMO_NTP_TIMEOUT_MS.
            bool afterLowerOrDigit = std::islower(before) || std::isdigit(before);
            // "URLPath": the last capital of a run starts the next word.
            bool endsCapitalRun = std::isupper(before) && i + 1 < name.size() &&
                                  std::islower(static_cast<unsigned char>(name[i + 1]));
            if (afterLowerOrDigit || endsCapitalRun) result += '_';
        }
        result += static_cast<char>(std::toupper(c));
    }
    return result;
}

std::optional<Settings::Assignment> Settings::ParseAssignment(std::string_view text) {
    auto equals = text.find('=');
    // Only the first "=" splits, so "a=b=c" gives the name "a" with the value "b=c", and "a="
    // gives an empty value.
    if (equals == std::string_view::npos || equals == 0) return std::nullopt;
    return Assignment{std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

bool Settings::IsSecretName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    // A match anywhere in the name counts, so "keyboardLayout" is hidden as well.
    return lower.find("key") != std::string::npos || lower.find("password") != std::string::npos;
}

bool Settings::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

std::vector<std::string> Settings::Names() const {
    std::vector<std::string> names;
    // ordered_json keeps insertion order, and replacing a value leaves its name in place.
    for (const auto& item : values_.items())
        names.push_back(item.key());
    return names;
}

// The pointer leads into values_, so use it before the next Load or change of that setting.
const Json* Settings::Find(std::string_view name) const {
    auto it = values_.find(std::string(name));
    return it == values_.end() ? nullptr : &*it;
}

std::string Settings::GetString(std::string_view name, std::string_view fallback) const {
    const Json* value = Find(name);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

int Settings::GetInt(std::string_view name, int fallback) const {
    const Json* value = Find(name);
    if (!value || !value->is_number_integer()) return fallback;
    // The parser stores non-negative integers as unsigned, while ReadInteger stores signed ones,
    // so both forms occur. A value outside int, such as 3000000000, gives the fallback instead of
    // being cut down.
    if (value->is_number_unsigned()) {
        auto u = value->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u)
                                                                                : fallback;
    }
    auto v = value->get<std::int64_t>();
    bool fits = v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(v) : fallback;
}

float Settings::GetFloat(std::string_view name, float fallback) const {
    const Json* value = Find(name);
    return value && value->is_number() ? value->get<float>() : fallback;
}

bool Settings::GetBool(std::string_view name, bool fallback) const {
    const Json* value = Find(name);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

bool Settings::SetFromText(std::string_view name, std::string_view text, std::string_view source) {
    const Json* current = Find(name);
    if (!current) {
        WarnUnknown(name, source);
        return false;
    }
    // The current value serves as the type to read, and the result is stored with that type, so a
    // setting keeps its kind through repeated overrides.
    auto value = ReadAs(*current, text);
    if (!value) {
        Log::Warning("settings: " + std::string(name) + " from " + std::string(source) + " must be " +
                     TypeName(*current) + ", not " + Shown(name, text) + "; kept the previous value");
        return false;
    }
    values_[std::string(name)] = std::move(*value);
    return true;
}

bool Settings::SetFromJson(std::string_view name, const Json& value, std::string_view source) {
    // A string is read like any other text, so "500" in quotes can set an integer setting.
    if (value.is_string()) return SetFromText(name, value.get<std::string>(), source);
    const Json* current = Find(name);
    if (!current) {
        WarnUnknown(name, source);
        return false;
    }
    // A number setting accepts a JSON integer, but an integer setting refuses 2.5 and a text
    // setting refuses a bare 5.
    bool fits = (current->is_boolean() && value.is_boolean()) ||
                (current->is_number_integer() && value.is_number_integer()) ||
                (current->is_number_float() && value.is_number());
    if (!fits) {
        // The value itself is left out of this line, so no secret has to be masked.
        Log::Warning("settings: " + std::string(name) + " from " + std::string(source) + " must be " +
                     TypeName(*current) + "; kept the previous value");
        return false;
    }
    // Stored as a double even when the file says 3; otherwise the setting would turn into an
    // integer and refuse "0.5" later.
    values_[std::string(name)] = current->is_number_float() ? Json(value.get<double>()) : value;
    return true;
}

} // namespace engine
