#include "engine/platform/LaunchOptions.h"

#include <charconv>

namespace engine {

namespace {

bool ParseInt(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    return x != std::string::npos && ParseInt(text.substr(0, x), w) && ParseInt(text.substr(x + 1), h) && w > 0 &&
           h > 0;
}

} // namespace

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames" || a == "--screenshot-frame") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, n) || n < 0) {
                error = a + " needs a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            (a == "--frames" ? o.frames : o.screenshotFrame) = n;
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            o.screenshot = v;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            if (!ParseSize(v, o.width, o.height)) {
                error = "--size needs WIDTHxHEIGHT, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--set") {
            if (!value(v)) return std::nullopt;
            auto assignment = Settings::ParseAssignment(v);
            if (!assignment) {
                error = "--set needs name=value, not \"" + v + "\"";
                return std::nullopt;
            }
            o.settings.push_back(*assignment);
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(v)) return std::nullopt;
            o.script = v;
        } else {
            o.appArguments.push_back(a);
        }
    }
    return o;
}

std::optional<std::string> LaunchOptions::AppArgument(std::string_view name) const {
    for (size_t i = 0; i + 1 < appArguments.size(); ++i)
        if (appArguments[i] == name) return appArguments[i + 1];
    return std::nullopt;
}

} // namespace engine
