#include "server/detail/SqliteSchema.h"

namespace plimmo::server::detail {

namespace {

// Slime and user ids never come back after a delete (AUTOINCREMENT): the app caches pictures by slime
// id and shows the user id in names.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    facebook_id TEXT UNIQUE,
    created_ms INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS devices (
    id INTEGER PRIMARY KEY,
    device_id TEXT NOT NULL UNIQUE,
    user_id INTEGER NOT NULL REFERENCES users (id),
    name TEXT NOT NULL,
    push_id TEXT NOT NULL DEFAULT '',
    registered_ms INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS slimes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    device_row INTEGER NOT NULL REFERENCES devices (id),
    local_id TEXT NOT NULL,
    content TEXT NOT NULL,
    is_community INTEGER NOT NULL DEFAULT 0,
    editors_pick INTEGER NOT NULL DEFAULT 0,
    likes INTEGER NOT NULL DEFAULT 0,
    created_ms INTEGER NOT NULL,
    UNIQUE (device_row, local_id)
);
CREATE INDEX IF NOT EXISTS slimes_top ON slimes (likes, created_ms, id) WHERE is_community = 1;
CREATE INDEX IF NOT EXISTS slimes_picks ON slimes (likes, created_ms, id)
    WHERE is_community = 1 AND editors_pick = 1;
CREATE TABLE IF NOT EXISTS pictures (
    slime_id INTEGER PRIMARY KEY REFERENCES slimes (id) ON DELETE CASCADE,
    bytes BLOB NOT NULL
);
CREATE TABLE IF NOT EXISTS likes (
    slime_id INTEGER NOT NULL REFERENCES slimes (id) ON DELETE CASCADE,
    user_id INTEGER NOT NULL REFERENCES users (id),
    PRIMARY KEY (slime_id, user_id)
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS daily_claims (
    user_id INTEGER NOT NULL REFERENCES users (id),
    day INTEGER NOT NULL,
    PRIMARY KEY (user_id, day)
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS ratings (
    id INTEGER PRIMARY KEY,
    device_row INTEGER NOT NULL REFERENCES devices (id),
    rating INTEGER NOT NULL,
    message TEXT NOT NULL,
    rating_group TEXT NOT NULL,
    created_ms INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS stats (
    holder INTEGER NOT NULL,
    identifier TEXT NOT NULL,
    app_version TEXT NOT NULL,
    used_count INTEGER NOT NULL,
    time_spent INTEGER NOT NULL,
    PRIMARY KEY (holder, identifier, app_version)
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS push_windows (
    position INTEGER PRIMARY KEY,
    start_ms INTEGER NOT NULL,
    end_ms INTEGER NOT NULL,
    duration INTEGER NOT NULL,
    message TEXT NOT NULL,
    type INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS featured_items (position INTEGER PRIMARY KEY, record TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS categories (position INTEGER PRIMARY KEY, record TEXT NOT NULL);
PRAGMA user_version = 1;
)sql";

} // namespace

// Opens no transaction of its own: unless the caller has one open, each statement commits by
// itself. A failure midway throws StorageError and keeps the tables made so far, and a later call
// adds the rest.
void CreateSqliteSchema(SqliteConnection& connection) {
    // This goes through Execute and not Use, because preparing a text compiles only its first
    // statement, while sqlite3_exec runs them all.
    connection.Execute(kSchema);
}

} // namespace plimmo::server::detail
