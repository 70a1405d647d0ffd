/*
 * Keeps devices, users, slimes, likes, statistics and curated content in PostgreSQL. Each method
 * takes a connection from the pool and runs parameterised SQL on it; changes that span several
 * statements go through InPgTransaction, which may run its body again after a conflict, so the
 * bodies keep their working state inside. A slime belongs to a device and a device to a user, so
 * an author is always found through the device. Several backends may share the database, so races
 * are settled by keys, row locks and single statements and not by state in this process.
 */
#include "server/PostgresStorage.h"

#include "server/detail/PgSchema.h"
#include "server/detail/PgTransaction.h"

namespace plimmo::server {

using detail::InPgTransaction;
using detail::PgConnection;
using detail::PgParams;
using detail::PgResult;

namespace {

// The name of a user who has not chosen one.
constexpr const char* kDefaultUserName = "SlimeMaster";

// The columns SlimeAt reads; $1 is the asking user. The asker's like is looked up per row of the
// page: an EXISTS would let the planner read all of the asker's likes into a hash first.
#define PLIMMO_SLIME_COLUMNS                                                                                 \
    "SELECT s.id, s.content, s.is_community, s.created_ms, s.likes, u.id, u.name, "                          \
    "(SELECT TRUE FROM likes l WHERE l.slime_id = s.id AND l.user_id = $1 LIMIT 1) IS NOT NULL "             \
    "FROM slimes s JOIN devices d ON d.id = s.device_row JOIN users u ON u.id = d.user_id "
// The id settles ties, which makes the order total. The anchor comparison uses the same three
// columns in the same order; if the two differ, pages skip or repeat slimes. After an anchor with
// 5 likes, instant 1000 and id 7, id 6 with equal likes and instant follows, and id 8 came before.
#define PLIMMO_PAGE_ORDER " ORDER BY s.likes DESC, s.created_ms DESC, s.id DESC "
// The slimes after the anchor ($2): one statement, so the anchor and the page come from one snapshot,
// and the row comparison lets the planner seek in the partial index. A deleted anchor matches none.
#define PLIMMO_AFTER_ANCHOR                                                                                  \
    " AND (s.likes, s.created_ms, s.id) < (SELECT a.likes, a.created_ms, a.id FROM slimes a WHERE a.id = "   \
    "$2)"

// The parameter numbers shift between the forms: a first page has the limit as $2, a later page
// has the anchor as $2 and the limit as $3. CommunitySlimes adds its values in that order.
constexpr const char* kTopFirst = PLIMMO_SLIME_COLUMNS "WHERE s.is_community" PLIMMO_PAGE_ORDER "LIMIT $2";
constexpr const char* kTopAfter =
    PLIMMO_SLIME_COLUMNS "WHERE s.is_community" PLIMMO_AFTER_ANCHOR PLIMMO_PAGE_ORDER "LIMIT $3";
constexpr const char* kPicksFirst =
    PLIMMO_SLIME_COLUMNS "WHERE s.is_community AND s.editors_pick" PLIMMO_PAGE_ORDER "LIMIT $2";
constexpr const char* kPicksAfter = PLIMMO_SLIME_COLUMNS
    "WHERE s.is_community AND s.editors_pick" PLIMMO_AFTER_ANCHOR PLIMMO_PAGE_ORDER "LIMIT $3";
// Has no is_community condition, so an unshared slime is found too, and the result carries the
// flag.
constexpr const char* kOneSlime = PLIMMO_SLIME_COLUMNS "WHERE s.id = $2";
#undef PLIMMO_AFTER_ANCHOR
#undef PLIMMO_PAGE_ORDER
#undef PLIMMO_SLIME_COLUMNS

// The indexes follow the select list of PLIMMO_SLIME_COLUMNS; a column added or moved there must
// be matched here.
StoredSlime SlimeAt(const PgResult& rows, int row) {
    StoredSlime slime;
    slime.slimeId = rows.Int(row, 0);
    slime.content = rows.Text(row, 1);
    slime.isCommunity = rows.Bool(row, 2);
    slime.createdMs = rows.Int(row, 3);
    slime.likes = rows.Int(row, 4);
    slime.author = {rows.Int(row, 5), rows.Text(row, 6)};
    slime.likedByAsker = rows.Bool(row, 7);
    return slime;
}

// Expects the id and the name as the first two columns and looks at the first row alone.
std::optional<UserInfo> UserIn(const PgResult& rows) {
    if (rows.Empty()) return std::nullopt;
    return UserInfo{rows.Int(0, 0), rows.Text(0, 1)};
}

std::optional<UserInfo> FindAccountHolder(PgConnection& db, std::string_view facebookId) {
    return UserIn(db.Run("SELECT id, name FROM users WHERE facebook_id = $1", PgParams().Add(facebookId)));
}

// Run this inside a transaction: between the delete and the last insert the schedule is
// incomplete. The position keeps the order of the list, which PushWindows reads back.
void ReplacePushWindows(PgConnection& db, const std::vector<PushWindow>& windows) {
    db.Run("DELETE FROM push_windows");
    std::int64_t position = 0;
    for (const PushWindow& w : windows) {
        PgParams values;
        values.Add(position++).Add(w.startMs).Add(w.endMs).Add(std::int64_t{w.duration});
        values.Add(w.message).Add(std::int64_t{w.type});
        // No column names are given, so the values must follow the table's own column order,
        // position first.
        db.Run("INSERT INTO push_windows VALUES ($1, $2, $3, $4, $5, $6)", values);
    }
}

// The statements come in whole because SQL cannot take a table name as a parameter. The insert
// must expect the position as $1 and the record as $2.
void ReplaceRecords(PgConnection& db, const char* clear, const char* insertSql,
                    const std::vector<std::string>& records) {
    db.Run(clear);
    std::int64_t position = 0;
    for (const std::string& record : records)
        db.Run(insertSql, PgParams().Add(position++).Add(record));
}

// Clears the old picks, then marks the new ones. An id without a slime updates no row and raises
// no error, and a repeated id changes nothing more. The order of the list is not kept, as the
// picks page sorts by likes.
void ReplaceEditorsPicks(PgConnection& db, const std::vector<std::int64_t>& picks) {
    db.Run("UPDATE slimes SET editors_pick = FALSE WHERE editors_pick");
    for (std::int64_t id : picks)
        db.Run("UPDATE slimes SET editors_pick = TRUE WHERE id = $1", PgParams().Add(id));
}

std::vector<std::string> RecordsIn(const PgResult& rows) {
    std::vector<std::string> records;
    for (int r = 0; r < rows.Rows(); ++r)
        records.push_back(rows.Text(r, 0));
    return records;
}

} // namespace

// The factory holds its own copy of the address, so the pool can open connections after options is
// gone.
PostgresStorage::PostgresStorage(const PostgresStorageOptions& options)
    : pool_([conninfo = options.conninfo] { return std::make_unique<PgConnection>(conninfo); },
            options.connections) {
    // The schema step runs during construction, so no other method can reach the tables before it.
    auto db = pool_.Acquire();
    detail::CreatePgSchema(*db);
}

DeviceRef PostgresStorage::RegisterDevice(std::string_view deviceId, std::string_view deviceName,
                                          std::int64_t nowMs) {
    auto db = pool_.Acquire();
    return InPgTransaction(*db, [&] {
        // Updating first settles the common case in one statement: a known device gets its new
        // name and keeps its row and user.
        PgResult known = db->Run("UPDATE devices SET name = $2 WHERE device_id = $1 RETURNING id, user_id",
                                 PgParams().Add(deviceId).Add(deviceName));
        if (!known.Empty()) return DeviceRef{known.Int(0, 0), known.Int(0, 1)};
        // The user is inserted first because the device row needs its id. Both share the
        // transaction, so a lost race also takes back this user and leaves none without a device.
        std::int64_t userId = db->Run("INSERT INTO users (name, created_ms) VALUES ($1, $2) RETURNING id",
                                      PgParams().Add(std::string_view(kDefaultUserName)).Add(nowMs))
                                  .Int(0, 0);
        // Another backend registering the same device meanwhile makes this the loser of the race:
        // the transaction runs again and finds that device.
        PgResult device = db->Run("INSERT INTO devices (device_id, user_id, name, registered_ms) "
                                  "VALUES ($1, $2, $3, $4) RETURNING id",
                                  PgParams().Add(deviceId).Add(userId).Add(deviceName).Add(nowMs));
        return DeviceRef{device.Int(0, 0), userId};
    });
}

// No cache of devices here: a sign-in through another backend moves a device to another user.
std::optional<DeviceRef> PostgresStorage::FindDevice(std::string_view deviceId) {
    auto db = pool_.Acquire();
    PgResult row = db->Run("SELECT id, user_id FROM devices WHERE device_id = $1", PgParams().Add(deviceId));
    if (row.Empty()) return std::nullopt;
    return DeviceRef{row.Int(0, 0), row.Int(0, 1)};
}

void PostgresStorage::SetPushId(std::int64_t deviceRow, std::string_view pushId) {
    auto db = pool_.Acquire();
    db->Run("UPDATE devices SET push_id = $2 WHERE id = $1", PgParams().Add(deviceRow).Add(pushId));
}

UserInfo PostgresStorage::User(std::int64_t userId) {
    auto db = pool_.Acquire();
    std::optional<UserInfo> user =
        UserIn(db->Run("SELECT id, name FROM users WHERE id = $1", PgParams().Add(userId)));
    // A missing user is an error here and not an empty result, so callers must pass an id they got
    // from a stored row.
    if (!user) throw StorageError("store: no such user");
    return *user;
}

UserInfo PostgresStorage::RenameUser(std::int64_t userId, std::string_view name) {
    auto db = pool_.Acquire();
    db->Run("UPDATE users SET name = $2 WHERE id = $1", PgParams().Add(userId).Add(name));
    // Built from the arguments and not read back from the table.
    return {userId, std::string(name)};
}

std::optional<UserInfo> PostgresStorage::UserByFacebookId(std::string_view facebookId) {
    auto db = pool_.Acquire();
    return FindAccountHolder(*db, facebookId);
}

// If the account has a holder, the device moves to that user; otherwise the device's present user
// takes the account. With device 7 on user 3 and the account held by user 9, device 7 ends on user
// 9, and its slimes show user 9 as author because they hang on the device. Likes are stored by
// user and do not move.
UserInfo PostgresStorage::SignIn(std::int64_t deviceRow, std::string_view facebookId) {
    auto db = pool_.Acquire();
    return InPgTransaction(*db, [&] {
        // Two devices taking one account through two backends: the account's key lets one hold it;
        // the other runs again and joins the holder.
        if (std::optional<UserInfo> holder = FindAccountHolder(*db, facebookId))
            db->Run("UPDATE devices SET user_id = $2 WHERE id = $1",
                    PgParams().Add(deviceRow).Add(holder->userId));
        else
            db->Run(
                "UPDATE users SET facebook_id = $2 WHERE id = (SELECT user_id FROM devices WHERE id = $1)",
                PgParams().Add(deviceRow).Add(facebookId));
        // Reading through the device gives the right user after either branch. It also catches an
        // unknown device row, for which the updates above simply match nothing.
        std::optional<UserInfo> user = UserIn(
            db->Run("SELECT u.id, u.name FROM devices d JOIN users u ON u.id = d.user_id WHERE d.id = $1",
                    PgParams().Add(deviceRow)));
        if (!user) throw StorageError("store: no such device row");
        return *user;
    });
}

// The device row and its local id identify a slime, so saving again replaces the content and keeps
// the id, creation time, likes and shared flag. DO UPDATE also matters for the result: with DO
// NOTHING, a conflict would return no row to read the id from.
std::int64_t PostgresStorage::SaveOwnSlime(std::int64_t deviceRow, const SlimeSubmission& slime,
                                           std::int64_t nowMs) {
    auto db = pool_.Acquire();
    return InPgTransaction(*db, [&] {
        std::int64_t slimeId =
            db->Run(R"sql(
INSERT INTO slimes (device_row, local_id, content, created_ms) VALUES ($1, $2, $3, $4)
ON CONFLICT (device_row, local_id) DO UPDATE SET content = excluded.content
RETURNING id)sql",
                    PgParams().Add(deviceRow).Add(slime.localId).Add(slime.content).Add(nowMs))
                .Int(0, 0);
        // The latest save decides about the picture too, so a save without one removes the old
        // one. Being in the same transaction, content and picture change together.
        if (slime.picture.empty())
            db->Run("DELETE FROM pictures WHERE slime_id = $1", PgParams().Add(slimeId));
        else
            db->Run("INSERT INTO pictures VALUES ($1, $2) ON CONFLICT (slime_id) DO UPDATE SET bytes = "
                    "excluded.bytes",
                    PgParams().Add(slimeId).AddBytes(slime.picture));
        return slimeId;
    });
}

bool PostgresStorage::DeleteOwnSlime(std::int64_t deviceRow, std::string_view localId) {
    auto db = pool_.Acquire();
    // A local id means something only within its device, hence both conditions. The result is
    // false when nothing matched, as on a second delete.
    return db->Run("DELETE FROM slimes WHERE device_row = $1 AND local_id = $2",
                   PgParams().Add(deviceRow).Add(localId))
               .Changed() > 0;
}

// Selects fewer columns than SlimeAt reads, so the rows are filled in here, and the author and
// likedByAsker are not set.
std::vector<StoredSlime> PostgresStorage::OwnSlimes(std::int64_t deviceRow) {
    auto db = pool_.Acquire();
    PgResult rows = db->Run(R"sql(
SELECT id, content, is_community, created_ms, likes FROM slimes WHERE device_row = $1
ORDER BY created_ms DESC, id DESC)sql",
                            PgParams().Add(deviceRow));
    std::vector<StoredSlime> slimes;
    for (int r = 0; r < rows.Rows(); ++r)
        slimes.push_back({.slimeId = rows.Int(r, 0),
                          .content = rows.Text(r, 1),
                          .isCommunity = rows.Bool(r, 2),
                          .createdMs = rows.Int(r, 3),
                          .likes = rows.Int(r, 4)});
    return slimes;
}

std::optional<SlimePicture> PostgresStorage::Picture(std::int64_t slimeId) {
    auto db = pool_.Acquire();
    // The left join keeps a slime that has no picture, so an empty result means that the slime
    // itself does not exist. Owner and shared flag come along for the caller, as no access check
    // is made here.
    PgResult row = db->Run(R"sql(
SELECT s.device_row, s.is_community, p.bytes FROM slimes s LEFT JOIN pictures p ON p.slime_id = s.id
WHERE s.id = $1)sql",
                           PgParams().Add(slimeId));
    if (row.Empty()) return std::nullopt;
    return SlimePicture{row.Int(0, 0), row.Bool(0, 1), row.Bytes(0, 2)};
}

bool PostgresStorage::SetCommunity(std::int64_t slimeId, std::int64_t deviceRow, bool isCommunity) {
    auto db = pool_.Acquire();
    // PostgreSQL counts a matched row even if the flag already had this value, so false means no
    // such slime on this device.
    return db->Run("UPDATE slimes SET is_community = $3 WHERE id = $1 AND device_row = $2",
                   PgParams().Add(slimeId).Add(deviceRow).AddBool(isCommunity))
               .Changed() > 0;
}

// True means the wish now holds, not that the count moved. False means the slime is gone, or a
// like was asked for one that is not shared.
bool PostgresStorage::SetLike(std::int64_t slimeId, std::int64_t userId, bool like) {
    auto db = pool_.Acquire();
    return InPgTransaction(*db, [&] {
        // The slime's row stays locked to the end, so the count and the likes change together even
        // when likes for it arrive through several backends at once.
        PgResult slime = db->Run("SELECT is_community FROM slimes WHERE id = $1 FOR NO KEY UPDATE",
                                 PgParams().Add(slimeId));
        // A like needs a shared slime; taking a like back works on any slime that still exists.
        if (slime.Empty() || (like && !slime.Bool(0, 0))) return false;
        PgParams pair;
        pair.Add(slimeId).Add(userId);
        std::int64_t changed =
            like ? db->Run("INSERT INTO likes VALUES ($1, $2) ON CONFLICT DO NOTHING", pair).Changed()
                 : db->Run("DELETE FROM likes WHERE slime_id = $1 AND user_id = $2", pair).Changed();
        // The count follows the rows really added or removed. From 4 likes, a first like inserts a
        // row and gives 5; the same like again inserts none and leaves 5.
        if (changed > 0)
            db->Run("UPDATE slimes SET likes = likes + $2 WHERE id = $1",
                    PgParams().Add(slimeId).Add(std::int64_t{like ? 1 : -1}));
        return true;
    });
}

std::optional<StoredSlime> PostgresStorage::Slime(std::int64_t slimeId, std::int64_t askingUser) {
    auto db = pool_.Acquire();
    // The asker is $1 and the slime $2, the reverse of this method's arguments.
    PgResult row = db->Run(kOneSlime, PgParams().Add(askingUser).Add(slimeId));
    if (row.Empty()) return std::nullopt;
    return SlimeAt(row, 0);
}

// An anchor id of 0 asks for the first page. One row more than the page is requested, which shows
// whether another page exists without a second query.
CommunityPage PostgresStorage::CommunitySlimes(const PageQuery& query) {
    const bool first = query.afterSlimeId == 0;
    const char* sql =
        query.editorsPicks ? (first ? kPicksFirst : kPicksAfter) : (first ? kTopFirst : kTopAfter);
    PgParams values;
    values.Add(query.askingUser);
    if (!first) values.Add(query.afterSlimeId);
    // Widened before adding, so the largest int cannot overflow. The values must be added in the
    // order of the statement's parameters.
    values.Add(std::int64_t{query.size} + 1);
    auto db = pool_.Acquire();
    PgResult rows = db->Run(sql, values);
    CommunityPage page;
    for (int r = 0; r < rows.Rows(); ++r)
        page.slimes.push_back(SlimeAt(rows, r));
    // For size 20 the limit is 21: 21 rows mean there is more and the last is dropped, 20 or fewer
    // mean the end. The dropped slime opens the next page when the last kept one is the anchor.
    page.hasNext = page.slimes.size() > static_cast<std::size_t>(query.size);
    if (page.hasNext) page.slimes.resize(static_cast<std::size_t>(query.size));
    return page;
}

bool PostgresStorage::ClaimDay(std::int64_t userId, std::int64_t dayNumber) {
    auto db = pool_.Acquire();
    // One statement both tests and records the claim, so of two requests for the same day at once
    // only one gets true. Looking first and inserting later would let both through.
    return db->Run("INSERT INTO daily_claims VALUES ($1, $2) ON CONFLICT DO NOTHING",
                   PgParams().Add(userId).Add(dayNumber))
               .Changed() > 0;
}

// Each call adds a row; an earlier rating from the same device stays.
void PostgresStorage::AddRating(std::int64_t deviceRow, const RatingEntry& rating, std::int64_t nowMs) {
    auto db = pool_.Acquire();
    PgParams values;
    values.Add(deviceRow).Add(std::int64_t{rating.rating}).Add(rating.message).Add(rating.group).Add(nowMs);
    db->Run("INSERT INTO ratings (device_row, rating, message, rating_group, created_ms) "
            "VALUES ($1, $2, $3, $4, $5)",
            values);
}

void PostgresStorage::AddStats(StatsHolderKind holder, const std::vector<StatsEntry>& entries) {
    auto db = pool_.Acquire();
    // Counts add up in the database, so two backends adding at once lose neither.
    InPgTransaction(*db, [&] {
        // Each entry is its own statement, so an identifier and version that occur twice in the
        // list add up: 4 stored, then 3 and 2, gives 9. A single multi-row insert would fail on
        // the second hit of the same row.
        for (const StatsEntry& e : entries) {
            PgParams values;
            // The enum's number is what gets stored, and Stats searches by it, so renumbering the
            // kinds would mix up existing rows.
            values.Add(static_cast<std::int64_t>(holder)).Add(e.identifier).Add(e.appVersion);
            values.Add(e.usedCount).Add(e.timeSpent);
            db->Run(R"sql(
INSERT INTO stats VALUES ($1, $2, $3, $4, $5) ON CONFLICT (holder, identifier, app_version)
DO UPDATE SET used_count = stats.used_count + excluded.used_count,
              time_spent = stats.time_spent + excluded.time_spent)sql",
                    values);
        }
    });
}

std::vector<StatsEntry> PostgresStorage::Stats(StatsHolderKind holder) {
    auto db = pool_.Acquire();
    PgResult rows =
        db->Run("SELECT identifier, app_version, used_count, time_spent FROM stats WHERE holder = $1 "
                "ORDER BY identifier, app_version",
                PgParams().Add(static_cast<std::int64_t>(holder)));
    std::vector<StatsEntry> entries;
    for (int r = 0; r < rows.Rows(); ++r)
        entries.push_back({rows.Text(r, 0), rows.Text(r, 1), rows.Int(r, 2), rows.Int(r, 3)});
    return entries;
}

// Unset parts are left as they are; a set but empty part is cleared. All parts share one
// transaction, so a failure in the last one also undoes the first.
void PostgresStorage::ReplaceCurated(const CuratedContent& content) {
    auto db = pool_.Acquire();
    InPgTransaction(*db, [&] {
        if (content.pushWindows) ReplacePushWindows(*db, *content.pushWindows);
        if (content.featuredItems)
            ReplaceRecords(*db, "DELETE FROM featured_items", "INSERT INTO featured_items VALUES ($1, $2)",
                           *content.featuredItems);
        if (content.categories)
            ReplaceRecords(*db, "DELETE FROM categories", "INSERT INTO categories VALUES ($1, $2)",
                           *content.categories);
        if (content.editorsPicks) ReplaceEditorsPicks(*db, *content.editorsPicks);
    });
}

std::vector<PushWindow> PostgresStorage::PushWindows() {
    auto db = pool_.Acquire();
    PgResult rows =
        db->Run("SELECT start_ms, end_ms, duration, message, type FROM push_windows ORDER BY position");
    std::vector<PushWindow> windows;
    // The select list follows the field order of PushWindow, as the braces fill the fields by
    // position.
    for (int r = 0; r < rows.Rows(); ++r)
        windows.push_back({rows.Int(r, 0), rows.Int(r, 1), static_cast<int>(rows.Int(r, 2)), rows.Text(r, 3),
                           static_cast<int>(rows.Int(r, 4))});
    return windows;
}

std::vector<std::string> PostgresStorage::FeaturedItems() {
    auto db = pool_.Acquire();
    // Without the ORDER BY the database may return the records in any order, and the operator's
    // order would be lost.
    return RecordsIn(db->Run("SELECT record FROM featured_items ORDER BY position"));
}

std::vector<std::string> PostgresStorage::Categories() {
    auto db = pool_.Acquire();
    return RecordsIn(db->Run("SELECT record FROM categories ORDER BY position"));
}

} // namespace plimmo::server
