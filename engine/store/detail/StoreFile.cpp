/*
 * Opens a database file, verifies it and loads its rows in one pass, or renames a bad file out of
 * the way. OpenAndLoad() gives the caller a connection and values only when every step has
 * succeeded. MoveAside() works on names alone and expects the connection to be closed, which a
 * failed OpenAndLoad() has seen to.
 */
#include "engine/store/detail/StoreFile.h"

#include "engine/store/detail/Sqlite.h"

#include <chrono>
#include <ctime>
#include <system_error>

namespace engine::store::detail {

namespace {

std::string CheckIntegrity(sqlite3* db) {
    Statement check;
    if (auto error = Prepare(db, "PRAGMA integrity_check", check); !error.empty()) return error;
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return Failure(db, "checking integrity");
    // A sound database answers with the single row "ok"; otherwise the rows describe problems, and
    // the first is enough for the message.
    auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!first || std::string_view(first) != "ok")
        return std::string("integrity check failed: ") + (first ? first : "no answer");
    return {};
}

std::string ReadValues(sqlite3* db, StoredValues& values) {
    Statement select;
    if (auto error = Prepare(db, "SELECT key, kind, value FROM entries", select); !error.empty())
        return error;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        auto* keyBytes = static_cast<const char*>(sqlite3_column_blob(select.get(), 0));
        // SQLite gives a null pointer for a value of no bytes, hence the "". Passing the length
        // keeps zero bytes inside a key.
        std::string key(keyBytes ? keyBytes : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        switch (sqlite3_column_int(select.get(), 1)) {
        case kStoredInt:
            values[key] = static_cast<int>(sqlite3_column_int64(select.get(), 2));
            break;
        case kStoredFloat:
            values[key] = static_cast<float>(sqlite3_column_double(select.get(), 2));
            break;
        case kStoredString: {
            auto* bytes = static_cast<const char*>(sqlite3_column_blob(select.get(), 2));
            values[key] = std::string(bytes ? bytes : "",
                                      static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 2)));
            break;
        }
        default:
            // One unknown kind fails the whole load instead of skipping the row, so Store::Open()
            // sets the file aside with that row still in it.
            return "the store holds a value of unknown kind under a key";
        }
    }
    // The loop also ends on an error, and only SQLITE_DONE means that every row was seen.
    if (rc != SQLITE_DONE) return Failure(db, "reading the values");
    return {};
}

std::string TimeStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

} // namespace

void CloseDatabase::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

std::string OpenAndLoad(const std::filesystem::path& file, Database& db, StoredValues& values) {
    db.reset();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database opened(raw); // closed on every early return, also when the open itself failed
    if (rc != SQLITE_OK) return Failure(raw, "opening");
    sqlite3_extended_result_codes(raw, 1);
    if (auto error = CheckIntegrity(raw); !error.empty()) return error;
    // Large pages for a new file (an existing one keeps its own): values of megabytes, such as slime
    // lists with their pictures, then span a few dozen pages instead of over a thousand, and a save
    // writes and journals far fewer of them.
    if (auto error = Execute(raw, "PRAGMA page_size = 65536"); !error.empty()) return error;
    // Has to follow the page size: creating the table writes the first pages of a new file, and
    // the size can no longer be changed that way.
    if (auto error = Execute(raw, "CREATE TABLE IF NOT EXISTS entries "
                                  "(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
        !error.empty())
        return error;
    // Rows go into a local map first, so a failure halfway leaves the caller's `values` as they
    // were.
    StoredValues read;
    if (auto error = ReadValues(raw, read); !error.empty()) return error;
    values = std::move(read);
    db = std::move(opened);
    return {};
}

std::string MoveAside(const std::filesystem::path& file, std::filesystem::path& aside) {
    std::string stem = file.filename().string() + ".broken-" + TimeStamp();
    aside = file.parent_path() / stem;
    // A rename may replace an existing file, so both the name and its journal's name must be free.
    // If "store.db.broken-20260312-142501" is taken, the next try ends in "-2", then "-3".
    for (int n = 2; std::filesystem::exists(aside) || std::filesystem::exists(aside.string() + "-journal");
         ++n)
        aside = file.parent_path() / (stem + "-" + std::to_string(n));

    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) return "cannot rename it: " + error.message();
    // A journal left beside the old file belongs to it; beside a fresh file SQLite would replay it.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path journal = file.string() + suffix;
        // A missing journal is the usual case and no failure; the error code set by this check is
        // ignored.
        if (!std::filesystem::exists(journal, error)) continue;
        std::filesystem::rename(journal, aside.string() + suffix, error);
        if (error) return "cannot rename its journal: " + error.message();
    }
    return {};
}

} // namespace engine::store::detail
