#pragma once
// Slime records as the app sends them, and what the tests compare replies against.

#include "engine/json/Json.h"

#include <string>
#include <vector>

namespace plimmo::server::test {

// A tiny "JPEG" (its magic bytes and a few more) and its Base64, as the app's "Image" holds it.
std::string TestPictureBytes(char mark = 'a');
std::string TestPictureBase64(char mark = 'a');

// A created slime's record in the app's key order, with a picture unless `picture` is empty.
engine::json::Value TestSlime(const std::string& id, const std::string& picture = TestPictureBase64());

// The shape of a value, keys in order: {a:s,b:[{c:i}]} for strings (s), whole numbers (i), other
// numbers (f), true/false (b), null (n); a list shows its first element ([] when empty). A slime
// record (an object with "ID" and "ShapeName") shows as `slime`: its keys are checked on their own.
std::string ShapeOf(const engine::json::Value& value);

// The keys of an object, in order.
std::vector<std::string> KeysOf(const engine::json::Value& object);

// The slime record's keys as the backend hands them back: every key the app sends but "Image".
const std::vector<std::string>& SlimeContentKeys();

} // namespace plimmo::server::test
