/*
 * Turns JSON text into a CuratedContent, or into a fault text and no content. ReadCuratedContent
 * parses the root, then takes each known key through ListAt and a converter that gives up at its
 * first bad entry. A part stays unset when its key is absent, which
 * PostgresStorage::ReplaceCurated takes as "leave alone"; an empty list is a set part and clears
 * what is stored.
 */
#include "server/CuratedContentFile.h"

#include "server/BodyReader.h"
#include "server/ReplyRecord.h"

#include <limits>

namespace plimmo::server {

using engine::json::Value;

namespace {

constexpr std::int64_t kMaxInstant = std::numeric_limits<std::int64_t>::max();

std::optional<PushWindow> WindowOf(const Value& entry, std::string& fault) {
    if (!entry.is_object()) {
        fault = "a notification is not an object";
        return std::nullopt;
    }
    BodyReader reader(entry);
    PushWindow window;
    window.startMs = reader.Integer("start_ms", 0, kMaxInstant, 0);
    window.endMs = reader.Integer("end_ms", 0, kMaxInstant, 0);
    window.duration = static_cast<int>(reader.Integer("duration", 1, 3650, 1));
    window.message = reader.Text("message", 1024);
    window.type = static_cast<int>(reader.Integer("type", 0, 1000, 0));
    // One check after all the reads covers every field. The values read before it count for
    // nothing when it fails.
    if (!reader.Ok()) {
        fault = "a notification's " + reader.Fault();
        return std::nullopt;
    }
    return window;
}

bool ReadWindows(const Value& list, CuratedContent& content, std::string& fault) {
    std::vector<PushWindow> windows;
    for (const Value& entry : list) {
        std::optional<PushWindow> window = WindowOf(entry, fault);
        if (!window) return false;
        windows.push_back(std::move(*window));
    }
    content.pushWindows = std::move(windows);
    return true;
}

std::optional<std::vector<std::string>> ObjectsOf(const Value& list) {
    std::vector<std::string> records;
    for (const Value& entry : list) {
        if (!entry.is_object()) return std::nullopt;
        records.push_back(JsonText(entry));
    }
    return records;
}

std::optional<std::vector<std::int64_t>> IdsOf(const Value& list) {
    std::vector<std::int64_t> ids;
    for (const Value& entry : list) {
        // Ids must be strings: "12" goes to the parser, the bare number 12 refuses the whole list.
        // Whether such a slime exists is not looked at here.
        std::optional<std::int64_t> id =
            entry.is_string() ? ParseServerId(entry.get<std::string>()) : std::nullopt;
        if (!id) return std::nullopt;
        ids.push_back(*id);
    }
    return ids;
}

// Null means either an absent key, with fault untouched, or a value that is not a list, with fault
// set. The pointer leads into root, so root must outlive it.
const Value* ListAt(const Value& root, const char* key, std::string& fault) {
    auto it = root.find(key);
    if (it == root.end()) return nullptr;
    if (!it->is_array()) fault = std::string("\"") + key + "\" is not a list";
    return it->is_array() ? &*it : nullptr;
}

} // namespace

std::optional<CuratedContent> ReadCuratedContent(std::string_view text, std::string& fault) {
    std::optional<Value> root = engine::json::Parse(text, {}, &fault);
    if (!root || !root->is_object()) {
        // Text that parses but is no object, such as [], leaves no parser message, so it gets one
        // here.
        if (fault.empty()) fault = "the content is not a JSON object";
        return std::nullopt;
    }
    CuratedContent content;
    if (const Value* list = ListAt(*root, "notifications", fault);
        list && !ReadWindows(*list, content, fault))
        return std::nullopt;
    if (const Value* list = ListAt(*root, "featured", fault)) {
        content.featuredItems = ObjectsOf(*list);
        if (!content.featuredItems) fault = "a featured item is not an object";
    }
    if (const Value* list = ListAt(*root, "categories", fault)) {
        content.categories = ObjectsOf(*list);
        if (!content.categories) fault = "a category is not an object";
    }
    if (const Value* list = ListAt(*root, "editors_picks", fault)) {
        content.editorsPicks = IdsOf(*list);
        if (!content.editorsPicks) fault = "an editor's pick is not a slime id";
    }
    // ListAt and the converters above only note a fault and let the reading go on, so this check
    // is what refuses the file.
    if (!fault.empty()) return std::nullopt;
    return content;
}

} // namespace plimmo::server
