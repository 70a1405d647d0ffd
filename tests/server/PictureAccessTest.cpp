// A slime's picture goes to its owner, and to anybody once the slime is shared.

#include "engine/crypto/Base64.h"
#include "tests/server/RunningBackend.h"
#include "tests/server/StoreTest.h"
#include "tests/server/TestRecords.h"

#include <gtest/gtest.h>

namespace plimmo::server::test {
namespace {

using engine::json::Value;

class PictureAccess : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_EQ(owner.Register().Status(), 200);
        ASSERT_EQ(other.Register().Status(), 200);
        ASSERT_EQ(owner.Call("slimes/submit_own", TestSlime("slime-1", TestPictureBase64('q'))).Status(),
                  200);
        id = owner.Call("slimes/own", Value::object()).Data()[0]["_id"];
    }

    BackendReply PictureFor(BackendClient& asker) { return asker.Call("slimes/image_own", {{"_id", id}}); }

    void Share(int isCommunity) {
        ASSERT_EQ(
            owner.Call("slimes/update_is_community", {{"_id", id}, {"is_community", isCommunity}}).Status(),
            200);
    }

    RunningBackend backend{{.store = GetParam()}};
    BackendClient owner = backend.Device("device-owner");
    BackendClient other = backend.Device("device-other");
    std::string id;
};

TEST_P(PictureAccess, TheOwnerAlwaysAndOthersOnlyWhileShared) {
    struct Step {
        const char* what;
        int share; // -1: leave as it is
        int ownerStatus;
        int otherStatus;
    };
    const Step steps[] = {{"private", -1, 200, 404}, {"shared", 1, 200, 200}, {"withdrawn", 0, 200, 404}};
    for (const Step& step : steps) {
        if (step.share >= 0) Share(step.share);
        BackendReply mine = PictureFor(owner);
        EXPECT_EQ(mine.Status(), step.ownerStatus) << step.what;
        EXPECT_EQ(mine.Data(), TestPictureBase64('q')) << step.what;
        BackendReply theirs = PictureFor(other);
        EXPECT_EQ(theirs.Status(), step.otherStatus) << step.what;
        EXPECT_EQ(theirs.record->contains("data"), step.otherStatus == 200) << step.what;
    }
}

TEST_P(PictureAccess, AMissingSlimeAnswersAsAHiddenOne) {
    BackendReply reply = other.Call("slimes/image_own", {{"_id", "999999"}});
    EXPECT_EQ(reply.Status(), 404);
    EXPECT_EQ((*reply.record)["error"]["msg"], PictureFor(other).record->at("error")["msg"]);
}

TEST_P(PictureAccess, ListsCarryNoPicture) {
    Share(1);
    EXPECT_FALSE(owner.Call("slimes/own", Value::object()).Data()[0].contains("Image"));
    EXPECT_FALSE(
        other.Call("slimes/getCommunitySlimes", {{"page", 0}}).Data()["slimes"][0].contains("Image"));
}

TEST_P(PictureAccess, ASlimeSentAgainKeepsOneRecordItsIdAndItsCommunityState) {
    Share(1);
    other.Call("slimes/likeDislikeSlime", {{"_id", id}, {"type", "like"}});
    Value changed = TestSlime("slime-1", TestPictureBase64('r'));
    changed["Name"] = "Renamed";
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(owner.Call("slimes/submit_own", changed).Status(), 200);
    Value own = owner.Call("slimes/own", Value::object()).Data();
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]["_id"], id);
    EXPECT_EQ(own[0]["Name"], "Renamed");
    EXPECT_EQ(own[0]["uploaded"], true);
    EXPECT_EQ(PictureFor(other).Data(), TestPictureBase64('r'));
    EXPECT_EQ(other.Call("slimes/getCommunitySlimes", {{"page", 0}}).Data()["slimes"][0]["likesCount"], 1);
}

TEST_P(PictureAccess, TheSameLocalIdOnAnotherDeviceIsAnotherSlime) {
    ASSERT_EQ(other.Call("slimes/submit_own", TestSlime("slime-1", TestPictureBase64('z'))).Status(), 200);
    std::string otherId = other.Call("slimes/own", Value::object()).Data()[0]["_id"];
    EXPECT_NE(otherId, id);
    EXPECT_EQ(PictureFor(owner).Data(), TestPictureBase64('q'));
    EXPECT_EQ(owner.Call("slimes/own", Value::object()).Data().size(), 1u);
}

TEST_P(PictureAccess, DeletingIsTheOwnersAndRepeatsHarmlessly) {
    ASSERT_EQ(other.Call("slimes/delete_own", {{"ID", "slime-1"}}).Status(), 200);
    EXPECT_EQ(PictureFor(owner).Status(), 200) << "another device's delete touches only its own slimes";
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(owner.Call("slimes/delete_own", {{"ID", "slime-1"}}).Status(), 200);
    EXPECT_TRUE(owner.Call("slimes/own", Value::object()).Data().empty());
    EXPECT_EQ(PictureFor(owner).Status(), 404);
    // A new slime never takes the deleted one's id: the app caches pictures by it.
    owner.Call("slimes/submit_own", TestSlime("slime-2"));
    EXPECT_NE(owner.Call("slimes/own", Value::object()).Data()[0]["_id"], id);
}

PLIMMO_ON_EVERY_STORE(PictureAccess);

} // namespace
} // namespace plimmo::server::test
