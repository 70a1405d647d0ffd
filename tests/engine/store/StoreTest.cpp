/*
 * Runs the key-value Store against real SQLite files, each test in a temporary folder of its own.
 * Writes and deletions stay in memory until Save puts them into the file in one transaction, so
 * most tests save, let the Store go out of scope, and read the file through a new one. A second
 * raw connection stands in for another process, either to prepare a file or to hold a lock while
 * Save runs. Captured log lines are counted, since a failure should be reported exactly once.
 */
#include "engine/store/Store.h"

#include "engine/base/Log.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::Store;

class StoreTest : public ::testing::Test {
protected:
    // mkdtemp replaces the X characters in place and creates the folder, so it needs the string's
    // own writable buffer. A folder per test keeps parallel runs apart. A failed assertion here
    // makes gtest skip the test body.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "plimmo-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        file_ = folder_ / "store.db";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Finds the files the store has moved out of the way. A directory iterator gives no fixed
    // order, so callers may not assume that the first entry is the older one.
    std::vector<fs::path> FilesAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.path().filename().string().starts_with("store.db.broken-"))
                found.push_back(entry.path());
        return found;
    }

    // Binary mode keeps the bytes as they are, and the empty braces build the iterator that marks
    // the end of the stream. A file that cannot be opened gives an empty string.
    static std::string ReadWhole(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // bytes are in the file before a Store opens it.
    static void WriteWhole(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    fs::path folder_;
    fs::path file_;
};

// A second connection to the store's file, as another process would hold it.
class OtherConnection {
public:
    explicit OtherConnection(const fs::path& file) { EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK); }
    // Closing rolls back a transaction that is still open and releases its lock. Tests rely on
    // this by ending the block that holds the connection before they save again.
    ~OtherConnection() { sqlite3_close(db_); }
    // A failed assertion leaves only this function, not the calling test. sqlite3_exec accepts
    // several statements in one string, which the reader's lock below needs.
    void Run(const char* sql) {
        ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

private:
    sqlite3* db_ = nullptr;
};

TEST_F(StoreTest, ValuesSurviveClosingAndReopeningAfterSave) {
    {
        Store store(file_);
        store.SetInt("Coins", -12345);
        store.SetFloat("Volume", 0.1f);
        store.SetString("Language", "Arabic \xD8\xB9");
        store.SetString("Empty", "");
        ASSERT_TRUE(store.Save().ok);
    }
    Store store(file_);
    EXPECT_EQ(store.GetInt("Coins"), -12345);
    // Exact equality is right here: a float widened to the double that SQLite stores and narrowed
    // again gives the same float.
    EXPECT_EQ(store.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(store.GetString("Language"), "Arabic \xD8\xB9");
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_EQ(store.GetString("Empty", "default"), "");
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(StoreTest, AnUnsavedValueIsVisibleAtOnceAndLostWhenTheProgramEndsWithoutSave) {
    {
        Store store(file_);
        store.SetInt("Saved", 1);
        ASSERT_TRUE(store.Save().ok);
        store.SetInt("Unsaved", 2);
        store.SetInt("Saved", 3);
        EXPECT_EQ(store.GetInt("Unsaved"), 2);
        EXPECT_EQ(store.GetInt("Saved"), 3);
        EXPECT_TRUE(store.HasUnsavedChanges());
    }
    Store store(file_);
    EXPECT_FALSE(store.HasKey("Unsaved"));
    EXPECT_EQ(store.GetInt("Saved"), 1);
}

// A value is returned only to a getter of its own kind, without conversion: the text "7" is not
// read as 7, nor 2.5 as 2. A key holds one value, so writing text over "Changed" removes the int
// instead of keeping one of each kind.
TEST_F(StoreTest, AKeyHoldingAnotherKindOfValueGivesTheDefault) {
    {
        Store store(file_);
        store.SetInt("Number", 5);
        store.SetString("Text", "7");
        store.SetFloat("Real", 2.5f);
        store.SetInt("Changed", 9);
        store.SetString("Changed", "now text");
        ASSERT_TRUE(store.Save().ok);
    }
    Store store(file_);
    EXPECT_EQ(store.GetString("Number", "d"), "d");
    EXPECT_EQ(store.GetFloat("Number", -1.0f), -1.0f);
    EXPECT_EQ(store.GetInt("Text", -1), -1);
    EXPECT_EQ(store.GetInt("Real", -1), -1);
    EXPECT_EQ(store.GetInt("Changed", -1), -1);
    EXPECT_EQ(store.GetString("Changed"), "now text");
    EXPECT_EQ(store.GetInt("Missing", 42), 42);
}

// The first session deletes without saving, so the second must still find the values. The second
// saves the loss of one key, and the third saves a clear together with a new value.
TEST_F(StoreTest, DeletionsReachTheFileOnlyWithSave) {
    {
        Store store(file_);
        store.SetInt("A", 1);
        store.SetInt("B", 2);
        store.SetInt("C", 3);
        ASSERT_TRUE(store.Save().ok);
        store.DeleteKey("A");
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("B"));
    }
    {
        Store store(file_);
        EXPECT_EQ(store.GetInt("A"), 1);
        EXPECT_EQ(store.GetInt("C"), 3);
        store.DeleteKey("A");
        ASSERT_TRUE(store.Save().ok);
    }
    {
        Store store(file_);
        EXPECT_FALSE(store.HasKey("A"));
        EXPECT_TRUE(store.HasKey("B"));
        store.DeleteAll();
        // Set after DeleteAll and saved with it, so Save has to empty the table before it writes;
        // the other way round "D" would be wiped as well.
        store.SetInt("D", 4);
        ASSERT_TRUE(store.Save().ok);
    }
    Store store(file_);
    EXPECT_FALSE(store.HasKey("B"));
    EXPECT_FALSE(store.HasKey("C"));
    EXPECT_EQ(store.GetInt("D"), 4);
}

TEST_F(StoreTest, AnUnusableFileIsKeptAsideWithOneLogLineAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
    };
    // Three ways to be unusable: bytes that are no database, a database that has lost half its
    // pages, and a sound database whose entries table has other columns. The last one shows that
    // finding a table of the right name is not enough.
    const Case cases[] = {
        {"not a database", [](const fs::path& f) { WriteWhole(f, std::string(5000, 'x')); }},
        {"cut short",
         [](const fs::path& f) {
             {
                 // The inner block closes the store before the file is cut, so SQLite is done with
                 // it. The 200 values of 3000 bytes make about 600 KB, so halving removes pages
                 // that hold data.
                 Store store(f);
                 for (int i = 0; i < 200; ++i)
                     store.SetString("key" + std::to_string(i), std::string(3000, 'v'));
                 ASSERT_TRUE(store.Save().ok);
             }
             fs::resize_file(f, fs::file_size(f) / 2);
         }},
        {"a foreign table",
         [](const fs::path& f) {
             OtherConnection other(f);
             other.Run("CREATE TABLE entries (id INTEGER PRIMARY KEY)");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from an empty folder keeps the previous case's file from being counted below,
        // where exactly one is expected.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        c.spoil(file_);
        // The bytes are read before the Store opens, because opening moves the file. The capture
        // also starts only after the spoiling, so lines logged while preparing the file do not
        // count.
        const std::string spoiled = ReadWhole(file_);

        LogCapture log;
        Store store(file_);
        std::vector<fs::path> aside = FilesAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadWhole(aside[0]), spoiled);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find(aside[0].string()), std::string::npos) << log.Lines()[0].text;
        EXPECT_FALSE(store.HasKey("key0"));

        // A new file under the old name must be usable at once, so a value is saved and read back
        // through a separate Store.
        store.SetInt("After", 1);
        ASSERT_TRUE(store.Save().ok);
        EXPECT_EQ(Store(file_).GetInt("After"), 1);
    }
}

// The two files go aside right after each other, so a name built from a coarse clock alone would
// repeat and the second could replace the first. Which is which is unknown from the listing, so
// the test only asks that their contents differ.
TEST_F(StoreTest, ASecondUnusableFileGoesAsideUnderAnotherName) {
    LogCapture log;
    WriteWhole(file_, "first");
    { Store store(file_); }
    WriteWhole(file_, "second");
    { Store store(file_); }
    std::vector<fs::path> aside = FilesAside();
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_NE(ReadWhole(aside[0]), ReadWhole(aside[1]));
}

TEST_F(StoreTest, AMegabyteValueOfEveryByteRoundTrips) {
    std::string large;
    large.reserve(1 << 20);
    // 7 and 256 share no factor, so each run of 256 steps yields every byte value once, and the
    // megabyte holds 4096 such runs. The very first byte is zero, so code that treated the value
    // as a C string would lose all of it.
    for (int i = 0; i < (1 << 20); ++i)
        large.push_back(static_cast<char>(i * 7 % 256));
    {
        Store store(file_);
        store.SetString("Picture", large);
        ASSERT_TRUE(store.Save().ok);
    }
    EXPECT_EQ(Store(file_).GetString("Picture"), large);
}

TEST_F(StoreTest, AFileMadeWithSmallPagesIsReadAndWrittenAsItIs) {
    {
        OtherConnection older(file_);
        older.Run("PRAGMA page_size = 4096");
        older.Run("CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
        older.Run("INSERT INTO entries VALUES ('Coins', 0, 750)"); // kind 0: an int
    }
    {
        Store store(file_);
        EXPECT_EQ(store.GetInt("Coins"), 750);
        store.SetString("Picture", std::string(300000, 'p'));
        ASSERT_TRUE(store.Save().ok);
    }
    Store store(file_);
    EXPECT_EQ(store.GetInt("Coins"), 750);
    EXPECT_EQ(store.GetString("Picture").size(), 300000u);
}

// The keys hold what would matter if they were pasted into SQL: quotes, a statement, the LIKE
// wildcards and a parameter marker. The key with a zero byte is built with its length, as it would
// otherwise end after "a"; the last check makes sure it was not stored cut off like that.
TEST_F(StoreTest, KeysWithQuotesAndSqlTextAreStoredAsPlainKeys) {
    const std::vector<std::string> keys = {
        "'); DROP TABLE entries; --", "\"quoted\"", "it's", "%", "_", "", std::string("a\0b", 3), "?1",
    };
    {
        Store store(file_);
        store.SetInt("Plain", -1);
        for (std::size_t i = 0; i < keys.size(); ++i)
            store.SetInt(keys[i], static_cast<int>(i));
        ASSERT_TRUE(store.Save().ok);
        // Matched as a pattern, "%" would delete every key. The loop below expects only this one
        // to be gone, and its default of -99 tells a lost key from a stored index.
        store.DeleteKey("%");
        ASSERT_TRUE(store.Save().ok);
    }
    Store store(file_);
    EXPECT_EQ(store.GetInt("Plain"), -1);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == "%")
            EXPECT_FALSE(store.HasKey(keys[i]));
        else
            EXPECT_EQ(store.GetInt(keys[i], -99), static_cast<int>(i)) << keys[i];
    }
    EXPECT_FALSE(store.HasKey("a"));
}

TEST_F(StoreTest, WritingWhatIsAlreadyStoredIsNoChangeAndSaveOpensNoTransaction) {
    {
        Store store(file_);
        store.SetInt("Count", 3);
        store.SetFloat("Volume", 0.1f);
        store.SetString("Language", "English");
        ASSERT_TRUE(store.Save().ok);
        EXPECT_EQ(store.CommittedSaves(), 1);
    }
    // A new Store counts its own commits from zero, so the save made in the first block does not
    // show in the count at the end. It is opened before the lock is taken, because it has to read
    // the file.
    Store store(file_);
    store.SetInt("Count", 3);
    store.SetFloat("Volume", 0.1f);
    store.SetString("Language", "English");
    store.DeleteKey("Missing");
    EXPECT_FALSE(store.HasUnsavedChanges());
    {
        // A transaction could not even begin while another connection holds the file.
        OtherConnection other(file_);
        other.Run("BEGIN EXCLUSIVE");
        LogCapture log;
        EXPECT_TRUE(store.Save().ok);
        EXPECT_TRUE(log.Lines().empty());
    }
    EXPECT_EQ(store.CommittedSaves(), 0);
}

// A change is another kind or another exact value. The next float after 0.1f counts, and so does
// -0.0f over 0.0f although == calls them equal, so values cannot be compared with == alone. The
// first save brings the commit count to 1, and the second adds one only if something changed.
TEST_F(StoreTest, OnlyAnotherValueOrKindIsAChange) {
    struct Case {
        const char* name;
        std::function<void(Store&)> write;
        bool changes;
    };
    const Case cases[] = {
        {"same int", [](Store& s) { s.SetInt("Int", 7); }, false},
        {"other int", [](Store& s) { s.SetInt("Int", 8); }, true},
        {"int as float", [](Store& s) { s.SetFloat("Int", 7.0f); }, true},
        {"int as text", [](Store& s) { s.SetString("Int", "7"); }, true},
        {"same float", [](Store& s) { s.SetFloat("Float", 0.1f); }, false},
        {"nearest other float", [](Store& s) { s.SetFloat("Float", std::nextafter(0.1f, 1.0f)); }, true},
        {"minus zero for zero", [](Store& s) { s.SetFloat("Zero", -0.0f); }, true},
        {"same text", [](Store& s) { s.SetString("Text", "text"); }, false},
        {"empty text for a text", [](Store& s) { s.SetString("Text", ""); }, true},
        {"a new key", [](Store& s) { s.SetInt("New", 0); }, true},
        {"deleting a stored key", [](Store& s) { s.DeleteKey("Int"); }, true},
        {"deleting a missing key", [](Store& s) { s.DeleteKey("New"); }, false},
        {"clearing a store with values", [](Store& s) { s.DeleteAll(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file_);
        Store store(file_);
        store.SetInt("Int", 7);
        store.SetFloat("Float", 0.1f);
        store.SetFloat("Zero", 0.0f);
        store.SetString("Text", "text");
        ASSERT_TRUE(store.Save().ok);
        c.write(store);
        EXPECT_EQ(store.HasUnsavedChanges(), c.changes);
        ASSERT_TRUE(store.Save().ok);
        EXPECT_EQ(store.CommittedSaves(), c.changes ? 2 : 1);
    }
}

TEST_F(StoreTest, ClearingAnEmptyStoreIsNoChangeButClearingPendingWritesIs) {
    Store store(file_);
    store.DeleteAll();
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.SetInt("Pending", 1);
    store.DeleteAll();
    // "Pending" never reached the file, but a value deleted since the last Save may have.
    EXPECT_TRUE(store.HasUnsavedChanges());
    ASSERT_TRUE(store.Save().ok);
    EXPECT_FALSE(Store(file_).HasKey("Pending"));
}

// What counts is the difference from the file, not the number of calls: 0 to 1 and back to 0
// leaves nothing to save, nor does deleting a key and restoring it, or adding one and deleting it.
TEST_F(StoreTest, AKeySetBackToWhatTheFileHoldsIsNoLongerAChange) {
    {
        Store store(file_);
        store.SetInt("Flag", 0);
        store.SetString("Record", "kept");
        ASSERT_TRUE(store.Save().ok);
    }
    Store store(file_);
    store.SetInt("Flag", 1);
    store.SetInt("Flag", 0);
    store.DeleteKey("Record");
    store.SetString("Record", "kept");
    store.SetInt("Fresh", 1);
    store.DeleteKey("Fresh");
    EXPECT_FALSE(store.HasUnsavedChanges());

    // "Flag" returns to its stored value while "Other" is still pending, so dropping one change
    // must not drop the rest. The count is 1 because this Store has not saved before.
    store.SetInt("Flag", 1);
    store.SetInt("Other", 2);
    store.SetInt("Flag", 0);
    ASSERT_TRUE(store.Save().ok);
    EXPECT_EQ(store.CommittedSaves(), 1);
    Store reopened(file_);
    EXPECT_EQ(reopened.GetInt("Flag", -1), 0);
    EXPECT_EQ(reopened.GetString("Record"), "kept");
    EXPECT_EQ(reopened.GetInt("Other"), 2);
    EXPECT_FALSE(reopened.HasKey("Fresh"));
}

// The values compared against must move only when a commit succeeds. Had the failed save recorded
// 2 as stored, a later SetInt of 2 would look like no change and the file would silently keep 1.
TEST_F(StoreTest, AfterAFailedSaveAChangeIsStillMeasuredAgainstTheFile) {
    Store store(file_);
    store.SetInt("Coins", 1);
    ASSERT_TRUE(store.Save().ok);
    store.SetInt("Coins", 2);
    {
        OtherConnection other(file_);
        other.Run("BEGIN EXCLUSIVE");
        LogCapture log;
        ASSERT_FALSE(store.Save().ok);
    }
    store.SetInt("Coins", 1); // what the file still holds
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.SetInt("Coins", 3);
    ASSERT_TRUE(store.Save().ok);
    EXPECT_EQ(Store(file_).GetInt("Coins"), 3);
}

// Once a clear is pending, the file counts as empty for comparison. Measured against the old row,
// setting "A" to 1 would be skipped, and the clear would then remove it for good.
TEST_F(StoreTest, AfterDeleteAllEveryValueIsWrittenAgainEvenWhenTheFileHeldIt) {
    {
        Store store(file_);
        store.SetInt("A", 1);
        store.SetInt("B", 2);
        ASSERT_TRUE(store.Save().ok);
        store.DeleteAll();
        store.SetInt("A", 1); // the file will be emptied first, so this is a change
        EXPECT_TRUE(store.HasUnsavedChanges());
        ASSERT_TRUE(store.Save().ok);
    }
    Store store(file_);
    EXPECT_EQ(store.GetInt("A"), 1);
    EXPECT_FALSE(store.HasKey("B"));
}

TEST_F(StoreTest, AFailedSaveKeepsEveryChangeForTheNextSave) {
    struct Case {
        const char* name;
        const char* lock; // held by another connection while Save runs
    };
    // An exclusive lock stops the transaction from starting; a reader's shared lock stops it at COMMIT.
    const Case cases[] = {{"writer holds the file", "BEGIN EXCLUSIVE"},
                          {"reader holds the file", "BEGIN; SELECT count(*) FROM entries"}};
    // An overwrite, a deletion and a new key are pending at once, so each sort of change has to
    // survive the failure. When COMMIT is what fails, the open transaction must also be ended, or
    // the next Save could not begin one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file_);
        Store store(file_);
        store.SetInt("Kept", 1);
        store.SetInt("Gone", 2);
        ASSERT_TRUE(store.Save().ok);
        store.SetInt("Kept", 3);
        store.DeleteKey("Gone");
        store.SetString("New", "text");
        {
            OtherConnection other(file_);
            other.Run(c.lock);
            LogCapture log;
            engine::SaveResult result = store.Save();
            EXPECT_FALSE(result.ok);
            EXPECT_FALSE(result.message.empty());
            EXPECT_EQ(log.Lines().size(), 1u);
            EXPECT_TRUE(store.HasUnsavedChanges());
            EXPECT_EQ(store.GetInt("Kept"), 3);
        }
        ASSERT_TRUE(store.Save().ok);
        Store reopened(file_);
        EXPECT_EQ(reopened.GetInt("Kept"), 3);
        EXPECT_FALSE(reopened.HasKey("Gone"));
        EXPECT_EQ(reopened.GetString("New"), "text");
    }
}

// After DeleteAll no key in memory tells that "Old" must go, so the pending clear has to be
// remembered by itself and forgotten only after a successful commit.
TEST_F(StoreTest, AFailedSaveAfterDeleteAllKeepsTheClearForTheNextSave) {
    Store store(file_);
    store.SetInt("Old", 1);
    ASSERT_TRUE(store.Save().ok);
    store.DeleteAll();
    {
        OtherConnection other(file_);
        other.Run("BEGIN EXCLUSIVE");
        LogCapture log;
        EXPECT_FALSE(store.Save().ok);
    }
    ASSERT_TRUE(store.Save().ok);
    EXPECT_FALSE(Store(file_).HasKey("Old"));
}

TEST_F(StoreTest, WithoutAFileValuesLiveInMemoryAndSaveFails) {
    WriteWhole(folder_ / "plain-file", "x");
    LogCapture log;
    // The path runs through a regular file, so neither the folder nor the database can be created.
    // Opening logs one line and the store carries on in memory; Save reports failure and the
    // changes stay unsaved. The last check shows that the file in the way is left alone.
    Store store(folder_ / "plain-file" / "store.db");
    EXPECT_EQ(log.Lines().size(), 1u);
    store.SetInt("Coins", 5);
    EXPECT_EQ(store.GetInt("Coins"), 5);
    EXPECT_FALSE(store.Save().ok);
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(ReadWhole(folder_ / "plain-file"), "x");
}

TEST_F(StoreTest, AnInMemoryStoreSavesWithoutAFile) {
    LogCapture log;
    Store store = Store::InMemory();
    store.SetString("Key", "value");
    EXPECT_TRUE(store.Save().ok);
    EXPECT_EQ(store.GetString("Key"), "value");
    EXPECT_TRUE(log.Lines().empty());
    // SetUp creates the folder but no database, so a single stray file from the in-memory store
    // would show here.
    EXPECT_TRUE(fs::is_empty(folder_));
}

} // namespace
