#pragma once
// The plain values that go in and out of the backend's Storage. Ids are the store's own; texts are
// UTF-8 and already checked at the request edge.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plimmo::server {

struct DeviceRef {
    std::int64_t deviceRow = 0;
    std::int64_t userId = 0;
};

struct UserInfo {
    std::int64_t userId = 0;
    std::string name; // the chosen name alone, without "#" and the id
};

// A slime as the app sent it: its local ID, its record's other fields as compact JSON (an object in
// the record's key order, without "Image") and its picture's bytes (empty: none).
struct SlimeSubmission {
    std::string localId;
    std::string content;
    std::string picture;
};

struct StoredSlime {
    std::int64_t slimeId = 0;
    std::string content;
    bool isCommunity = false;
    std::int64_t createdMs = 0;
    std::int64_t likes = 0;
    bool likedByAsker = false;
    UserInfo author;
};

struct SlimePicture {
    std::int64_t ownerDevice = 0;
    bool isCommunity = false;
    std::string bytes;
};

// A page of community slimes: `afterSlimeId` 0 asks for the first page, any other value for the
// slimes that follow that slime in the order (likes, newest, then the higher id first).
struct PageQuery {
    bool editorsPicks = false;
    std::int64_t afterSlimeId = 0;
    std::int64_t askingUser = 0;
    int size = 6;
};

struct CommunityPage {
    std::vector<StoredSlime> slimes;
    bool hasNext = false;
};

struct RatingEntry {
    int rating = 1;
    std::string message;
    std::string group;
};

enum class StatsHolderKind { Usage, Featured };

struct StatsEntry {
    std::string identifier;
    std::string appVersion;
    std::int64_t usedCount = 0;
    std::int64_t timeSpent = 0;
};

// A window of a local notification; instants in Unix milliseconds.
struct PushWindow {
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
    int duration = 1;
    std::string message;
    int type = 0;
};

// Each part is replaced when present. Featured items and categories are JSON objects as text;
// editor's picks are slime ids.
struct CuratedContent {
    std::optional<std::vector<PushWindow>> pushWindows;
    std::optional<std::vector<std::string>> featuredItems;
    std::optional<std::vector<std::string>> categories;
    std::optional<std::vector<std::int64_t>> editorsPicks;
};

} // namespace plimmo::server
