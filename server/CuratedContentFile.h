#pragma once
// The operator's content file, applied at start-up (`--content FILE`). A JSON object; each key it has
// replaces that part of the kept content:
//
//   {
//     "notifications": [{"start_ms": 1767225600000, "end_ms": 1769904000000, "duration": 3,
//                        "message": "A free slime waits for you", "type": 1}],
//     "featured": [ {catalogue slime records} ],
//     "categories": [ {catalogue category records} ],
//     "editors_picks": ["12", "40"]
//   }
//
// Window instants are Unix milliseconds (64-bit); "duration" is the repeat interval in days, at least
// 1; "type" 1 is the free-slime notification, any other the coin one. Editor's picks are slime ids.

#include "server/StorageRecords.h"

#include <optional>
#include <string>
#include <string_view>

namespace plimmo::server {

std::optional<CuratedContent> ReadCuratedContent(std::string_view text, std::string& fault);

} // namespace plimmo::server
