/*
 * Turns the command line into BackendOptions and reads the cipher settings. ParseBackendOptions
 * takes the arguments as flag and value pairs, finds each flag's reader in one table and lets it
 * check and store the value; rules that span several options run after the last pair, so the order
 * of flags does not matter to them. The --set pairs are only collected during parsing and take
 * effect when they are passed to LoadCipherSettings as overrides.
 */
#include "server/BackendOptions.h"

#include "engine/resources/Resources.h"

#include <charconv>
#include <functional>
#include <map>

namespace plimmo::server {

namespace {

// Accepts a number only when it fills the whole text and lies within min and max, both included.
// For "12x" the parse stops at the x, short of the end, so the result is none; empty text and
// overflow give none through the error code.
std::optional<long long> NumberOf(std::string_view text, long long min, long long max) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

// "HOST:PORT", "[V6HOST]:PORT".
bool ReadListen(std::string_view text, BackendOptions& options) {
    // The last colon separates the port, because an IPv6 host has colons of its own: "[::1]:8080"
    // splits into "[::1]" and "8080", and the brackets are then dropped to leave "::1".
    std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string_view host = text.substr(0, colon);
    if (host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    std::optional<long long> port = NumberOf(text.substr(colon + 1), 0, 65535);
    // Checked before either field is written, so a refused address leaves the options as they
    // were. The host is tested again because "[]" is empty once its brackets are gone.
    if (host.empty() || !port) return false;
    options.host = std::string(host);
    options.port = static_cast<int>(*port);
    return true;
}

using Reader = std::function<bool(std::string_view, BackendOptions&)>;

// Built on the first call and shared afterwards. A reader returns false to refuse its value. A
// repeated flag overwrites the earlier value, except --set, which adds to a list. A new option
// needs an entry here and a mention in BackendUsage.
const std::map<std::string, Reader, std::less<>>& Readers() {
    static const std::map<std::string, Reader, std::less<>> readers = {
        {"--listen", ReadListen},
        {"--data", [](std::string_view v, BackendOptions& o) { return !(o.dataDir = v).empty(); }},
        {"--database", [](std::string_view v, BackendOptions& o) { return !(o.database = v).empty(); }},
        {"--cert", [](std::string_view v, BackendOptions& o) { return !(o.certFile = v).empty(); }},
        {"--key", [](std::string_view v, BackendOptions& o) { return !(o.keyFile = v).empty(); }},
        {"--content", [](std::string_view v, BackendOptions& o) { return !(o.contentFile = v).empty(); }},
        {"--threads",
         [](std::string_view v, BackendOptions& o) {
             auto n = NumberOf(v, 1, 1024);
             if (n) o.threads = static_cast<int>(*n);
             return n.has_value();
         }},
        {"--max-body",
         [](std::string_view v, BackendOptions& o) {
             auto n = NumberOf(v, 1024, 1LL << 30);
             if (n) o.maxBodyBytes = static_cast<std::size_t>(*n);
             return n.has_value();
         }},
        {"--daily-coins",
         [](std::string_view v, BackendOptions& o) {
             auto n = NumberOf(v, 0, 1'000'000);
             if (n) o.values.dailyCoins = static_cast<int>(*n);
             return n.has_value();
         }},
        {"--share-link",
         [](std::string_view v, BackendOptions& o) {
             // Empty text is accepted here, unlike for the path options; the link is then the user
             // id alone.
             o.values.shareLinkPrefix = std::string(v);
             return true;
         }},
        {"--set",
         [](std::string_view v, BackendOptions& o) {
             auto assignment = engine::Settings::ParseAssignment(v);
             if (assignment) o.settings.push_back(*assignment);
             return assignment.has_value();
         }},
    };
    return readers;
}

// Returns the reason for refusal, or empty text when the options fit together.
std::string CheckedTogether(const BackendOptions& options) {
    if (options.dataDir.empty() && options.database.empty())
        return "--data DIR or --database ADDRESS is required";
    if (options.certFile.empty() != options.keyFile.empty()) return "--cert and --key go together";
    if (!options.UsesTls() && !IsLoopbackHost(options.host))
        return "plain http is served on loopback only: give --cert and --key to listen on " + options.host;
    return {};
}

} // namespace

bool IsLoopbackHost(std::string_view host) {
    return host == "localhost" || host == "::1" || host.starts_with("127.");
}

std::optional<BackendOptions> ParseBackendOptions(const std::vector<std::string>& args, std::string& error) {
    BackendOptions options;
    // Steps over a flag and its value together, so args must start at the first flag, without the
    // program name.
    for (std::size_t i = 0; i < args.size(); i += 2) {
        auto reader = Readers().find(args[i]);
        if (reader == Readers().end()) {
            error = "unknown option " + args[i];
            return std::nullopt;
        }
        if (i + 1 >= args.size() || !reader->second(args[i + 1], options)) {
            error = "option " + args[i] + " needs a valid value";
            return std::nullopt;
        }
    }
    // Also clears whatever the caller had in error when the options are accepted.
    error = CheckedTogether(options);
    if (!error.empty()) return std::nullopt;
    return options;
}

std::string BackendUsage() {
    return "usage: plimmo-backend --listen HOST:PORT (--data DIR | --database ADDRESS)\n"
           "                      [--cert FILE --key FILE] [--threads N]\n"
           "                      [--content FILE] [--max-body BYTES] [--daily-coins N] [--share-link TEXT]\n"
           "                      [--set name=value]...\n";
}

CipherSettings LoadCipherSettings(const engine::Environment& env,
                                  const std::vector<engine::Settings::Assignment>& overrides) {
    engine::Resources resources(engine::Resources::DefaultRoots(env));
    engine::Settings settings;
    settings.Load(resources.FindFile("settings", {".json"}).value_or(std::filesystem::path()),
                  engine::Settings::DefaultUserPath(env), env, overrides);
    // The cipher stays on unless a setting turns it off. The key's length is not checked here;
    // BackendCipher::Valid does that.
    return {settings.GetString("backendHeaderKey"), settings.GetBool("backendEncrypted", true)};
}

} // namespace plimmo::server
