/*
 * Turns the settings and device data held in s_ into ready POST requests. A builder writes its
 * JSON body and hands it to Post, which enciphers it under the per-device key, or, for the
 * registration, to PostUnderHeaderKey; both end in WithBody, which joins address and path, sets
 * the timeout and adds the headers. Decrypt is the way back, reading replies under the same
 * per-device key. Read does not check the base address: IsAllowedBaseUrl has to be asked before
 * anything is sent, as BackendClient::Awake does.
 */
#include "online/APIs.h"

#include "core/VelkoraAES.h"
#include "engine/base/Settings.h"
#include "engine/json/Json.h"
#include "engine/services/Device.h"
#include "engine/store/Store.h"
#include "online/OnlineStoreKeys.h"

#include <initializer_list>
#include <utility>

namespace plimmo {

namespace {

// A body of text values, in the order given, made by the JSON writer (so any text is escaped).
std::string TextBody(std::initializer_list<std::pair<const char*, std::string>> fields) {
    engine::json::Value body = engine::json::Value::object();
    for (const auto& [key, value] : fields)
        body[key] = value;
    // No indentation; the replace handler puts U+FFFD for bytes that are not valid UTF-8, where
    // the strict one would throw.
    return body.dump(-1, ' ', false, engine::json::Value::error_handler_t::replace);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr clamps to the text's length, so a text shorter than the prefix compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

// The host of "scheme://host[:port]/...", brackets kept for IPv6.
std::string_view HostOf(std::string_view url) {
    std::size_t start = url.find("://");
    if (start == std::string_view::npos) return {};
    std::string_view rest = url.substr(start + 3);
    // The path, query and fragment go first, so a colon in them is not taken for the port's.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // An IPv6 host has colons of its own, so it ends at the bracket: "[::1]:8080" gives "[::1]".
    // With no closing bracket, npos + 1 is 0 and the host is empty.
    if (StartsWith(rest, "[")) return rest.substr(0, rest.find(']') + 1);
    return rest.substr(0, rest.find(':'));
}

// 127.0.0.0/8 written as four decimal parts.
bool IsLoopbackIPv4(std::string_view host) {
    // The prefix alone is not enough: a name such as "127.example" passes it and is refused at its
    // first letter below.
    if (!StartsWith(host, "127.")) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return false;
    }
    return dots == 3;
}

} // namespace

APIs APIs::Read(const engine::Settings& settings, const engine::Device& device, const engine::Store* store) {
    // Missing settings fall back to enciphering on, 40 seconds and version "1.0". The values are
    // copied here, so a setting changed later has no effect until Read is called again.
    return APIs({
        ._url = settings.GetString("backendBaseUrl"),
        .headerKey = settings.GetString("backendHeaderKey"),
        .encrypted = settings.GetBool("backendEncrypted", true),
        .timeoutSeconds = settings.GetFloat("backendTimeoutSeconds", 40),
        .deviceId = device.uniqueIdentifier,
        .deviceName = device.name,
        .facebookId = store ? store->GetString(OnlineStoreKeys::FacebookId) : "",
        .appVersion = settings.GetString("appVersion", "1.0"),
        .appIdentifier = settings.GetString("appIdentifier"),
        .appStoreLink = settings.GetString("appStoreLink"),
        .webPage = settings.GetString("appWebPage"),
    });
}

bool APIs::IsAllowedBaseUrl(std::string_view url) {
    if (StartsWith(url, "https://")) return !HostOf(url).empty();
    if (!StartsWith(url, "http://")) return false;
    std::string_view host = HostOf(url);
    return host == "localhost" || host == "[::1]" || IsLoopbackIPv4(host);
}

// ---- builders

engine::HttpRequest APIs::InitDevice() const {
    APIInit body{.device_name = s_.deviceName, .link = "", .facebook_id = s_.facebookId};
    // Uses kInitPath because BackendClient::PassesGate compares the request's address with that
    // constant: with another path here, an unregistered device's registration would be dropped.
    return PostUnderHeaderKey(kInitPath, engine::json::ToJson(body));
}

engine::HttpRequest APIs::GetLocalPush() const {
    return Post("devices/notifications/", TextBody({{"device_name", s_.deviceName}}));
}

engine::HttpRequest APIs::GetFeaturedItems() const {
    return Post("slimes/featured", TextBody({{"app_version", s_.appVersion}}));
}

engine::HttpRequest APIs::GetDevicePlimmos() const {
    return Post("slimes/own", TextBody({{"device_name", s_.deviceName}}));
}

engine::HttpRequest APIs::PostCustomPlimmo(const PlimmoJson& slime) const {
    return Post("slimes/submit_own", engine::json::ToJson(slime));
}

engine::HttpRequest APIs::DeleteCustomPlimmo(const std::string& id) const {
    // The key is "ID", while the picture and like requests send "_id", the server's id. The two
    // are different fields of a slime and cannot be swapped.
    return Post("slimes/delete_own", TextBody({{"ID", id}}));
}

engine::HttpRequest APIs::GetSpecificImage(const std::string& /*id*/, const std::string& newID) const {
    return Post("slimes/image_own", TextBody({{"_id", newID}}));
}

engine::HttpRequest APIs::UpdatePlimmoCommunity(const PlimmoJsonOwnResponse& slime, bool isCommunity) const {
    // The flag travels as the number 1 or 0, and editors_pick goes out as 0 whichever way the
    // slime is changed.
    CommunityUpdate body{._id = slime._id, .is_community = isCommunity ? 1 : 0, .editors_pick = 0};
    return Post("slimes/update_is_community", engine::json::ToJson(body));
}

engine::HttpRequest APIs::LikePlimmo(const std::string& id, bool like) const {
    return Post("slimes/likeDislikeSlime", TextBody({{"_id", id}, {"type", like ? "like" : "dislike"}}));
}

engine::HttpRequest APIs::GetCommunityslimes(int page, int editors) const {
    return Post("slimes/getCommunitySlimes",
                engine::json::ToJson(APIPage{.page = page, .editors_pick = editors}));
}

engine::HttpRequest APIs::UpdateUsername(const std::string& name) const {
    return Post("user/update", engine::json::ToJson(APIUpdateUser{.username = name}));
}

engine::HttpRequest APIs::SocialLogin(const APISocialLogin& data) const {
    return Post("user/socialLogin", engine::json::ToJson(data));
}

engine::HttpRequest APIs::GetFBUserID(const FBUserID& data) const {
    return Post("getUserinfoByFacebookId", engine::json::ToJson(data));
}

engine::HttpRequest APIs::GetDailyReward() const {
    // The body has no fields; the device is named only in the "deviceid" header.
    return Post("user/getDailyReward", "{}");
}

engine::HttpRequest APIs::SharedLink() const {
    return Post("share/link/", TextBody({{"device_name", s_.deviceName}}));
}

engine::HttpRequest APIs::PostRating(int stars, const std::string& msg, const std::string& appVersion) const {
    return Post("feed/submit",
                engine::json::ToJson(Rating{.rating = stars, .msg = msg, .rating_group = appVersion}));
}

engine::HttpRequest APIs::PostState(StatsHolder& stats) const {
    return PostStats("stats", stats);
}

engine::HttpRequest APIs::PostFeaturedState(StatsHolder& stats) const {
    return PostStats("stats/featured", stats);
}

// Stamps the version before writing, so the caller's own records are changed; pass a copy where
// that matters. Only the "holder" array is sent, without the object around it.
engine::HttpRequest APIs::PostStats(std::string_view path, StatsHolder& stats) const {
    for (CategoryStats& entry : stats.holder)
        entry.app_version = s_.appVersion;
    engine::json::Value entries = engine::json::ToJsonValue(stats)["holder"];
    if (stats.holder.empty()) {
        // The backend expects at least one entry; this one counts nothing.
        entries = engine::json::Value::array();
        // The list of pairs becomes one object, so the body is an array of one entry.
        entries.push_back({{"identifier", "fruitsslime-WaterMelon"}, {"used_count", "0"}});
    }
    return Post(path, entries.dump(-1, ' ', false, engine::json::Value::error_handler_t::replace));
}

engine::HttpRequest APIs::RegisterDeviceAPI(const std::string& pushID) const {
    return Post("devices/register_push", TextBody({{"push_id", pushID}}));
}

engine::HttpRequest APIs::GetCategoriezedSlime() const {
    return Post("slimes/all", TextBody({{"device_name", s_.deviceName}}));
}

engine::HttpRequest APIs::PushInvite(const InvitSend& data) const {
    return Post("devices/invite_user", engine::json::ToJson(data));
}

engine::HttpRequest APIs::PushReply(const InviteReply& data) const {
    return Post("devices/invite_reply", engine::json::ToJson(data));
}

engine::HttpRequest APIs::SetStatus(const OnlineOffline& data) const {
    return Post("devices/invite_reply", engine::json::ToJson(data));
}

engine::HttpRequest APIs::GetOnlineFriends(const std::string& json) const {
    // The text is sent as given, so the caller must supply finished JSON.
    return Post("devices/online", json);
}

// ---- cipher and headers

std::string APIs::DeviceKey() const {
    return VelkoraAES::GenerateKey(s_.deviceId);
}

std::string APIs::EncryptHeader(std::string_view text) const {
    // The builders have no error result: when the cipher gives no value, the text becomes empty.
    return VelkoraAES::AesEncrypt(text, s_.headerKey).value_or("");
}

std::string APIs::Encrypt(std::string_view text) const {
    if (!s_.encrypted) return std::string(text);
    return VelkoraAES::AesEncrypt(text, DeviceKey()).value_or("");
}

std::optional<std::string> APIs::Decrypt(std::string_view text) const {
    // Comes before the switch is looked at, so an empty reply gives none in plain mode too;
    // BackendClient takes none as no usable answer.
    if (text.empty()) return std::nullopt;
    if (!s_.encrypted) return std::string(text);
    return VelkoraAES::AesDecrypt(text, DeviceKey());
}

// The id goes under the shared header key because the per-device key is made from that same id:
// whoever reads the request needs the id before the body's key can be made.
engine::HttpRequest& APIs::CommonHeader(engine::HttpRequest& request) const {
    const std::string header = engine::json::ToJson(APIsHeader{.device_id = s_.deviceId});
    request.SetRequestHeader("User-Agent", "Android");
    request.SetRequestHeader("deviceid", s_.encrypted ? EncryptHeader(header) : header);
    return request;
}

engine::HttpRequest APIs::Post(std::string_view path, std::string_view json) const {
    return WithBody(path, Encrypt(json));
}

engine::HttpRequest APIs::PostUnderHeaderKey(std::string_view path, std::string_view json) const {
    return WithBody(path, s_.encrypted ? EncryptHeader(json) : std::string(json));
}

engine::HttpRequest APIs::WithBody(std::string_view path, const std::string& body) const {
    // Nothing is put between the two parts, so the base address must end in a slash: "v1/" and
    // "slimes/own" give "v1/slimes/own".
    engine::HttpRequest request = engine::HttpRequest::Post(s_._url + std::string(path), body);
    request.timeoutSeconds = s_.timeoutSeconds;
    // CommonHeader answers a reference to the local request; returning by value copies it out
    // before the local ends.
    return CommonHeader(request);
}

// ---- small operations

std::string APIs::InternalAppLink(AppPlatform platform) const {
    switch (platform) {
    case AppPlatform::Android:
        return "market://details?id=" + s_.appIdentifier;
    case AppPlatform::IPhone:
        // The link ends in "/app/id", so the identifier follows it directly.
        return s_.appStoreLink + s_.appIdentifier;
    case AppPlatform::Other:
        break;
    }
    return s_.webPage;
}

} // namespace plimmo
