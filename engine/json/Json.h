#pragma once
// The serializer for plain records: a record lists its fields once, in a member template, and the
// same list writes it as a JSON object and reads it back.
//
//   struct PlimmoJsonOwnResponse : PlimmoJson {
//       std::string _id;
//       bool uploaded = false;
//       template <class V> void Fields(V& v) {
//           PlimmoJson::Fields(v);          // the base record's keys come first
//           v("_id", _id);
//           v("uploaded", uploaded);
//       }
//   };
//   std::string text = engine::json::ToJson(record);
//   bool ok = engine::json::FromJson(text, record);
//
// Writing: one key per field, in the order Fields lists them. Reading overwrites: unknown keys are
// ignored, a missing key leaves its field as it was (a fresh record keeps its initial values), and a
// key whose value has the wrong type is skipped. Bad JSON returns false, logs one line and leaves the
// record untouched. Nothing here throws.
//
// Field types: bool, integers, float, double, std::string (UTF-8), engine::Color (an object with the
// float keys "r", "g", "b", "a"), enums (written as their integer), nested records by value,
// std::shared_ptr<Record> (null is written as null; reading null gives null, reading an object makes a
// new record, so a record another owner shares is never written through), and std::vector of any of
// these (reading replaces the whole list; elements of the wrong type are left out).
//
// Numbers: integers as plain digits; a float as the shortest text that reads back to the same float,
// always with a fraction or exponent ("47.5", "0.1", "100.0"); a double likewise at double precision.
// NaN and infinities have no JSON form and are written as null (so reading them back keeps the field).
// Invalid UTF-8 in a string is written as U+FFFD.

#include "engine/json/detail/FieldVisitors.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

using Value = nlohmann::ordered_json;

struct ReadOptions {
    // Accept anything after the end of the top-level object or array (the padding bytes that
    // deciphered text keeps); otherwise such text is bad JSON.
    bool ignoreTrailing = false;
    // Names the text in the log line when it cannot be read ("the stored slime list").
    std::string_view what = "record";
};

// A type that lists its fields with `template <class V> void Fields(V& v)`.
template <class T>
concept Record = detail::IsRecord<T>;

// Parses any JSON text; none when it is not JSON. `error` (out, optional) receives the reason.
// Logs nothing: callers that need a log line write their own.
std::optional<Value> Parse(std::string_view text, const ReadOptions& options = {},
                           std::string* error = nullptr);

// The JSON value of a record (an object with its keys in declared order).
template <Record T> Value ToJsonValue(const T& record) {
    return detail::WriteRecord(record);
}

// The JSON text of a record, compact (no spaces or new lines).
template <Record T> std::string ToJson(const T& record) {
    return detail::Dump(ToJsonValue(record));
}

// Overwrites the record's fields from a parsed value. A value that is not an object logs one line,
// changes nothing and returns false.
template <Record T> bool FromJsonValue(const Value& value, T& record, const ReadOptions& options = {}) {
    if (!value.is_object()) {
        detail::LogUnreadable(options.what, "the JSON is not an object");
        return false;
    }
    detail::ReadRecord(value, record);
    return true;
}

// Overwrites the record's fields from JSON text; see the rules at the top of this file.
template <Record T> bool FromJson(std::string_view text, T& record, const ReadOptions& options = {}) {
    std::string error;
    std::optional<Value> value = Parse(text, options, &error);
    if (!value) {
        detail::LogUnreadable(options.what, error);
        return false;
    }
    return FromJsonValue(*value, record, options);
}

} // namespace engine::json
