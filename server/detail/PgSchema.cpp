/*
 * Holds the PostgreSQL tables and indexes as one SQL text and sends it to the database as a single
 * piece of work. Foreign keys fix the order of the text: users come before devices, devices before
 * slimes and ratings, slimes before pictures and likes. Deleting a slime takes its picture and its
 * likes along through ON DELETE CASCADE, whereas a user or device that other rows still refer to
 * cannot be deleted. What already exists is left as it is, so a column added to the text does not
 * reach a table made earlier.
 */
#include "server/detail/PgSchema.h"

#include "server/detail/PgTransaction.h"

namespace plimmo::server::detail {

namespace {

// Identity columns never give an id twice: the app caches pictures by slime id and shows the user id
// in names. Sequences are the database's, so every backend over it draws from the same ones.
constexpr const char* kSchema = R"sql(
SELECT pg_advisory_xact_lock(7262019);
CREATE TABLE IF NOT EXISTS users (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    name TEXT NOT NULL,
    facebook_id TEXT UNIQUE,
    created_ms BIGINT NOT NULL
);
CREATE TABLE IF NOT EXISTS devices (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    device_id TEXT NOT NULL UNIQUE,
    user_id BIGINT NOT NULL REFERENCES users (id),
    name TEXT NOT NULL,
    push_id TEXT NOT NULL DEFAULT '',
    registered_ms BIGINT NOT NULL
);
CREATE TABLE IF NOT EXISTS slimes (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    device_row BIGINT NOT NULL REFERENCES devices (id),
    local_id TEXT NOT NULL,
    content TEXT NOT NULL,
    is_community BOOLEAN NOT NULL DEFAULT FALSE,
    editors_pick BOOLEAN NOT NULL DEFAULT FALSE,
    likes BIGINT NOT NULL DEFAULT 0,
    created_ms BIGINT NOT NULL,
    UNIQUE (device_row, local_id)
);
CREATE INDEX IF NOT EXISTS slimes_top ON slimes (likes, created_ms, id) WHERE is_community;
CREATE INDEX IF NOT EXISTS slimes_picks ON slimes (likes, created_ms, id) WHERE is_community AND editors_pick;
CREATE TABLE IF NOT EXISTS pictures (
    slime_id BIGINT PRIMARY KEY REFERENCES slimes (id) ON DELETE CASCADE,
    bytes BYTEA NOT NULL
);
CREATE TABLE IF NOT EXISTS likes (
    slime_id BIGINT NOT NULL REFERENCES slimes (id) ON DELETE CASCADE,
    user_id BIGINT NOT NULL REFERENCES users (id),
    PRIMARY KEY (slime_id, user_id)
);
CREATE TABLE IF NOT EXISTS daily_claims (
    user_id BIGINT NOT NULL REFERENCES users (id),
    day BIGINT NOT NULL,
    PRIMARY KEY (user_id, day)
);
CREATE TABLE IF NOT EXISTS ratings (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    device_row BIGINT NOT NULL REFERENCES devices (id),
    rating INTEGER NOT NULL,
    message TEXT NOT NULL,
    rating_group TEXT NOT NULL,
    created_ms BIGINT NOT NULL
);
CREATE TABLE IF NOT EXISTS stats (
    holder INTEGER NOT NULL,
    identifier TEXT NOT NULL,
    app_version TEXT NOT NULL,
    used_count BIGINT NOT NULL,
    time_spent BIGINT NOT NULL,
    PRIMARY KEY (holder, identifier, app_version)
);
CREATE TABLE IF NOT EXISTS push_windows (
    position BIGINT PRIMARY KEY,
    start_ms BIGINT NOT NULL,
    end_ms BIGINT NOT NULL,
    duration INTEGER NOT NULL,
    message TEXT NOT NULL,
    type INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS featured_items (position BIGINT PRIMARY KEY, record TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS categories (position BIGINT PRIMARY KEY, record TEXT NOT NULL);
)sql";

} // namespace

// Call it with no transaction open on the connection: the COMMIT issued inside would end the
// caller's transaction too.
void CreatePgSchema(PgConnection& connection) {
    // The text takes the advisory lock first, and commit or rollback releases it, so a second
    // backend waits there and then finds the tables present. IF NOT EXISTS alone would not do: two
    // sessions creating the same table at once can still collide in the catalogue.
    InPgTransaction(connection, [&] { connection.Execute(kSchema); });
}

} // namespace plimmo::server::detail
