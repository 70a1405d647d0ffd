/*
 * Builds the slime record and picture that tests send, and boils replies down to strings and key
 * lists that are easy to compare.
 */
#include "tests/server/TestRecords.h"

#include "engine/crypto/Base64.h"

namespace plimmo::server::test {

// Pictures with different marks differ in their last byte only.
std::string TestPictureBytes(char mark) {
    return std::string("\xFF\xD8\xFF\xE0") + "picture-" + mark;
}

std::string TestPictureBase64(char mark) {
    return engine::crypto::Base64Encode(TestPictureBytes(mark));
}

engine::json::Value TestSlime(const std::string& id, const std::string& picture) {
    engine::json::Value colour = {{"r", 1.0}, {"g", 0.5}, {"b", 0.0}, {"a", 1.0}};
    engine::json::Value sprinkle = {{"Type", "Stars"}, {"MultiColors", false}, {"SprinkleColor", colour}};
    // An empty picture still leaves "Image" in the record, as an empty string.
    return {{"deafult", false},
            {"category", nullptr},
            {"ID", id},
            {"Type", "Shape"},
            {"Name", "Blob " + id},
            {"Glue", 47.5},
            {"Borax", 30.0},
            {"Water", 8.0},
            {"PlimmoColor", colour},
            {"ShapeName", "Heart"},
            {"Icon", "/Prev_3.jpg"},
            {"Background", "Wood"},
            {"Sprinkle", {{"PerSprinkle", engine::json::Value::array({sprinkle})}}},
            {"Image", picture},
            {"Locked", false},
            {"featured", false}};
}

std::string ShapeOf(const engine::json::Value& value) {
    // Has to come before the general object case, which would spell out all the keys.
    if (value.is_object() && value.contains("ID") && value.contains("ShapeName")) return "slime";
    if (value.is_object()) {
        std::string shape = "{";
        // The comma is due once something follows the opening brace: {"a":1,"b":[]} becomes
        // {a:i,b:[]}.
        for (auto it = value.begin(); it != value.end(); ++it)
            shape += (shape.size() > 1 ? "," : "") + it.key() + ":" + ShapeOf(it.value());
        return shape + "}";
    }
    if (value.is_array()) return value.empty() ? "[]" : "[" + ShapeOf(value.front()) + "]";
    if (value.is_string()) return "s";
    if (value.is_boolean()) return "b";
    // Whole numbers also count as numbers, so they are tested first: 1 gives i, 1.0 gives f.
    if (value.is_number_integer()) return "i";
    if (value.is_number()) return "f";
    return "n";
}

std::vector<std::string> KeysOf(const engine::json::Value& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// Same order as in TestSlime, since lists compare element by element; a key added there belongs
// here too.
const std::vector<std::string>& SlimeContentKeys() {
    static const std::vector<std::string> keys = {
        "deafult",     "category",  "ID",   "Type",       "Name",     "Glue",   "Borax",   "Water",
        "PlimmoColor", "ShapeName", "Icon", "Background", "Sprinkle", "Locked", "featured"};
    return keys;
}

} // namespace plimmo::server::test
