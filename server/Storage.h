#pragma once
// Everything the backend keeps, behind one interface, so the store can be SQLite in one file (the
// default) or a PostgreSQL database shared by several stateless backends. Each operation is one
// transaction: a write has committed when the call returns, so a reply is only sent for a change that
// is kept. Operations may be called from any thread at once.
//
// Ids: a device row, a user and a slime each have a positive 64-bit id made by the store. The device's
// own identifier (the text the app sends) is only ever looked up, never handed out.
//
// A store that cannot do its work (disk full, corrupt file, gone database) throws StorageError; the
// request edge answers such a request with a failure record.

#include "server/StorageRecords.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plimmo::server {

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Storage {
public:
    virtual ~Storage() = default;

    // Devices and users. Registering a known device only renames it; a new one gets its own user.
    virtual DeviceRef RegisterDevice(std::string_view deviceId, std::string_view deviceName,
                                     std::int64_t nowMs) = 0;
    virtual std::optional<DeviceRef> FindDevice(std::string_view deviceId) = 0;
    virtual void SetPushId(std::int64_t deviceRow, std::string_view pushId) = 0;
    virtual UserInfo User(std::int64_t userId) = 0;
    virtual UserInfo RenameUser(std::int64_t userId, std::string_view name) = 0;
    virtual std::optional<UserInfo> UserByFacebookId(std::string_view facebookId) = 0;
    // Links the account to the device: the user who already holds that account, or else the device's
    // own user, who then holds it. Answers the device's user afterwards.
    virtual UserInfo SignIn(std::int64_t deviceRow, std::string_view facebookId) = 0;

    // Own slimes: one per device and local ID; sending the same ID again replaces its content and
    // picture and keeps its server id, likes and community flag.
    virtual std::int64_t SaveOwnSlime(std::int64_t deviceRow, const SlimeSubmission& slime,
                                      std::int64_t nowMs) = 0;
    // False when the device has no slime with that ID.
    virtual bool DeleteOwnSlime(std::int64_t deviceRow, std::string_view localId) = 0;
    // Newest first.
    virtual std::vector<StoredSlime> OwnSlimes(std::int64_t deviceRow) = 0;
    virtual std::optional<SlimePicture> Picture(std::int64_t slimeId) = 0;
    // Only the owning device may share or withdraw; false (nothing changed) for anyone else or no slime.
    virtual bool SetCommunity(std::int64_t slimeId, std::int64_t deviceRow, bool isCommunity) = 0;
    // One like per user and slime; liking twice or withdrawing a like never given changes nothing.
    // False when there is no such slime.
    virtual bool SetLike(std::int64_t slimeId, std::int64_t userId, bool like) = 0;
    virtual std::optional<StoredSlime> Slime(std::int64_t slimeId, std::int64_t askingUser) = 0;
    // Community slimes by likes, then newest, after the slime named by the query (see PageQuery).
    virtual CommunityPage CommunitySlimes(const PageQuery& query) = 0;

    // Once a day per user: true for the first claim of that day number.
    virtual bool ClaimDay(std::int64_t userId, std::int64_t dayNumber) = 0;
    virtual void AddRating(std::int64_t deviceRow, const RatingEntry& rating, std::int64_t nowMs) = 0;
    // Counts add up per holder, identifier and app version.
    virtual void AddStats(StatsHolderKind holder, const std::vector<StatsEntry>& entries) = 0;
    virtual std::vector<StatsEntry> Stats(StatsHolderKind holder) = 0;

    // What the operator curates: push windows, featured items, categories, editor's picks. Each part
    // that the content holds replaces the kept one; absent parts stay.
    virtual void ReplaceCurated(const CuratedContent& content) = 0;
    virtual std::vector<PushWindow> PushWindows() = 0;
    virtual std::vector<std::string> FeaturedItems() = 0;
    virtual std::vector<std::string> Categories() = 0;
};

} // namespace plimmo::server
