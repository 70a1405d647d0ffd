#pragma once
// Reads a slime record as the app submits it ("slimes/submit_own"): the keys of the slime record are
// checked one by one against their types and kept in the record's key order; unknown keys are
// dropped, so stored content never holds anything but the record's own fields. "Image" (Base64 of a
// JPEG) becomes the picture's bytes. A record that breaks a rule is refused whole, with the reason.

#include "engine/json/Json.h"
#include "server/StorageRecords.h"

#include <optional>
#include <string>

namespace plimmo::server {

// Longest text of any field but the picture.
inline constexpr std::size_t kMaxSlimeTextBytes = 256;

std::optional<SlimeSubmission> ReadSubmittedSlime(const engine::json::Value& body, std::string& fault);

} // namespace plimmo::server
