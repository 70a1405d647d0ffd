#include "online/APIs.h"

#include "core/VelkoraAES.h"
#include "engine/json/Json.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace plimmo {
namespace {

constexpr const char* kBase = "http://127.0.0.1:8080/plimmoBackend/v1/";
constexpr const char* kHeaderKey = "0123456789abcdef";
constexpr const char* kDeviceId = "device-a";
// The first 16 hex digits of the MD5 of "a-ecived" (the id reversed), as `openssl`/`md5sum` make it.
constexpr const char* kDeviceKey = "f7b63f3f77fddb7d";

APIs MakeApis(bool encrypted) {
    return APIs({._url = kBase,
                 .headerKey = kHeaderKey,
                 .encrypted = encrypted,
                 .timeoutSeconds = 40,
                 .deviceId = kDeviceId,
                 .deviceName = "Desk \"one\"",
                 .facebookId = "fb-7",
                 .appVersion = "2.3",
                 .appIdentifier = "com.plimmo.app",
                 .appStoreLink = "https://apps.example/app/id",
                 .webPage = "https://plimmo.example/"});
}

std::string Header(const engine::HttpRequest& r, const char* name) {
    const std::string* value = r.headers.Get(name);
    return value ? *value : "<none>";
}

std::string Text(const engine::HttpRequest& r) {
    return std::string(r.body.begin(), r.body.end());
}

// The JSON the body carries, with the padding bytes the cipher leaves cut off.
std::string Opened(const engine::HttpRequest& r, bool encrypted, const std::string& key) {
    if (!encrypted) return Text(r);
    std::string plain = VelkoraAES::AesDecrypt(Text(r), key).value_or("<does not decipher>");
    while (!plain.empty() && static_cast<unsigned char>(plain.back()) <= 16)
        plain.pop_back();
    return plain;
}

struct BuilderCase {
    const char* name;
    std::function<engine::HttpRequest(const APIs&)> build;
    const char* path;
    const char* json;
    bool underHeaderKey = false;
};

PlimmoJsonOwnResponse SharedSlime() {
    PlimmoJsonOwnResponse slime;
    slime.ID = "3-Heart-40";
    slime._id = "77";
    return slime;
}

const BuilderCase kBuilders[] = {
    {"InitDevice", [](const APIs& a) { return a.InitDevice(); }, "devices/init/",
     R"({"device_name":"Desk \"one\"","link":"","facebook_id":"fb-7"})", true},
    {"GetLocalPush", [](const APIs& a) { return a.GetLocalPush(); }, "devices/notifications/",
     R"({"device_name":"Desk \"one\""})"},
    {"GetFeaturedItems", [](const APIs& a) { return a.GetFeaturedItems(); }, "slimes/featured",
     R"({"app_version":"2.3"})"},
    {"GetDevicePlimmos", [](const APIs& a) { return a.GetDevicePlimmos(); }, "slimes/own",
     R"({"device_name":"Desk \"one\""})"},
    {"DeleteCustomPlimmo", [](const APIs& a) { return a.DeleteCustomPlimmo("3-Heart-40"); },
     "slimes/delete_own", R"({"ID":"3-Heart-40"})"},
    {"GetSpecificImage", [](const APIs& a) { return a.GetSpecificImage("ignored", "77"); },
     "slimes/image_own", R"({"_id":"77"})"},
    {"UpdatePlimmoCommunity", [](const APIs& a) { return a.UpdatePlimmoCommunity(SharedSlime(), true); },
     "slimes/update_is_community", R"({"_id":"77","is_community":1,"editors_pick":0})"},
    {"LikePlimmo dislike", [](const APIs& a) { return a.LikePlimmo("77", false); }, "slimes/likeDislikeSlime",
     R"({"_id":"77","type":"dislike"})"},
    {"GetCommunityslimes", [](const APIs& a) { return a.GetCommunityslimes(2, 1); },
     "slimes/getCommunitySlimes", R"({"page":2,"editors_pick":1})"},
    {"UpdateUsername", [](const APIs& a) { return a.UpdateUsername("Mo"); }, "user/update",
     R"({"username":"Mo"})"},
    {"SocialLogin",
     [](const APIs& a) { return a.SocialLogin({.facebook_id = "f", .facebook_access_token = "t"}); },
     "user/socialLogin", R"({"facebook_id":"f","facebook_access_token":"t"})"},
    {"GetFBUserID", [](const APIs& a) { return a.GetFBUserID({.facebook_id = "f"}); },
     "getUserinfoByFacebookId", R"({"facebook_id":"f"})"},
    {"GetDailyReward", [](const APIs& a) { return a.GetDailyReward(); }, "user/getDailyReward", "{}"},
    {"SharedLink", [](const APIs& a) { return a.SharedLink(); }, "share/link/",
     R"({"device_name":"Desk \"one\""})"},
    {"PostRating", [](const APIs& a) { return a.PostRating(4, "nice", "2.3"); }, "feed/submit",
     R"({"rating":4,"msg":"nice","rating_group":"2.3"})"},
    {"PostState empty",
     [](const APIs& a) {
         StatsHolder none;
         return a.PostState(none);
     },
     "stats", R"([{"identifier":"fruitsslime-WaterMelon","used_count":"0"}])"},
    {"PostFeaturedState",
     [](const APIs& a) {
         StatsHolder stats{{{.identifier = "fruits-Kiwi", .used_count = 2, .time_spent = 9}}};
         return a.PostFeaturedState(stats);
     },
     "stats/featured", R"([{"identifier":"fruits-Kiwi","used_count":2,"time_spent":9,"app_version":"2.3"}])"},
    {"RegisterDeviceAPI", [](const APIs& a) { return a.RegisterDeviceAPI("p"); }, "devices/register_push",
     R"({"push_id":"p"})"},
    {"SetStatus", [](const APIs& a) { return a.SetStatus({.facebook_id = "f", .online = true}); },
     "devices/invite_reply", R"({"facebook_id":"f","online":true})"},
};

class BuilderTable : public testing::TestWithParam<bool> {};

TEST_P(BuilderTable, EveryBuilderPostsItsPathHeadersAndBodyUnderItsKey) {
    const bool encrypted = GetParam();
    const APIs apis = MakeApis(encrypted);
    for (const BuilderCase& c : kBuilders) {
        SCOPED_TRACE(c.name);
        engine::HttpRequest r = c.build(apis);
        EXPECT_EQ(r.method, engine::HttpMethod::Post);
        EXPECT_EQ(r.url, std::string(kBase) + c.path);
        EXPECT_EQ(Header(r, "User-Agent"), "Android");
        const std::string header = Header(r, "deviceid");
        const std::string plainHeader = R"({"device_id":"device-a"})";
        EXPECT_EQ(encrypted
                      ? VelkoraAES::AesDecrypt(header, kHeaderKey).value_or("").substr(0, plainHeader.size())
                      : header,
                  plainHeader);
        EXPECT_EQ(Opened(r, encrypted, c.underHeaderKey ? kHeaderKey : kDeviceKey), c.json);
        EXPECT_DOUBLE_EQ(r.timeoutSeconds, 40);
    }
}

INSTANTIATE_TEST_SUITE_P(CipherOnAndOff, BuilderTable, testing::Bool(),
                         [](const auto& info) { return info.param ? "Enciphered" : "Plain"; });

TEST(APIs, TheHeaderMatchesAVectorMadeByOpenssl) {
    // printf '{"device_id":"device-a"}' | openssl enc -aes-128-ecb -K <hex of 0123456789abcdef> -base64
    EXPECT_EQ(MakeApis(true).EncryptHeader(R"({"device_id":"device-a"})"),
              "OmZz602LKfSLOXSYNxQXdeJ2urc6DVhiZAtgfa+22nA=");
}

TEST(APIs, DecryptsAReplyMadeByOpensslUnderTheDeviceKeyAndReadsItDespiteThePadding) {
    // The same openssl command under the device key f7b63f3f77fddb7d.
    const std::string sealed =
        "kBi69mwM5U2UinpS9QvpEcX8jqJ3XS8yhC6gSXYNA0/aPEkfkUin5NiLQabyZW2PMBfHo0ra+trBfqZ1z5h6"
        "K6RrNUBQoUgmqfESwJtn45XBFvlc4koqSrXSbf0Cifyy";
    std::optional<std::string> text = MakeApis(true).Decrypt(sealed);
    ASSERT_TRUE(text);
    auto value = engine::json::Parse(*text, {.ignoreTrailing = true});
    ASSERT_TRUE(value);
    EXPECT_EQ((*value)["data"]["reward"]["freeCoins"], 20);
}

TEST(APIs, DecryptGivesNothingForAnEmptyOrNonBase64Reply) {
    EXPECT_FALSE(MakeApis(true).Decrypt(""));
    EXPECT_FALSE(MakeApis(true).Decrypt("<html>not base64</html>"));
    EXPECT_EQ(MakeApis(false).Decrypt("{}").value_or(""), "{}");
}

TEST(APIs, OnlyHttpsOrPlainHttpToLoopbackIsABackendAddress) {
    struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://plimmo.example/plimmoBackend/v1/", true},
        {"http://127.0.0.1:4000/plimmoBackend/v1/", true},
        {"http://localhost:4000/plimmoBackend/v1/", true},
        {"http://[::1]:4000/plimmoBackend/v1/", true},
        {"http://192.168.1.5/plimmoBackend/v1/", false},
        {"http://plimmo.example/plimmoBackend/v1/", false},
        {"http://127.0.0.1.evil.example/", false},
        {"ftp://127.0.0.1/", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(APIs::IsAllowedBaseUrl(c.url), c.allowed) << c.url;
}

TEST(APIs, TheStoreLinkFollowsThePlatform) {
    const APIs apis = MakeApis(true);
    EXPECT_EQ(apis.InternalAppLink(AppPlatform::Android), "market://details?id=com.plimmo.app");
    EXPECT_EQ(apis.InternalAppLink(AppPlatform::IPhone), "https://apps.example/app/idcom.plimmo.app");
    EXPECT_EQ(apis.InternalAppLink(AppPlatform::Other), "https://plimmo.example/");
}

} // namespace
} // namespace plimmo
