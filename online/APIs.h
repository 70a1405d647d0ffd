#pragma once
// APIs: the client of the app's backend. One builder per endpoint, each answering a ready, unsent
// engine::HttpRequest (POST to the base address plus the endpoint's path, the two common headers,
// the body enciphered as the protocol says); the request runner (BackendClient) sends them. Also the
// cipher of bodies and replies, the store link of the app and the connectivity answer.
//
// A plain value made from the settings and the device (APIs::Read), owned by whoever sends: nothing
// here is global, and nothing changes after it is made, so any number of requests may be built at
// once. Builders never fail for lack of network; failures show only when a request is sent.
//
// Keys: the header key (setting "backendHeaderKey", shared with the backend) enciphers the "deviceid"
// header and the registration body; the per-device key (VelkoraAES::GenerateKey of the device id,
// made anew at each use, never kept) every other body and every reply. With the cipher switch off
// (setting "backendEncrypted"), headers, bodies and replies travel as plain JSON text. No key, body
// or header value is ever written to the log.
//
// Only https, or plain http to a loopback host, is accepted as the base address (IsAllowedBaseUrl):
// anything else would send the device's id and bodies in clear over a network.

#include "core/PlimmoJson.h"
#include "core/StatsRecords.h"
#include "engine/http/HttpRequest.h"
#include "online/BackendBodies.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Settings;
class Store;
struct Device;
} // namespace engine

namespace plimmo {

enum class AppPlatform { Android, IPhone, Other };

struct APIsSettings {
    std::string _url; // ends in "plimmoBackend/v1/"
    std::string headerKey;
    bool encrypted = true;
    double timeoutSeconds = 40;
    std::string deviceId;
    std::string deviceName;
    std::string facebookId;
    std::string appVersion;
    std::string appIdentifier;
    std::string appStoreLink; // ends in "/app/id"
    std::string webPage;
};

class APIs {
public:
    // The endpoint paths, appended to the base address with nothing between.
    static constexpr std::string_view kInitPath = "devices/init/";

    explicit APIs(APIsSettings settings) : s_(std::move(settings)) {}
    // From the settings "backendBaseUrl", "backendHeaderKey", "backendEncrypted",
    // "backendTimeoutSeconds", "appVersion", "appIdentifier", "appStoreLink", "appWebPage", the
    // device's id and name, and the stored "fbid" (store may be null).
    static APIs Read(const engine::Settings& settings, const engine::Device& device,
                     const engine::Store* store);

    const std::string& url() const { return s_._url; }
    bool encrypted() const { return s_.encrypted; }
    double timeoutSeconds() const { return s_.timeoutSeconds; }
    const std::string& appVersion() const { return s_.appVersion; }
    // True for "https://..." and for "http://" to 127.x.x.x, localhost or [::1].
    static bool IsAllowedBaseUrl(std::string_view url);

    // ---- builders called by the app
    engine::HttpRequest InitDevice() const;
    engine::HttpRequest GetLocalPush() const;
    engine::HttpRequest GetFeaturedItems() const;
    engine::HttpRequest GetDevicePlimmos() const;
    engine::HttpRequest PostCustomPlimmo(const PlimmoJson& slime) const;
    engine::HttpRequest DeleteCustomPlimmo(const std::string& id) const;
    // Asks for the picture of the slime with server id newID; id has no effect.
    engine::HttpRequest GetSpecificImage(const std::string& id, const std::string& newID) const;
    engine::HttpRequest UpdatePlimmoCommunity(const PlimmoJsonOwnResponse& slime, bool isCommunity) const;
    engine::HttpRequest LikePlimmo(const std::string& id, bool like) const;
    engine::HttpRequest GetCommunityslimes(int page, int editors) const;
    engine::HttpRequest UpdateUsername(const std::string& name) const;
    engine::HttpRequest SocialLogin(const APISocialLogin& data) const;
    engine::HttpRequest GetFBUserID(const FBUserID& data) const;
    engine::HttpRequest GetDailyReward() const;
    engine::HttpRequest SharedLink() const;
    // The caller stores "OpenedRating" = 1 when it builds one (BackendClient::RateTheApp).
    engine::HttpRequest PostRating(int stars, const std::string& msg, const std::string& appVersion) const;
    // Both stamp the app version into every entry of `stats` (in place) and send the entries' array.
    engine::HttpRequest PostState(StatsHolder& stats) const;
    engine::HttpRequest PostFeaturedState(StatsHolder& stats) const;

    // ---- builders of the protocol that nothing calls
    engine::HttpRequest RegisterDeviceAPI(const std::string& pushID) const;
    engine::HttpRequest GetCategoriezedSlime() const;
    engine::HttpRequest PushInvite(const InvitSend& data) const;
    engine::HttpRequest PushReply(const InviteReply& data) const;
    engine::HttpRequest SetStatus(const OnlineOffline& data) const;
    engine::HttpRequest GetOnlineFriends(const std::string& json) const;

    // ---- cipher and headers
    // Under the header key, Base64 out; empty for empty text.
    std::string EncryptHeader(std::string_view text) const;
    // Under the per-device key when enciphering, else the text unchanged.
    std::string Encrypt(std::string_view text) const;
    // The reply text: deciphered under the per-device key when enciphering (padding left in place),
    // else unchanged; none for an empty reply or one that is not Base64.
    std::optional<std::string> Decrypt(std::string_view text) const;
    // Sets "User-Agent" and "deviceid"; answers the same request.
    engine::HttpRequest& CommonHeader(engine::HttpRequest& request) const;

    // ---- small operations
    // Always true (no probe); the own list asks it before an upload.
    static bool CheckConnectivity() { return true; }
    // The address the connectivity probe reads: the backend itself.
    const std::string& ProbeAddress() const { return s_._url; }
    // The store page of this app on that platform; the web page on any other.
    std::string InternalAppLink(AppPlatform platform) const;

private:
    engine::HttpRequest Post(std::string_view path, std::string_view json) const;
    engine::HttpRequest PostUnderHeaderKey(std::string_view path, std::string_view json) const;
    engine::HttpRequest WithBody(std::string_view path, const std::string& body) const;
    engine::HttpRequest PostStats(std::string_view path, StatsHolder& stats) const;
    std::string DeviceKey() const;

    APIsSettings s_;
};

} // namespace plimmo
