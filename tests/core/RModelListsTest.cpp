// The own list, the saved list, the upload queue and the merge with the backend's own-slime list.

#include "core/CreatedPlimmoId.h"
#include "core/StoreKeys.h"
#include "core/StoredSlimeList.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "tests/core/RModelWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plimmo::test {
namespace {

// Leaves _id empty by default, which stands for a slime that has no server id yet.
PlimmoJsonOwnResponse Slime(const std::string& id, const std::string& serverId = "") {
    PlimmoJsonOwnResponse slime;
    slime.ID = id;
    slime._id = serverId;
    slime.ShapeName = "Heart";
    return slime;
}

// Joins both ids, as in "a@srv-a", so one comparison of lists checks the order, the local ids and
// the server ids together. Without a server id only the local one appears.
std::vector<std::string> Ids(const std::vector<PlimmoJsonOwnResponse>& slimes) {
    std::vector<std::string> ids;
    for (const auto& s : slimes)
        ids.push_back(s.ID + (s._id.empty() ? "" : "@" + s._id));
    return ids;
}

// Slots are numbered from zero.
std::string Slot(int n) {
    return std::string(StoreKeys::UnsavedSlotPrefix) + std::to_string(n);
}

class RModelListsTest : public ::testing::Test {
protected:
    // Writes past the model, so a test can prepare what is stored before the model reads it.
    void StoreOwn(const std::vector<PlimmoJsonOwnResponse>& own) {
        StoredSlimeList::Write(*w.store, StoreKeys::DevicePlimmo, own);
    }
    // A read without a result counts as an empty list.
    std::vector<PlimmoJsonOwnResponse> StoredOwn() {
        return StoredSlimeList::Read(*w.store, StoreKeys::DevicePlimmo)
            .value_or(std::vector<PlimmoJsonOwnResponse>{});
    }
    // A slime under creation as the wizard leaves it, its preview shot written.
    void StartCreation(const std::string& shape, float glue) {
        RModel& m = *w.model;
        // Has to come first: the setters below do nothing without a record, and GetCreatePlimmo
        // would return null.
        m.ResetTempPlimmo();
        m.SetShape(shape);
        m.SetGlue(glue);
        m.GetCreatePlimmo()->Icon = "/Prev_0.jpg";
        // An ASSERT in a helper leaves only the helper, so on failure the calling test goes on
        // after this call.
        ASSERT_TRUE(w.data->WriteText("Prev_0.jpg", "shot"));
    }

    RModelWorld w;
};

TEST(CreatedPlimmoId, JoinsCounterShapeGlueDateAndTimeWithoutSlashesOrColons) {
    // Hours use the 12-hour clock: 0 becomes 12 AM, 14 becomes 2 PM and 12 stays 12 PM. Minutes
    // and seconds have two digits, while month, day and hour are not padded. Glue has at most
    // seven significant digits, so a third of 100 reads 33.33333. A slash or colon in the shape
    // becomes a dash, because the id also serves as a file name.
    const struct {
        int counter;
        const char* shape;
        float glue;
        engine::DateTime when;
        const char* id;
    } cases[] = {
        {7, "Star", 47.5f, {2027, 3, 4, 9, 5, 0}, "7-Star-47.5-3-4-2027 9-05-00 AM"},
        {0, "Heart", 30, {2026, 12, 18, 14, 25, 10}, "0-Heart-30-12-18-2026 2-25-10 PM"},
        {1, "Heart", 100.0f / 3, {2026, 1, 2, 0, 0, 0}, "1-Heart-33.33333-1-2-2026 12-00-00 AM"},
        {12, "Ginger/Man:2", 0.1f, {2026, 1, 2, 12, 0, 59}, "12-Ginger-Man-2-0.1-1-2-2026 12-00-59 PM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CreatedPlimmoId::Make(c.counter, c.shape, c.glue, c.when), c.id);
}

TEST_F(RModelListsTest, ACreatedSlimeGoesFirstWithItsPictureMovedAndOnlyItsChosenSprinklesUploaded) {
    StoreOwn({Slime("older")});
    // The stored number goes into the new id as it is and is then counted up, so 7 appears in the
    // id and 8 is left in the store.
    w.store->SetInt(StoreKeys::NextPlimmoId, 7);
    StartCreation("Star", 47.5f);
    RModel& m = *w.model;
    m.InitSprinkles();
    m.SetSprinklesID(2); // the middle slot only
    m.SetSprinklesType("Hearts");

    m.AddCreatedPlimmo();

    // Counter 7, shape, glue and then the date and time of the test world's clock.
    const std::string id = "7-Star-47.5-3-4-2027 9-05-00 AM";
    EXPECT_EQ(m.GetCreatePlimmo()->ID, id) << "the record under creation keeps its new id";
    EXPECT_EQ(w.store->GetInt(StoreKeys::NextPlimmoId), 8);
    EXPECT_EQ(Ids(StoredOwn()), (std::vector<std::string>{id, "older"}));
    EXPECT_FALSE(w.data->Exists("Prev_0.jpg"));
    // The shot is moved, not copied, and the new file is named by the id alone, without an
    // extension.
    EXPECT_EQ(w.data->ReadText("/" + id), "shot");
    ASSERT_EQ(w.backend->uploads.size(), 1u);
    const PlimmoJson& sent = w.backend->uploads[0];
    EXPECT_EQ(sent.ID, id);
    ASSERT_TRUE(sent.Sprinkle);
    // Slots 1 and 3 were never chosen and must not travel along as empty entries, so just the
    // middle one is sent.
    ASSERT_EQ(sent.Sprinkle->PerSprinkle.size(), 1u);
    EXPECT_EQ(sent.Sprinkle->PerSprinkle[0].Type, "Hearts");
    EXPECT_FALSE(w.store->HasUnsavedChanges()) << "the own list is flushed";
}

TEST_F(RModelListsTest, AFailedPictureMoveKeepsTheSlimeAndItsUpload) {
    // Three reasons for a failed move: no source file, a target already in place, and a backslash
    // in the id. A failure costs the picture's new name but neither the slime nor its upload.
    const struct {
        const char* what;
        const char* shape;
        bool writeShot;
        bool targetExists;
    } cases[] = {
        {"missing shot", "Star", false, false},
        {"picture of that name exists", "Star", true, true},
        {"id that cannot name a file", "Back\\slash", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world per case, so the counter starts at 0 again, which the expected id below
        // relies on.
        RModelWorld fresh;
        RModel& m = *fresh.model;
        m.ResetTempPlimmo();
        m.SetShape(c.shape);
        m.GetCreatePlimmo()->Icon = "/Prev_0.jpg";
        if (c.writeShot) {
            ASSERT_TRUE(fresh.data->WriteText("Prev_0.jpg", "shot"));
        }
        // Built from the same clock, counter and glue that AddCreatedPlimmo will use; the two ids
        // match only while the clock stands still in between.
        const std::string id = CreatedPlimmoId::Make(0, c.shape, 0, fresh.clock->LocalNow());
        if (c.targetExists) {
            ASSERT_TRUE(fresh.data->WriteText(id, "someone else's"));
        }

        // Starts after the preparation, so the count below covers only what AddCreatedPlimmo logs.
        engine::LogCapture log;
        m.AddCreatedPlimmo();

        EXPECT_EQ(log.Count("RModel:"), 1);
        EXPECT_EQ(Ids(m.GetProfilePlimmo()), std::vector<std::string>{id});
        EXPECT_EQ(fresh.backend->uploads.size(), 1u);
        // After a failed move the shot is still under its old name, provided there was one.
        EXPECT_EQ(fresh.data->ReadText("Prev_0.jpg").has_value(), c.writeShot);
        if (c.targetExists) {
            // A picture that already has the name is not overwritten.
            EXPECT_EQ(fresh.data->ReadText(id), "someone else's");
        }
    }
}

TEST_F(RModelListsTest, OwnListChangesAreStoredAndReachTheBackend) {
    // The id "a" occurs twice on purpose: marking as uploaded changes just the last match, while
    // deleting removes both.
    StoreOwn({Slime("a"), Slime("b"), Slime("a", "first")});
    RModel& m = *w.model;
    m.SetPlimmoUploaded("a"); // the last one with that id
    std::vector<PlimmoJsonOwnResponse> own = StoredOwn();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_FALSE(own[0].uploaded);
    EXPECT_TRUE(own[2].uploaded);

    m.DeleteCreatedPlimmo("a");
    EXPECT_EQ(Ids(StoredOwn()), std::vector<std::string>{"b"});
    m.AddNewPlimmo(Slime("community", "srv-1"));
    EXPECT_EQ(Ids(StoredOwn()), (std::vector<std::string>{"community@srv-1", "b"}));
    // Two calls in total: marking a slime as uploaded changes the stored list without a request to
    // the backend.
    EXPECT_EQ(w.backend->calls, (std::vector<std::string>{"DeletePlimmo a", "SaveNewPlimmo community"}));
}

TEST_F(RModelListsTest, TheSavedListKeepsEverySaveFirstAndDeletesLeaveTheOwnListAlone) {
    StoreOwn({Slime("x")});
    RModel& m = *w.model;
    // The same id is also in the own list, which shows below that the two lists are kept apart.
    m.SaveFromCommunity(Slime("x", "srv-x"));
    m.SaveFromCommunity(Slime("y"));
    m.SaveFromCommunity(Slime("x", "srv-x"));
    // Newest first, and saving a slime again adds a second entry instead of replacing the first.
    EXPECT_EQ(Ids(m.GetSavedPlimmo()), (std::vector<std::string>{"x@srv-x", "y", "x@srv-x"}));
    EXPECT_FALSE(w.store->HasUnsavedChanges());

    m.DeleteSavedPlimmo("x");
    // Both entries with the id are gone after one delete, and the remaining checks show that the
    // own list and the backend saw nothing of it.
    EXPECT_EQ(Ids(m.LoadSavedProfile()), std::vector<std::string>{"y"});
    EXPECT_EQ(Ids(StoredOwn()), std::vector<std::string>{"x"});
    EXPECT_TRUE(w.backend->calls.empty());
}

TEST_F(RModelListsTest, QueuedSlimesTakeTheNextSlotAndCountItUp) {
    RModel& m = *w.model;
    m.SaveCurrentPlimmoTolocal(Slime("q0"));
    m.SaveCurrentPlimmoTolocal(Slime("q1"));
    // The count is also the number of the next slot: two slimes fill slots 0 and 1 and leave it at
    // 2.
    EXPECT_EQ(w.store->GetInt(StoreKeys::UnsavedCount), 2);
    PlimmoJson second;
    ASSERT_TRUE(engine::json::FromJson(w.store->GetString(Slot(1)), second));
    EXPECT_EQ(second.ID, "q1");
}

// ---- the merge

struct MergeCase {
    const char* what;
    std::vector<PlimmoJsonOwnResponse> local; // stored under "DevicePlimmo"; none stored when empty
    std::vector<PlimmoJsonOwnResponse> backend;
    std::vector<std::string> slots; // "Save-" + n texts
    std::string current;            // the ID in "NPlimmo" ("" : none stored)
    std::vector<std::string> own;   // after: ID@_id
    // Local ids without the server part, in the order in which they are collected.
    std::vector<std::string> unsaved;
    // True for a slot that held text before the merge and is empty after it. A slot that was empty
    // from the start is listed as false.
    std::vector<bool> slotsCleared;
    std::string currentServerId; // "_id" of "NPlimmo" after
};

// Queued slimes are plain records, so their text has no _id.
std::string SlotText(const std::string& id) {
    PlimmoJson queued;
    queued.ID = id;
    return engine::json::ToJson(queued);
}

TEST_F(RModelListsTest, TheMergeTakesBackendIdsAppendsBackendOnlySlimesAndCollectsTheRest) {
    // In the second case the other local "a" gets no server id, yet it is not collected either, as
    // the backend list has that id. In the queue case, slot 0 repeats the "a" collected from the
    // own list and is cleared, slot 1 is empty, slot 2 brings in "q" and keeps its text, slot 3
    // cannot be parsed and stays, and slot 4 repeats "q" and is cleared. That leaves "a" and "q"
    // as unsaved.
    const MergeCase cases[] = {
        {"an empty backend list", {Slime("a"), Slime("b")}, {}, {}, "a", {"a", "b"}, {"a", "b"}, {}, ""},
        {"the first local match only",
         {Slime("a"), Slime("a")},
         {Slime("a", "srv-a")},
         {},
         "",
         {"a@srv-a", "a"},
         {},
         {},
         ""},
        {"the current slime rewritten when it is the matched one",
         {Slime("a"), Slime("b")},
         {Slime("a", "srv-a")},
         {},
         "a",
         {"a@srv-a", "b"},
         {"b"},
         {},
         "srv-a"},
        {"another current slime left as it is",
         {Slime("a"), Slime("b")},
         {Slime("a", "srv-a")},
         {},
         "b",
         {"a@srv-a", "b"},
         {"b"},
         {},
         ""},
        {"backend-only slimes appended last",
         {Slime("a")},
         {Slime("z", "srv-z"), Slime("a", "srv-a")},
         {},
         "",
         {"a@srv-a", "z@srv-z"},
         {},
         {},
         ""},
        {"nothing stored: backend slimes appended, nothing local collected",
         {},
         {Slime("z", "srv-z")},
         {},
         "",
         {"z@srv-z"},
         {},
         {},
         ""},
        {"queue slots cleared when collected already, collected otherwise, unreadable kept",
         {Slime("a"), Slime("b", "srv-b")},
         {Slime("b", "srv-b")},
         {SlotText("a"), "", SlotText("q"), "{broken", SlotText("q")},
         "",
         {"a", "b@srv-b"},
         {"a", "q"},
         {true, false, false, false, true},
         ""},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.what);
        RModelWorld fresh;
        engine::Store& store = *fresh.store;
        // Writes nothing for an empty list, so that case runs with the key missing and not with a
        // stored empty list.
        if (!c.local.empty()) StoredSlimeList::Write(store, StoreKeys::DevicePlimmo, c.local);
        for (std::size_t n = 0; n < c.slots.size(); ++n)
            store.SetString(Slot(static_cast<int>(n)), c.slots[n]);
        // Counts all slots, including the empty and the broken one, because the number is the end
        // of the slot range and not the number of usable slimes.
        store.SetInt(StoreKeys::UnsavedCount, static_cast<int>(c.slots.size()));
        if (!c.current.empty())
            store.SetString(StoreKeys::CurrentSlime, engine::json::ToJson(Slime(c.current)));
        APIProfilePlimmo reply;
        reply.status = 200;
        reply.data = c.backend;

        engine::LogCapture log;
        fresh.model->SyncPlimmos(reply);

        EXPECT_EQ(Ids(fresh.model->PlimmoProfile), c.own);
        // The list in memory and the stored one must agree, or the next read would bring back the
        // state before the merge.
        EXPECT_EQ(Ids(StoredSlimeList::Read(store, StoreKeys::DevicePlimmo).value()), c.own);
        std::vector<std::string> unsavedIds;
        for (const auto& s : fresh.model->UnsavedPlimmosToServer)
            unsavedIds.push_back(s.ID);
        EXPECT_EQ(unsavedIds, c.unsaved);
        // One request goes out per merge, even when there is nothing left to send.
        ASSERT_EQ(fresh.backend->unsaved.size(), 1u);
        EXPECT_EQ(fresh.backend->unsaved[0].size(), c.unsaved.size());
        // The merge also stores the length of the merged own list under Preview.
        EXPECT_EQ(store.GetInt(StoreKeys::Preview), static_cast<int>(c.own.size()));
        // A slot has to be empty if the merge cleared it or if it never held text, and must still
        // have text otherwise.
        for (std::size_t n = 0; n < c.slotsCleared.size(); ++n)
            EXPECT_EQ(store.GetString(Slot(static_cast<int>(n))).empty(),
                      c.slotsCleared[n] || c.slots[n].empty())
                << Slot(static_cast<int>(n));
        // The current slime is stored apart from the list, so a server id given to its list entry
        // has to be written here too. When another slime was matched, the id stays empty.
        if (!c.current.empty()) {
            PlimmoJsonOwnResponse current;
            ASSERT_TRUE(engine::json::FromJson(store.GetString(StoreKeys::CurrentSlime), current));
            EXPECT_EQ(current.ID, c.current);
            EXPECT_EQ(current._id, c.currentServerId);
        }
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
}

TEST_F(RModelListsTest, TwoMergesCollectTheSameSlimesWithoutDuplicates) {
    StoreOwn({Slime("a"), Slime("b")});
    w.store->SetString(Slot(0), SlotText("a"));
    w.store->SetString(Slot(1), SlotText("q"));
    w.store->SetInt(StoreKeys::UnsavedCount, 2);
    APIProfilePlimmo reply;
    reply.data = {Slime("b", "srv-b")};

    w.model->SyncPlimmos(reply);
    // Copied before the second merge, which works on the same member.
    const std::vector<std::string> first = Ids(w.model->UnsavedPlimmosToServer);
    w.model->SyncPlimmos(reply);

    EXPECT_EQ(first, (std::vector<std::string>{"a", "q"}));
    // The first merge cleared slot 0 but left "q" in slot 1, and "a" is still in the own list
    // without a match. The second merge meets both again and must not add them twice.
    EXPECT_EQ(Ids(w.model->UnsavedPlimmosToServer), first);
    ASSERT_EQ(w.backend->unsaved.size(), 2u);
    EXPECT_EQ(Ids(w.backend->unsaved[1]), first);
    EXPECT_EQ(Ids(w.model->PlimmoProfile), (std::vector<std::string>{"a", "b@srv-b"}));
}

// ---- stored text that does not parse

TEST_F(RModelListsTest, AnUnreadableListReadsAsEmptyIsKeptAsideAndIsRewrittenOnlyByTheNextChange) {
    // Three ways to be unreadable: JSON that breaks off, valid JSON of the wrong shape, and text
    // that is no JSON at all.
    const struct {
        std::string_view key;
        const char* text;
    } cases[] = {
        {StoreKeys::DevicePlimmo, "{\"data\":[{\"ID\":"},
        {StoreKeys::SavedPlimmo, "[1,2,3]"},
        {StoreKeys::DeviceFavoritePlimmo, "not json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key));
        RModelWorld fresh;
        engine::Store& store = *fresh.store;
        store.SetString(c.key, c.text);
        // The copy goes under the same key with "Unreadable" appended.
        const std::string aside = std::string(c.key) + "Unreadable";

        engine::LogCapture log;
        EXPECT_TRUE(fresh.model->GetProfilePlimmo().empty());
        EXPECT_TRUE(fresh.model->GetSavedPlimmo().empty());
        EXPECT_TRUE(fresh.model->GetFavoritePlimmo().slimes.empty());
        // Only the damaged list logs a message; the other two keys are simply missing, which
        // counts as an empty list without any notice.
        EXPECT_EQ(log.Count("cannot be read"), 1);
        EXPECT_EQ(store.GetString(aside), c.text);
        // Reading alone does not replace the damaged text; it stays under its key until the list
        // is changed.
        EXPECT_EQ(store.GetString(c.key), c.text);
    }
}

TEST_F(RModelListsTest, TheNextChangeOfAnUnreadableListWritesANewOneAndLeavesTheCopyAside) {
    w.store->SetString(StoreKeys::SavedPlimmo, "{oops");
    {
        engine::LogCapture log;
        w.model->SaveFromCommunity(Slime("y"));
    }
    // The damaged list counted as empty, so the new one holds just the slime saved now, while the
    // old text survives under the other key.
    EXPECT_EQ(Ids(w.model->GetSavedPlimmo()), std::vector<std::string>{"y"});
    EXPECT_EQ(w.store->GetString("SavedPlimmoUnreadable"), "{oops");
}

} // namespace
} // namespace plimmo::test
