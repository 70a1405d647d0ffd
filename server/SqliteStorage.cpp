/*
 * Keeps devices, users, slimes, ratings, stats and curated lists in SQLite tables. A method takes
 * a connection from `pool_`, binds its values to a statement and copies the rows into plain
 * records before the connection goes back. Where several statements must agree, they run in one
 * SqliteTransaction on that connection, with Commit as the last database step. The threads share
 * the pool and `devices_`, a cache that FindDevice fills and SignIn empties. A slime belongs to a
 * device, and its author is whichever user that device points to now.
 */
#include "server/SqliteStorage.h"

#include "server/detail/SqliteSchema.h"
#include "server/detail/SqliteTransaction.h"

#include <limits>

namespace plimmo::server {

using detail::SqliteConnection;
using detail::SqliteStatement;
using detail::SqliteTransaction;

namespace {

// The name of a user who has not chosen one.
constexpr const char* kDefaultUserName = "SlimeMaster";

// The columns SlimeFromRow reads; ?4 is the asking user.
#define PLIMMO_SLIME_COLUMNS                                                                                 \
    "SELECT s.id, s.content, s.is_community, s.created_ms, s.likes, u.id, u.name, "                          \
    "EXISTS (SELECT 1 FROM likes l WHERE l.slime_id = s.id AND l.user_id = ?4) "                             \
    "FROM slimes s JOIN devices d ON d.id = s.device_row JOIN users u ON u.id = d.user_id "

// The row values after the anchor (?1, ?2, ?3) let SQLite seek in the partial index instead of
// counting its way to the page.
constexpr const char* kTopPage =
    PLIMMO_SLIME_COLUMNS "WHERE s.is_community = 1 AND (s.likes, s.created_ms, s.id) < (?1, ?2, ?3) "
                         "ORDER BY s.likes DESC, s.created_ms DESC, s.id DESC LIMIT ?5";
// Same order and anchor as kTopPage, narrowed to the slimes that ReplaceEditorsPicks marked.
constexpr const char* kPicksPage =
    PLIMMO_SLIME_COLUMNS "WHERE s.is_community = 1 AND s.editors_pick = 1 "
                         "AND (s.likes, s.created_ms, s.id) < (?1, ?2, ?3) "
                         "ORDER BY s.likes DESC, s.created_ms DESC, s.id DESC LIMIT ?5";
// The asking user stays ?4 here because the column list is shared, so ?2 and ?3 are simply not
// used. Unshared slimes are found as well; isCommunity tells them apart.
constexpr const char* kOneSlime = PLIMMO_SLIME_COLUMNS "WHERE s.id = ?1";
#undef PLIMMO_SLIME_COLUMNS

// Reads a row of the page columns above.
StoredSlime SlimeFromRow(const SqliteStatement& row) {
    // The numbers follow the order of the select list in PLIMMO_SLIME_COLUMNS; a column added in
    // its middle shifts those after it.
    StoredSlime slime;
    slime.slimeId = row.Int(0);
    slime.content = row.Text(1);
    slime.isCommunity = row.Int(2) != 0;
    slime.createdMs = row.Int(3);
    slime.likes = row.Int(4);
    slime.author = {row.Int(5), row.Text(6)};
    slime.likedByAsker = row.Int(7) != 0;
    return slime;
}

// Works on the caller's connection, as the other helpers here do, so that inside a transaction it
// sees that transaction's own writes. Taking another connection from the pool would read outside
// of it.
std::optional<UserInfo> FindUser(SqliteConnection& db, std::int64_t userId) {
    auto row = db.Use("SELECT id, name FROM users WHERE id = ?1");
    row.Bind(1, userId);
    if (!row.Step()) return std::nullopt;
    return UserInfo{row.Int(0), row.Text(1)};
}

std::optional<DeviceRef> FindDeviceIn(SqliteConnection& db, std::string_view deviceId) {
    auto row = db.Use("SELECT id, user_id FROM devices WHERE device_id = ?1");
    row.Bind(1, deviceId);
    if (!row.Step()) return std::nullopt;
    return DeviceRef{row.Int(0), row.Int(1)};
}

std::optional<UserInfo> FindAccountHolder(SqliteConnection& db, std::string_view facebookId) {
    auto row = db.Use("SELECT id, name FROM users WHERE facebook_id = ?1");
    row.Bind(1, facebookId);
    if (!row.Step()) return std::nullopt;
    return UserInfo{row.Int(0), row.Text(1)};
}

std::int64_t UserOfDevice(SqliteConnection& db, std::int64_t deviceRow) {
    auto row = db.Use("SELECT user_id FROM devices WHERE id = ?1");
    row.Bind(1, deviceRow);
    // Throwing here, before the caller commits, keeps SignIn from finishing for a device that does
    // not exist.
    if (!row.Step()) throw StorageError("store: no such device row");
    return row.Int(0);
}

// Must run inside the caller's transaction, or a reader could find the table empty between the
// delete and the inserts.
void ReplacePushWindows(SqliteConnection& db, const std::vector<PushWindow>& windows) {
    db.Use("DELETE FROM push_windows").Run();
    // The list order is stored as a number from 0 up, because a table has no order of its own;
    // PushWindows sorts by it.
    std::int64_t position = 0;
    for (const PushWindow& w : windows) {
        auto insert = db.Use("INSERT INTO push_windows VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        insert.Bind(1, position++).Bind(2, w.startMs).Bind(3, w.endMs).Bind(4, std::int64_t{w.duration});
        insert.Bind(5, w.message).Bind(6, std::int64_t{w.type}).Run();
    }
}

// Both statements must name the same table, and the insert takes the position as ?1 and the record
// as ?2.
void ReplaceRecords(SqliteConnection& db, const char* clear, const char* insertSql,
                    const std::vector<std::string>& records) {
    db.Use(clear).Run();
    std::int64_t position = 0;
    for (const std::string& record : records)
        db.Use(insertSql).Bind(1, position++).Bind(2, record).Run();
}

void ReplaceEditorsPicks(SqliteConnection& db, const std::vector<std::int64_t>& picks) {
    // Clears the old marks first, so a slime missing from the new list stops being a pick. The
    // condition spares rewriting the slimes that were not marked. Below, an id without a slime
    // changes nothing, and an id listed twice is just marked again.
    db.Use("UPDATE slimes SET editors_pick = 0 WHERE editors_pick = 1").Run();
    for (std::int64_t id : picks)
        db.Use("UPDATE slimes SET editors_pick = 1 WHERE id = ?1").Bind(1, id).Run();
}

// The query must select the record as its first column and do its own ordering.
std::vector<std::string> ReadRecords(SqliteConnection& db, const char* sql) {
    std::vector<std::string> records;
    auto row = db.Use(sql);
    while (row.Step())
        records.push_back(row.Text(0));
    return records;
}

} // namespace

// The factory holds its own copy of the options, so it does not depend on the caller's object when
// the pool calls it.
SqliteStorage::SqliteStorage(const SqliteStorageOptions& options)
    : pool_([options] { return std::make_unique<SqliteConnection>(options.file, options.syncEveryCommit); },
            options.connections) {
    // The tables are made before the constructor ends, so the other methods can count on them; if
    // this throws, there is no storage object.
    auto db = pool_.Acquire();
    detail::CreateSqliteSchema(*db);
}

DeviceRef SqliteStorage::RegisterDevice(std::string_view deviceId, std::string_view deviceName,
                                        std::int64_t nowMs) {
    auto db = pool_.Acquire();
    // The lookup and the inserts share one write transaction, so two registrations of the same
    // device cannot both find it missing and create two users.
    SqliteTransaction transaction(*db, SqliteTransaction::Kind::Write);
    // Row 0 stands for a device that is not registered yet.
    DeviceRef device = FindDeviceIn(*db, deviceId).value_or(DeviceRef{});
    if (device.deviceRow != 0) {
        db->Use("UPDATE devices SET name = ?2 WHERE id = ?1")
            .Bind(1, device.deviceRow)
            .Bind(2, deviceName)
            .Run();
    } else {
        // The user comes first because the device row needs its id.
        db->Use("INSERT INTO users (name, created_ms) VALUES (?1, ?2)")
            .Bind(1, std::string_view(kDefaultUserName))
            .Bind(2, nowMs)
            .Run();
        // Must be read before the device is inserted, since that insert replaces the connection's
        // last id.
        device.userId = db->LastInsertId();
        auto insert =
            db->Use("INSERT INTO devices (device_id, user_id, name, registered_ms) VALUES (?1, ?2, ?3, ?4)");
        insert.Bind(1, deviceId).Bind(2, device.userId).Bind(3, deviceName).Bind(4, nowMs).Run();
        device.deviceRow = db->LastInsertId();
    }
    transaction.Commit();
    return device;
}

std::optional<DeviceRef> SqliteStorage::FindDevice(std::string_view deviceId) {
    // A cached device is answered without taking a connection, so requests for known devices do
    // not wait for the pool.
    if (std::optional<DeviceRef> seen = devices_.Find(deviceId)) return seen;
    auto db = pool_.Acquire();
    std::optional<DeviceRef> device = FindDeviceIn(*db, deviceId);
    // Only devices that were found are kept. Were a miss remembered, a device that registers
    // afterwards would still look unknown.
    if (device) devices_.Put(deviceId, *device);
    return device;
}

void SqliteStorage::SetPushId(std::int64_t deviceRow, std::string_view pushId) {
    auto db = pool_.Acquire();
    db->Use("UPDATE devices SET push_id = ?2 WHERE id = ?1").Bind(1, deviceRow).Bind(2, pushId).Run();
}

UserInfo SqliteStorage::User(std::int64_t userId) {
    auto db = pool_.Acquire();
    std::optional<UserInfo> user = FindUser(*db, userId);
    if (!user) throw StorageError("store: no such user");
    return *user;
}

UserInfo SqliteStorage::RenameUser(std::int64_t userId, std::string_view name) {
    auto db = pool_.Acquire();
    db->Use("UPDATE users SET name = ?2 WHERE id = ?1").Bind(1, userId).Bind(2, name).Run();
    // Built from the arguments, without reading the row back.
    return {userId, std::string(name)};
}

std::optional<UserInfo> SqliteStorage::UserByFacebookId(std::string_view facebookId) {
    auto db = pool_.Acquire();
    return FindAccountHolder(*db, facebookId);
}

// Links the account in one of two ways. If a user already holds it, the device moves to that user,
// and its slimes then show that user as author; otherwise the account is written to the device's
// current user. For example, a device of user 9 signing in with an account held by user 4 ends up
// at user 4, while an account nobody holds leaves it at user 9.
UserInfo SqliteStorage::SignIn(std::int64_t deviceRow, std::string_view facebookId) {
    auto db = pool_.Acquire();
    // Finding the holder and linking must be one step, or two devices could both see the account
    // as free.
    SqliteTransaction transaction(*db, SqliteTransaction::Kind::Write);
    std::optional<UserInfo> holder = FindAccountHolder(*db, facebookId);
    if (holder)
        db->Use("UPDATE devices SET user_id = ?2 WHERE id = ?1")
            .Bind(1, deviceRow)
            .Bind(2, holder->userId)
            .Run();
    else
        db->Use("UPDATE users SET facebook_id = ?2 WHERE id = ?1")
            .Bind(1, UserOfDevice(*db, deviceRow))
            .Bind(2, facebookId)
            .Run();
    // Reads the user through the device again, because the first branch may have changed which
    // user that is.
    std::optional<UserInfo> user = FindUser(*db, UserOfDevice(*db, deviceRow));
    transaction.Commit();
    // Cached entries carry a user id, which the sign-in may have changed.
    devices_.Clear();
    return *user;
}

std::int64_t SqliteStorage::SaveOwnSlime(std::int64_t deviceRow, const SlimeSubmission& slime,
                                         std::int64_t nowMs) {
    auto db = pool_.Acquire();
    SqliteTransaction transaction(*db, SqliteTransaction::Kind::Write);
    std::int64_t slimeId = 0;
    {
        // A slime saved again under the same local ID changes only its content and keeps its id,
        // creation time, likes and shared state: saved at 1000 and again at 5000, it still has
        // created_ms 1000. RETURNING gives the id in both cases, whereas the connection's last
        // insert id would not move on an update.
        auto upsert = db->Use(R"sql(
INSERT INTO slimes (device_row, local_id, content, created_ms) VALUES (?1, ?2, ?3, ?4)
ON CONFLICT (device_row, local_id) DO UPDATE SET content = excluded.content
RETURNING id)sql");
        upsert.Bind(1, deviceRow).Bind(2, slime.localId).Bind(3, slime.content).Bind(4, nowMs);
        if (!upsert.Step()) throw StorageError("store: the slime was not kept");
        slimeId = upsert.Int(0);
        upsert.Run();
    }
    // A submission without a picture removes the stored one, so the picture always matches the
    // latest save.
    if (slime.picture.empty())
        db->Use("DELETE FROM pictures WHERE slime_id = ?1").Bind(1, slimeId).Run();
    else
        db->Use("INSERT INTO pictures VALUES (?1, ?2) ON CONFLICT (slime_id) DO UPDATE SET bytes = "
                "excluded.bytes")
            .Bind(1, slimeId)
            .BindBlob(2, slime.picture)
            .Run();
    transaction.Commit();
    return slimeId;
}

bool SqliteStorage::DeleteOwnSlime(std::int64_t deviceRow, std::string_view localId) {
    auto db = pool_.Acquire();
    db->Use("DELETE FROM slimes WHERE device_row = ?1 AND local_id = ?2")
        .Bind(1, deviceRow)
        .Bind(2, localId)
        .Run();
    // The count belongs to the last statement on this connection, so it must be read before the
    // connection is used for anything else. False means the device has no slime with that ID.
    return db->Changes() > 0;
}

std::vector<StoredSlime> SqliteStorage::OwnSlimes(std::int64_t deviceRow) {
    auto db = pool_.Acquire();
    // Author and likedByAsker are not filled in here; OwnSlimeRecord does not read them.
    std::vector<StoredSlime> slimes;
    auto row = db->Use(R"sql(
SELECT id, content, is_community, created_ms, likes FROM slimes WHERE device_row = ?1
ORDER BY created_ms DESC, id DESC)sql");
    row.Bind(1, deviceRow);
    while (row.Step())
        slimes.push_back({.slimeId = row.Int(0),
                          .content = row.Text(1),
                          .isCommunity = row.Int(2) != 0,
                          .createdMs = row.Int(3),
                          .likes = row.Int(4)});
    return slimes;
}

std::optional<SlimePicture> SqliteStorage::Picture(std::int64_t slimeId) {
    auto db = pool_.Acquire();
    // The left join keeps a slime without a picture in the result, so nullopt means that the slime
    // itself does not exist.
    auto row = db->Use(R"sql(
SELECT s.device_row, s.is_community, p.bytes FROM slimes s LEFT JOIN pictures p ON p.slime_id = s.id
WHERE s.id = ?1)sql");
    row.Bind(1, slimeId);
    if (!row.Step()) return std::nullopt;
    return SlimePicture{row.Int(0), row.Int(1) != 0, row.Blob(2)};
}

bool SqliteStorage::SetCommunity(std::int64_t slimeId, std::int64_t deviceRow, bool isCommunity) {
    auto db = pool_.Acquire();
    // The owner check is part of the update, so no separate lookup is needed. A missing slime and
    // one of another device both give false, while setting the state it already has still matches
    // the row and gives true.
    db->Use("UPDATE slimes SET is_community = ?3 WHERE id = ?1 AND device_row = ?2")
        .Bind(1, slimeId)
        .Bind(2, deviceRow)
        .Bind(3, std::int64_t{isCommunity})
        .Run();
    return db->Changes() > 0;
}

// The result says whether the slime could be liked or unliked, not whether anything changed. The
// likes table holds who liked what; slimes.likes repeats the count so that pages can be sorted by
// it, and the transaction keeps the two in step.
bool SqliteStorage::SetLike(std::int64_t slimeId, std::int64_t userId, bool like) {
    auto db = pool_.Acquire();
    SqliteTransaction transaction(*db, SqliteTransaction::Kind::Write);
    {
        // A like needs a shared slime; taking a like back works on any slime that still exists.
        auto row = db->Use("SELECT is_community FROM slimes WHERE id = ?1");
        row.Bind(1, slimeId);
        if (!row.Step() || (like && row.Int(0) == 0)) return false;
    }
    if (like)
        db->Use("INSERT OR IGNORE INTO likes VALUES (?1, ?2)").Bind(1, slimeId).Bind(2, userId).Run();
    else
        db->Use("DELETE FROM likes WHERE slime_id = ?1 AND user_id = ?2")
            .Bind(1, slimeId)
            .Bind(2, userId)
            .Run();
    // Counts only a like that was really added or removed. With 4 likes, a first like makes 5, and
    // repeating it changes no row and leaves 5; this count must be read before another statement
    // replaces it.
    if (db->Changes() > 0)
        db->Use("UPDATE slimes SET likes = likes + ?2 WHERE id = ?1")
            .Bind(1, slimeId)
            .Bind(2, like ? 1 : -1)
            .Run();
    transaction.Commit();
    return true;
}

std::optional<StoredSlime> SqliteStorage::Slime(std::int64_t slimeId, std::int64_t askingUser) {
    auto db = pool_.Acquire();
    auto row = db->Use(kOneSlime);
    row.Bind(1, slimeId).Bind(4, askingUser);
    if (!row.Step()) return std::nullopt;
    return SlimeFromRow(row);
}

// Continues after the last slime of the previous page instead of skipping a number of rows. After
// a slime with 5 likes, created at 1000 with id 7, come those with 5 likes, time 1000 and a lower
// id, then those with 5 likes and an earlier time, then those with fewer likes.
CommunityPage SqliteStorage::CommunitySlimes(const PageQuery& query) {
    constexpr std::int64_t kAfterEverything = std::numeric_limits<std::int64_t>::max();
    // Without an anchor, the largest values stand in for one, so that the first page starts at the
    // top of the order.
    std::int64_t likes = kAfterEverything, created = kAfterEverything, id = kAfterEverything;
    auto db = pool_.Acquire();
    // The anchor and the page are read from one snapshot, so a like arriving between the two
    // queries cannot shift the starting point.
    SqliteTransaction transaction(*db, SqliteTransaction::Kind::Read);
    if (query.afterSlimeId != 0) {
        auto anchor = db->Use("SELECT likes, created_ms FROM slimes WHERE id = ?1");
        anchor.Bind(1, query.afterSlimeId);
        // A slime deleted since it ended the last page leaves nothing to continue from.
        if (!anchor.Step()) return {};
        // These are the anchor's current values, so the page goes on from where that slime ranks
        // now.
        likes = anchor.Int(0);
        created = anchor.Int(1);
        id = query.afterSlimeId;
    }
    CommunityPage page;
    {
        auto row = db->Use(query.editorsPicks ? kPicksPage : kTopPage);
        row.Bind(1, likes).Bind(2, created).Bind(3, id).Bind(4, query.askingUser);
        // Asks for one row more than the page holds, to learn whether another page follows without
        // a count query. For size 20, 21 rows mean there is more and the last is dropped; 20 or
        // fewer mean the end. Widening before adding keeps the sum from overflowing an int.
        row.Bind(5, std::int64_t{query.size} + 1);
        while (row.Step())
            page.slimes.push_back(SlimeFromRow(row));
    }
    transaction.Commit();
    page.hasNext = page.slimes.size() > static_cast<std::size_t>(query.size);
    if (page.hasNext) page.slimes.resize(static_cast<std::size_t>(query.size));
    return page;
}

bool SqliteStorage::ClaimDay(std::int64_t userId, std::int64_t dayNumber) {
    auto db = pool_.Acquire();
    // A day already claimed breaks the table's key and is ignored, so no row changes and the
    // result is false. The insert is itself the check, which lets only one of two simultaneous
    // claims win.
    db->Use("INSERT OR IGNORE INTO daily_claims VALUES (?1, ?2)").Bind(1, userId).Bind(2, dayNumber).Run();
    return db->Changes() > 0;
}

void SqliteStorage::AddRating(std::int64_t deviceRow, const RatingEntry& rating, std::int64_t nowMs) {
    auto db = pool_.Acquire();
    // A plain insert, so a new rating never overwrites an earlier one.
    auto insert = db->Use("INSERT INTO ratings (device_row, rating, message, rating_group, created_ms) "
                          "VALUES (?1, ?2, ?3, ?4, ?5)");
    insert.Bind(1, deviceRow).Bind(2, std::int64_t{rating.rating}).Bind(3, rating.message);
    insert.Bind(4, rating.group).Bind(5, nowMs).Run();
}

void SqliteStorage::AddStats(StatsHolderKind holder, const std::vector<StatsEntry>& entries) {
    auto db = pool_.Acquire();
    // One transaction for the batch: its entries are added together, and there is one commit
    // instead of one per entry.
    SqliteTransaction transaction(*db, SqliteTransaction::Kind::Write);
    for (const StatsEntry& e : entries) {
        // Adds to the stored totals: a count of 3 and a time of 40 become 5 and 50 after an entry
        // with 2 and 10. An identifier that occurs twice in the batch for the same version is
        // therefore summed too.
        auto upsert = db->Use(R"sql(
INSERT INTO stats VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (holder, identifier, app_version)
DO UPDATE SET used_count = used_count + excluded.used_count, time_spent = time_spent + excluded.time_spent)sql");
        upsert.Bind(1, static_cast<std::int64_t>(holder)).Bind(2, e.identifier).Bind(3, e.appVersion);
        upsert.Bind(4, e.usedCount).Bind(5, e.timeSpent).Run();
    }
    transaction.Commit();
}

std::vector<StatsEntry> SqliteStorage::Stats(StatsHolderKind holder) {
    auto db = pool_.Acquire();
    std::vector<StatsEntry> entries;
    auto row = db->Use("SELECT identifier, app_version, used_count, time_spent FROM stats WHERE holder = ?1 "
                       "ORDER BY identifier, app_version");
    // The holder is stored as the number of its enum value, so renumbering StatsHolderKind would
    // detach the rows already stored.
    row.Bind(1, static_cast<std::int64_t>(holder));
    while (row.Step())
        entries.push_back({row.Text(0), row.Text(1), row.Int(2), row.Int(3)});
    return entries;
}

// A list that is absent from `content` stays as stored, while one that is present but empty clears
// what was there. All the lists change in one commit, so a reader never meets a half-replaced
// list.
void SqliteStorage::ReplaceCurated(const CuratedContent& content) {
    auto db = pool_.Acquire();
    SqliteTransaction transaction(*db, SqliteTransaction::Kind::Write);
    if (content.pushWindows) ReplacePushWindows(*db, *content.pushWindows);
    if (content.featuredItems)
        ReplaceRecords(*db, "DELETE FROM featured_items", "INSERT INTO featured_items VALUES (?1, ?2)",
                       *content.featuredItems);
    if (content.categories)
        ReplaceRecords(*db, "DELETE FROM categories", "INSERT INTO categories VALUES (?1, ?2)",
                       *content.categories);
    if (content.editorsPicks) ReplaceEditorsPicks(*db, *content.editorsPicks);
    transaction.Commit();
}

std::vector<PushWindow> SqliteStorage::PushWindows() {
    auto db = pool_.Acquire();
    std::vector<PushWindow> windows;
    auto row =
        db->Use("SELECT start_ms, end_ms, duration, message, type FROM push_windows ORDER BY position");
    // Duration and type were widened to 64 bits when stored, so narrowing them gives back the
    // original ints.
    while (row.Step())
        windows.push_back({row.Int(0), row.Int(1), static_cast<int>(row.Int(2)), row.Text(3),
                           static_cast<int>(row.Int(4))});
    return windows;
}

std::vector<std::string> SqliteStorage::FeaturedItems() {
    auto db = pool_.Acquire();
    // The records come back as the text that was stored, in the order ReplaceCurated was given.
    return ReadRecords(*db, "SELECT record FROM featured_items ORDER BY position");
}

std::vector<std::string> SqliteStorage::Categories() {
    auto db = pool_.Acquire();
    return ReadRecords(*db, "SELECT record FROM categories ORDER BY position");
}

} // namespace plimmo::server
