/*
 * Builds the kept slime afresh from a table of keys and kinds, so what is stored is made of
 * checked copies and not of the request's own object. ReadSubmittedSlime sends each value through
 * CheckedValue, which passes colours and sprinkles on to their own checkers. An empty optional at
 * any depth travels up and refuses the whole record; only ReadSubmittedSlime puts the reason into
 * words. The picture is decoded last, once the fields have passed.
 */
#include "server/SubmittedSlime.h"

#include "engine/crypto/Base64.h"
#include "server/ReplyRecord.h"

#include <array>

namespace plimmo::server {

using engine::json::Value;

namespace {

// What a value must be; CheckedValue has one case for each kind.
enum class Kind { Flag, Text, Number, Colour, Sprinkles };

struct Field {
    const char* key;
    Kind kind;
};

// The slime record's keys in declaration order ("Image" is taken out before).
constexpr std::array<Field, 15> kSlimeFields{{{"deafult", Kind::Flag},
                                              {"category", Kind::Text},
                                              {"ID", Kind::Text},
                                              {"Type", Kind::Text},
                                              {"Name", Kind::Text},
                                              {"Glue", Kind::Number},
                                              {"Borax", Kind::Number},
                                              {"Water", Kind::Number},
                                              {"PlimmoColor", Kind::Colour},
                                              {"ShapeName", Kind::Text},
                                              {"Icon", Kind::Text},
                                              {"Background", Kind::Text},
                                              {"Sprinkle", Kind::Sprinkles},
                                              {"Locked", Kind::Flag},
                                              {"featured", Kind::Flag}}};

// Three entries pass; a fourth refuses the whole slime, it is not cut off.
constexpr std::size_t kMaxSprinkles = 3;

// Declared ahead because CheckedSprinkle calls it and it reaches CheckedSprinkle in turn. A
// sprinkle's own fields are text, flag or colour, never sprinkles again, so the recursion ends
// whatever the input nests.
std::optional<Value> CheckedValue(const Value& value, Kind kind);

std::optional<Value> CheckedColour(const Value& value) {
    if (!value.is_object()) return std::nullopt;
    Value colour = Value::object();
    for (const char* channel : {"r", "g", "b", "a"}) {
        auto it = value.find(channel);
        // A missing channel stays missing: {"r": 1} is kept as it is, with no defaults filled in.
        // A null channel is refused, although a null in place of the whole colour passes in
        // CheckedValue.
        if (it == value.end()) continue;
        if (!it->is_number()) return std::nullopt;
        colour[channel] = *it;
    }
    return colour;
}

std::optional<Value> CheckedSprinkle(const Value& value) {
    // Entries come here straight from the list, not through CheckedValue, so a null entry refuses
    // the slime.
    if (!value.is_object()) return std::nullopt;
    Value sprinkle = Value::object();
    for (Field field : {Field{"Type", Kind::Text}, Field{"MultiColors", Kind::Flag},
                        Field{"SprinkleColor", Kind::Colour}}) {
        auto it = value.find(field.key);
        if (it == value.end()) continue;
        std::optional<Value> checked = CheckedValue(*it, field.kind);
        if (!checked) return std::nullopt;
        sprinkle[field.key] = std::move(*checked);
    }
    return sprinkle;
}

std::optional<Value> CheckedSprinkles(const Value& value) {
    if (!value.is_object()) return std::nullopt;
    Value sprinkles = Value::object();
    auto list = value.find("PerSprinkle");
    // A null list is dropped and leaves an empty object, while an empty array is kept as an empty
    // array.
    if (list == value.end() || list->is_null()) return sprinkles;
    if (!list->is_array() || list->size() > kMaxSprinkles) return std::nullopt;
    Value checked = Value::array();
    for (const Value& entry : *list) {
        std::optional<Value> sprinkle = CheckedSprinkle(entry);
        if (!sprinkle) return std::nullopt;
        checked.push_back(std::move(*sprinkle));
    }
    sprinkles["PerSprinkle"] = std::move(checked);
    return sprinkles;
}

// The value as it is kept, or none when it breaks its field's rule. Null stays null.
std::optional<Value> CheckedValue(const Value& value, Kind kind) {
    // Tested before the kind, so null passes for every field, "ID" included; ReadSubmittedSlime
    // therefore tests "ID" once more.
    if (value.is_null()) return value;
    switch (kind) {
    case Kind::Flag:
        return value.is_boolean() ? std::optional<Value>(value) : std::nullopt;
    case Kind::Number:
        return value.is_number() ? std::optional<Value>(value) : std::nullopt;
    case Kind::Text:
        // The size counts bytes, not characters: 256 ASCII letters fit, but only 128 letters of
        // two UTF-8 bytes each.
        if (!value.is_string() || value.get_ref<const std::string&>().size() > kMaxSlimeTextBytes)
            return std::nullopt;
        return value;
    case Kind::Colour:
        return CheckedColour(value);
    case Kind::Sprinkles:
        return CheckedSprinkles(value);
    }
    return std::nullopt;
}

// Goes by the first three bytes. The size test must stay first, so that shorter input is not
// indexed past its end.
bool IsJpeg(const std::string& bytes) {
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

// The picture's bytes; none when "Image" is not Base64 of a JPEG. Empty when there is no picture.
std::optional<std::string> PictureOf(const Value& body) {
    auto it = body.find("Image");
    if (it == body.end() || it->is_null()) return std::string();
    if (!it->is_string()) return std::nullopt;
    const std::string& text = it->get_ref<const std::string&>();
    if (text.empty()) return std::string();
    engine::crypto::CryptoResult bytes = engine::crypto::Base64Decode(text);
    if (!bytes.Ok() || !IsJpeg(bytes.bytes)) return std::nullopt;
    // Moved explicitly, since a member of a local is not moved by itself on return and the picture
    // would be copied.
    return std::move(bytes.bytes);
}

} // namespace

// `fault` is written only when the slime is refused; on success it keeps what the caller had in
// it.
std::optional<SlimeSubmission> ReadSubmittedSlime(const Value& body, std::string& fault) {
    if (!body.is_object()) {
        fault = "the slime is not a record";
        return std::nullopt;
    }
    Value content = Value::object();
    for (const Field& field : kSlimeFields) {
        auto it = body.find(field.key);
        // A missing key is no fault, so a record holding nothing but an "ID" is accepted.
        if (it == body.end()) continue;
        std::optional<Value> checked = CheckedValue(*it, field.kind);
        if (!checked) {
            fault = std::string("\"") + field.key + "\" does not hold what a slime record holds there";
            return std::nullopt;
        }
        content[field.key] = std::move(*checked);
    }
    // Looked up in the checked content, not in the body, so an "ID" found here is either null or a
    // text within the length limit.
    auto id = content.find("ID");
    if (id == content.end() || !id->is_string() || id->get_ref<const std::string&>().empty()) {
        fault = "the slime has no \"ID\"";
        return std::nullopt;
    }
    std::optional<std::string> picture = PictureOf(body);
    if (!picture) {
        fault = "\"Image\" is not Base64 of a JPEG picture";
        return std::nullopt;
    }
    SlimeSubmission slime;
    // Copied, not moved: `id` points into `content`, which is written out on the next line and
    // must still hold its "ID".
    slime.localId = id->get<std::string>();
    slime.content = JsonText(content);
    slime.picture = std::move(*picture);
    return slime;
}

} // namespace plimmo::server
