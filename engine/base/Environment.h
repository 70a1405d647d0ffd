#pragma once
// A read-only view of environment variables. Code that reads the environment takes one of these, so a
// test hands in a fixed table and never changes the process environment.
//
//   engine::Environment env = engine::Environment::Process();
//   auto home = env.GetNonEmpty("HOME");
//   engine::Environment fixed = engine::Environment::FromMap({{"LANG", "ar_EG.UTF-8"}});
//
// A plain value: copy it freely. Process() reads the variables at each Get, not when it is made.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Environment {
public:
    using Lookup = std::function<std::optional<std::string>(std::string_view name)>;

    explicit Environment(Lookup lookup) : lookup_(std::move(lookup)) {}

    // The variables of this process (getenv).
    static Environment Process();
    // A fixed table; names not in it are unset.
    static Environment FromMap(std::map<std::string, std::string, std::less<>> values);

    // The value, "" when set but empty, none when unset.
    std::optional<std::string> Get(std::string_view name) const;
    // Like Get, but a variable set to "" counts as unset (as XDG and locale variables are read).
    std::optional<std::string> GetNonEmpty(std::string_view name) const;

private:
    Lookup lookup_;
};

} // namespace engine
