#pragma once
// The backend's store in a PostgreSQL database, reached through libpq, so several stateless backends
// (on one machine or many) can serve over one database. Nothing about the data is kept in the process:
// ids come from the database's sequences, and every rule that two backends could race on (one device
// row per device, one slime per device and ID, one like per user, one claim per day, one holder per
// account) is a key the database enforces. Every value reaches SQL as a parameter.

#include "server/Storage.h"
#include "server/detail/ConnectionPool.h"
#include "server/detail/PgConnection.h"

#include <string>

namespace plimmo::server {

struct PostgresStorageOptions {
    // A libpq connection string or postgresql:// URI (see DatabaseAddress.h for what is accepted).
    std::string conninfo;
    // Connections kept open; one per serving thread avoids waiting for one.
    int connections = 8;
};

class PostgresStorage : public Storage {
public:
    // Connects and makes the tables when missing. Throws StorageError when it cannot.
    explicit PostgresStorage(const PostgresStorageOptions& options);

    DeviceRef RegisterDevice(std::string_view deviceId, std::string_view deviceName,
                             std::int64_t nowMs) override;
    std::optional<DeviceRef> FindDevice(std::string_view deviceId) override;
    void SetPushId(std::int64_t deviceRow, std::string_view pushId) override;
    UserInfo User(std::int64_t userId) override;
    UserInfo RenameUser(std::int64_t userId, std::string_view name) override;
    std::optional<UserInfo> UserByFacebookId(std::string_view facebookId) override;
    UserInfo SignIn(std::int64_t deviceRow, std::string_view facebookId) override;

    std::int64_t SaveOwnSlime(std::int64_t deviceRow, const SlimeSubmission& slime,
                              std::int64_t nowMs) override;
    bool DeleteOwnSlime(std::int64_t deviceRow, std::string_view localId) override;
    std::vector<StoredSlime> OwnSlimes(std::int64_t deviceRow) override;
    std::optional<SlimePicture> Picture(std::int64_t slimeId) override;
    bool SetCommunity(std::int64_t slimeId, std::int64_t deviceRow, bool isCommunity) override;
    bool SetLike(std::int64_t slimeId, std::int64_t userId, bool like) override;
    std::optional<StoredSlime> Slime(std::int64_t slimeId, std::int64_t askingUser) override;
    CommunityPage CommunitySlimes(const PageQuery& query) override;

    bool ClaimDay(std::int64_t userId, std::int64_t dayNumber) override;
    void AddRating(std::int64_t deviceRow, const RatingEntry& rating, std::int64_t nowMs) override;
    void AddStats(StatsHolderKind holder, const std::vector<StatsEntry>& entries) override;
    std::vector<StatsEntry> Stats(StatsHolderKind holder) override;

    void ReplaceCurated(const CuratedContent& content) override;
    std::vector<PushWindow> PushWindows() override;
    std::vector<std::string> FeaturedItems() override;
    std::vector<std::string> Categories() override;

private:
    detail::ConnectionPool<detail::PgConnection> pool_;
};

} // namespace plimmo::server
