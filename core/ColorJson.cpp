#include "core/ColorJson.h"

#include "engine/json/Json.h"

namespace plimmo {

namespace {

// The four channels as the serializer reads a record, so a missing one stays 0.
struct Channels {
    float r = 0, g = 0, b = 0, a = 0;

    template <class V> void Fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};

} // namespace

std::optional<engine::Color> ColorJson::Read(std::string_view text, std::string_view what) {
    Channels channels;
    if (!engine::json::FromJson(text, channels, {.what = what})) return std::nullopt;
    return engine::Color(channels.r, channels.g, channels.b, channels.a);
}

} // namespace plimmo
