/*
 * Turns a record into a JSON object and back by calling the record's own Fields with a visitor:
 * one visitor stores each field under its key, the other looks each key up. Both pass the field to
 * WriteField or ReadField, which choose a conversion by its type at compile time and call
 * themselves or the record functions again for nested records, pointers and lists. The readers
 * test a value's type before getting it, because the library's getters throw on a mismatch. A
 * wrong value therefore returns false and costs only its own field.
 */
#pragma once
// Internal to engine/json: the visitors that walk a record's field list, and the conversion of each
// field type to and from a JSON value. Use engine/json/Json.h; nothing here is meant to be called
// directly.

#include "engine/base/Math.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json::detail {

using Value = nlohmann::ordered_json;

// Accepts any field; only used to ask whether a type lists its fields.
struct FieldProbe {
    template <class F> void operator()(const char*, F&) {}
};

// Only the call to Fields is checked, not the types it lists; a record with an unsupported field
// passes here and fails later at the static_assert in WriteField or ReadField.
template <class T>
concept IsRecord = std::is_class_v<T> && requires(T& t, FieldProbe& probe) {
    t.Fields(probe);
};

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// False for every type, but dependent on the template parameter, so the static_assert fires only
// when its branch is really instantiated.
template <class> inline constexpr bool kUnsupported = false;

// The double whose shortest text is the shortest text of `value` (0.1f -> 0.1, not 0.10000000149).
double FloatAsShortestDouble(float value);
// Compact text; invalid UTF-8 becomes U+FFFD instead of failing.
std::string Dump(const Value& value);
// The line says the record keeps its values, so call this only before any field has been changed.
void LogUnreadable(std::string_view what, std::string_view reason);

// Declared ahead of the visitors because records, colours and lists recurse through these two.
template <class F> Value WriteField(const F& field);
template <class F> bool ReadField(const Value& value, F& field);

struct FieldWriter {
    Value& object;
    // The ordered value appends new keys at the end, so the order of calls in Fields is the order
    // in the text.
    template <class F> void operator()(const char* key, F& field) { object[key] = WriteField(field); }
};

struct FieldReader {
    const Value& object;
    template <class F> void operator()(const char* key, F& field) {
        auto it = object.find(key);
        // The result is dropped on purpose: with int fields a and b, {"a":"x","b":2} leaves a
        // alone and still sets b to 2.
        if (it != object.end()) ReadField(*it, field);
    }
};

template <class T> Value WriteRecord(const T& record) {
    Value object = Value::object();
    FieldWriter writer{object};
    // The writer only reads the fields; Fields is non-const because the reader uses the same list.
    const_cast<T&>(record).Fields(writer);
    return object;
}

template <class T> void ReadRecord(const Value& object, T& record) {
    FieldReader reader{object};
    record.Fields(reader);
}

// The unsigned test comes first because is_number_integer is also true for unsigned values, and
// those above the int64_t maximum would not survive the signed path. Out-of-range numbers are
// refused, not wrapped: 300 does not fit a uint8_t field. A number written with a fraction, such
// as 3.0, is refused too.
template <class I> bool ReadInteger(const Value& value, I& field) {
    if (value.is_number_unsigned()) {
        auto raw = value.get<std::uint64_t>();
        if (!std::in_range<I>(raw)) return false;
        field = static_cast<I>(raw);
        return true;
    }
    if (value.is_number_integer()) {
        auto raw = value.get<std::int64_t>();
        if (!std::in_range<I>(raw)) return false;
        field = static_cast<I>(raw);
        return true;
    }
    return false;
}

template <class D> bool ReadFloating(const Value& value, D& field) {
    if (!value.is_number()) return false;
    double raw = value.get<double>();
    // Checked before the cast, since a double beyond the float range has no valid float result:
    // 1e39 leaves a float field unchanged.
    if (std::fabs(raw) > static_cast<double>(std::numeric_limits<D>::max())) return false;
    field = static_cast<D>(raw);
    return true;
}

inline Value WriteColor(const Color& c) {
    Value object = Value::object();
    object["r"] = WriteField(c.r);
    object["g"] = WriteField(c.g);
    object["b"] = WriteField(c.b);
    object["a"] = WriteField(c.a);
    return object;
}

// Missing or mistyped channels keep their old values, and even an empty object counts as a
// successful read.
inline bool ReadColor(const Value& value, Color& c) {
    if (!value.is_object()) return false;
    FieldReader reader{value};
    reader("r", c.r);
    reader("g", c.g);
    reader("b", c.b);
    reader("a", c.a);
    return true;
}

template <class F> Value WriteField(const F& field) {
    if constexpr (std::is_same_v<F, bool>) {
        return Value(field);
    } else if constexpr (std::is_enum_v<F>) {
        return Value(static_cast<std::underlying_type_t<F>>(field));
    } else if constexpr (std::is_integral_v<F>) {
        return Value(field);
    } else if constexpr (std::is_same_v<F, float>) {
        return std::isfinite(field) ? Value(FloatAsShortestDouble(field)) : Value(nullptr);
    } else if constexpr (std::is_same_v<F, double>) {
        return std::isfinite(field) ? Value(field) : Value(nullptr);
    } else if constexpr (std::is_same_v<F, std::string>) {
        return Value(field);
    } else if constexpr (std::is_same_v<F, Color>) {
        return WriteColor(field);
    } else if constexpr (IsSharedPtr<F>::value) {
        return field ? WriteField(*field) : Value(nullptr);
    } else if constexpr (IsVector<F>::value) {
        // Naming the element type in the call makes the items of a std::vector<bool> arrive as
        // bool, not as a proxy type.
        Value array = Value::array();
        for (const auto& element : field)
            array.push_back(WriteField<typename F::value_type>(element));
        return array;
    } else if constexpr (IsRecord<F>) {
        return WriteRecord(field);
    } else {
        static_assert(kUnsupported<F>, "this field type has no JSON form");
    }
}

// False when the value has the wrong type for the field; the field is then unchanged.
template <class F> bool ReadField(const Value& value, F& field) {
    // bool must be tested before the integers: is_integral is true for it as well, and
    // std::in_range does not accept bool.
    if constexpr (std::is_same_v<F, bool>) {
        if (!value.is_boolean()) return false;
        field = value.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<F>) {
        // The range check uses the underlying type, not the list of enumerators: an enum over
        // uint8_t takes 255 and refuses 256.
        std::underlying_type_t<F> raw{};
        if (!ReadInteger(value, raw)) return false;
        field = static_cast<F>(raw);
        return true;
    } else if constexpr (std::is_integral_v<F>) {
        return ReadInteger(value, field);
    } else if constexpr (std::is_floating_point_v<F>) {
        return ReadFloating(value, field);
    } else if constexpr (std::is_same_v<F, std::string>) {
        if (!value.is_string()) return false;
        field = value.get_ref<const std::string&>();
        return true;
    } else if constexpr (std::is_same_v<F, Color>) {
        return ReadColor(value, field);
    } else if constexpr (IsSharedPtr<F>::value) {
        if (value.is_null()) {
            field.reset();
            return true;
        }
        // A fresh object, not the one pointed to: other records may share it.
        auto made = std::make_shared<typename F::element_type>();
        // On failure the new object is dropped and the old pointer stays. On success, missing keys
        // hold the record's initial values, not those of the previous object.
        if (!ReadField(value, *made)) return false;
        field = std::move(made);
        return true;
    } else if constexpr (IsVector<F>::value) {
        if (!value.is_array()) return false;
        // Built aside and moved in at the end, so the old list is replaced as a whole: [1,"x",3]
        // read into a list of int gives 1 and 3.
        F items;
        items.reserve(value.size());
        for (const auto& element : value) {
            typename F::value_type item{};
            if (ReadField(element, item)) items.push_back(std::move(item));
        }
        field = std::move(items);
        return true;
    } else if constexpr (IsRecord<F>) {
        // Read in place, so unlike a shared_ptr record, a nested one keeps its current values for
        // missing keys.
        if (!value.is_object()) return false;
        ReadRecord(value, field);
        return true;
    } else {
        static_assert(kUnsupported<F>, "this field type has no JSON form");
    }
}

} // namespace engine::json::detail
