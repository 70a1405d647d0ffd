#pragma once
// The backend's store in one SQLite file (write-ahead log), shared by the server's threads through a
// pool of connections. Every value reaches SQL as a bound parameter.

#include "server/Storage.h"
#include "server/detail/ConnectionPool.h"
#include "server/detail/DeviceCache.h"
#include "server/detail/SqliteConnection.h"

#include <filesystem>

namespace plimmo::server {

struct SqliteStorageOptions {
    std::filesystem::path file;
    // Connections kept open; one per serving thread avoids waiting for one.
    int connections = 8;
    // Each commit reaches the disk before the call returns (survives a power cut, not only a crash).
    bool syncEveryCommit = true;
};

class SqliteStorage : public Storage {
public:
    // Creates the file and its tables when missing. Throws StorageError when it cannot.
    explicit SqliteStorage(const SqliteStorageOptions& options);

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
    detail::ConnectionPool<detail::SqliteConnection> pool_;
    detail::DeviceCache devices_;
};

} // namespace plimmo::server
