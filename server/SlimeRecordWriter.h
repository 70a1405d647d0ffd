#pragma once
// Writes the slime records of the replies as JSON text: the stored content (the slime record's own
// keys, in order) followed by the keys the server owns, so a page is built without parsing what was
// stored. Pictures never travel inline: the app asks for them by "slimes/image_own".

#include "server/StorageRecords.h"

#include <string>
#include <vector>

namespace plimmo::server {

// The author as other players see them: the chosen name, "#" and the server's user id (never the
// device's identifier).
std::string CommunityUserName(const UserInfo& user);
// "2026-03-04T09:05:00.000Z".
std::string IsoUtcTime(std::int64_t unixMs);

// The own-slime record: content, "_id", "uploaded".
std::string OwnSlimeRecord(const StoredSlime& slime);
// The community record: the own record, then "created", "user_id", "username", "is_community",
// "likesCount", "is_liked_by_me".
std::string CommunitySlimeRecord(const StoredSlime& slime);

// "[" + the records joined by "," + "]".
std::string JsonArrayOf(const std::vector<std::string>& records);

} // namespace plimmo::server
