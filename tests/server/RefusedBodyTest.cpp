// A body that does not decipher, is not the record, or is over the size limit gets a failure record
// and changes nothing.

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "tests/server/RunningBackend.h"
#include "tests/server/StoreTest.h"
#include "tests/server/TestRecords.h"

#include <gtest/gtest.h>

namespace plimmo::server::test {
namespace {

using engine::json::Value;

class RefusedBodies : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_EQ(device.Register().Status(), 200);
        ASSERT_EQ(device.Call("slimes/submit_own", TestSlime("slime-1")).Status(), 200);
    }

    std::string OwnList() { return device.Call("slimes/own", Value::object()).Data().dump(); }

    // A sealed body whose last block was cut off, so its padding is gone.
    std::string WithoutPaddingBlock(const std::string& text) {
        std::string bytes = engine::crypto::AesEcbEncrypt(text, BackendCipher::DeviceKey("device-a")).bytes;
        return engine::crypto::Base64Encode(bytes.substr(0, bytes.size() - 16));
    }

    RunningBackend backend{{.store = GetParam(), .maxBodyBytes = 64 * 1024}};
    BackendClient device = backend.Device("device-a");
};

TEST_P(RefusedBodies, NothingChangesForABodyThatIsNotTheRecord) {
    Value noId = TestSlime("slime-2");
    noId.erase("ID");
    Value wrongType = TestSlime("slime-2");
    wrongType["Glue"] = "lots";
    Value notJpeg = TestSlime("slime-2", engine::crypto::Base64Encode("GIF89a-picture"));
    Value tooManySprinkles = TestSlime("slime-2");
    auto& sprinkles = tooManySprinkles["Sprinkle"]["PerSprinkle"];
    for (int i = 0; i < 3; ++i)
        sprinkles.push_back(sprinkles[0]);
    Value longName = TestSlime("slime-2");
    longName["Name"] = std::string(300, 'n');
    struct Case {
        const char* what;
        std::string rawBody;
        int status;
    };
    const Case cases[] = {
        {"not Base64", "not base64!", 400},
        {"not whole blocks", "AAAA", 400},
        {"no padding", WithoutPaddingBlock(JsonText(TestSlime("slime-2", ""))), 400},
        {"under the header key",
         BackendCipher(TestCipher()).Seal(JsonText(TestSlime("slime-2")), "0123456789abcdef"), 400},
        {"not JSON", device.SealForDevice("slime please"), 400},
        {"a list", device.SealForDevice("[1,2]"), 400},
        {"JSON with trailing text", device.SealForDevice(JsonText(TestSlime("slime-2")) + "x"), 400},
        {"no ID", device.SealForDevice(JsonText(noId)), 400},
        {"a text for a number", device.SealForDevice(JsonText(wrongType)), 400},
        {"a picture that is no JPEG", device.SealForDevice(JsonText(notJpeg)), 400},
        {"four sprinkles", device.SealForDevice(JsonText(tooManySprinkles)), 400},
        {"a 300-byte name", device.SealForDevice(JsonText(longName)), 400},
        {"over the size limit",
         device.SealForDevice(JsonText(TestSlime("slime-2", std::string(70'000, 'A')))), 413},
    };
    std::string before = OwnList();
    for (const Case& c : cases) {
        BackendReply reply = device.CallRaw("slimes/submit_own", c.rawBody);
        EXPECT_EQ(reply.Status(), c.status) << c.what;
        EXPECT_EQ(reply.http, c.status) << c.what;
        EXPECT_FALSE(reply.record->contains("data")) << c.what;
    }
    EXPECT_EQ(OwnList(), before);
}

TEST_P(RefusedBodies, AnOversizedBodyFromAStrangerIsStillToldToRegister) {
    BackendClient stranger = backend.Device("device-stranger");
    BackendReply reply = stranger.CallRaw("slimes/submit_own", std::string(100'000, 'A'));
    EXPECT_EQ(reply.Code(), 420);
}

TEST_P(RefusedBodies, WrongFieldsRefuseEveryEndpointAlike) {
    struct Case {
        const char* path;
        Value body;
    };
    const Case cases[] = {
        {"slimes/image_own", {{"_id", "12abc"}}},
        {"slimes/image_own", {{"_id", 12}}},
        {"slimes/likeDislikeSlime", {{"_id", "1"}, {"type", "love"}}},
        {"slimes/getCommunitySlimes", {{"page", -1}}},
        {"slimes/getCommunitySlimes", {{"page", "1"}}},
        {"slimes/update_is_community", {{"_id", "1"}, {"is_community", 2}}},
        {"feed/submit", {{"rating", 9}}},
        {"stats", Value::array({Value::object({{"identifier", "x"}, {"used_count", -1}})})},
        {"stats", Value::array({Value::object({{"identifier", "x"}, {"used_count", "many"}})})},
        {"devices/register_push", {{"push_id", 5}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(device.Call(c.path, c.body).Status(), 400) << c.path << " " << c.body.dump();
    EXPECT_TRUE(backend.Store().Stats(StatsHolderKind::Usage).empty());
}

TEST_P(RefusedBodies, ValuesReachTheStoreAsTheyAreAndNeverAsSql) {
    std::string hostile = "x'); DROP TABLE slimes; --";
    Value slime = TestSlime(hostile);
    slime["Name"] = "Robert'); DELETE FROM users; --";
    ASSERT_EQ(device.Call("slimes/submit_own", slime).Status(), 200);
    ASSERT_EQ(device.Call("user/update", {{"username", "O'Brien \"quoted\""}}).Status(), 200);
    Value own = device.Call("slimes/own", Value::object()).Data();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0]["ID"], hostile);
    EXPECT_EQ(own[0]["Name"], "Robert'); DELETE FROM users; --");
    std::optional<DeviceRef> ref = backend.Store().FindDevice("device-a");
    EXPECT_EQ(backend.Store().User(ref->userId).name, "O'Brien \"quoted\"");
}

PLIMMO_ON_EVERY_STORE(RefusedBodies);

} // namespace
} // namespace plimmo::server::test
