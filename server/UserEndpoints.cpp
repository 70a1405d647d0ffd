/*
 * Answers the requests about users: renaming, signing in, finding a user by account, the daily
 * coins and the share link. A handler that takes fields reads them through BodyReader and returns
 * its refusal before the store is touched. Whose data is changed comes from request.device, never
 * from the body. AddUserEndpoints ties each handler to its path.
 */
#include "server/BackendEndpoints.h"
#include "server/BodyReader.h"
#include "server/SlimeRecordWriter.h"

namespace plimmo::server {

namespace {

constexpr std::size_t kMaxUserNameCharacters = 32;
constexpr std::size_t kMaxAccountIdBytes = 64;
constexpr std::size_t kMaxTokenBytes = 4096;
constexpr std::size_t kMaxDeviceNameBytes = 128;
constexpr std::int64_t kDayMs = 86'400'000;

// UTF-8 bytes of the form 10xxxxxx continue a character. Leaving them out counts characters: "é"
// is C3 A9, two bytes but one character.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A name others will read: 1 to 32 characters, no control characters, and no "#", which separates
// the name from the user id in what the app keeps and shows.
bool IsAcceptableName(std::string_view name) {
    std::size_t characters = 0;
    for (char c : name) {
        // Where char is signed, bytes from 0x80 up are negative; compared without the cast they
        // would fall below 0x20 and every non-ASCII name would be refused.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '#') return false;
        if (!IsContinuationByte(c)) ++characters;
    }
    return characters >= 1 && characters <= kMaxUserNameCharacters;
}

ReplyRecord UserReply(const UserInfo& user) {
    engine::json::Value data = {
        {"user", {{"_id", std::to_string(user.userId)}, {"username", CommunityUserName(user)}}}};
    return ReplyRecord::Success(JsonText(data));
}

ReplyRecord Rename(BackendServices& services, const BackendRequest& request) {
    BodyReader reader(request.body);
    // A UTF-8 character takes at most four bytes, so a limit of 128 leaves room for 32 of the
    // widest. The exact count is left to IsAcceptableName.
    std::string name = reader.Text("username", 4 * kMaxUserNameCharacters);
    if (!reader.Ok()) return reader.Refusal();
    if (!IsAcceptableName(name))
        return ReplyRecord::Failure(400,
                                    "a name has 1 to 32 characters, without \"#\" or control characters");
    return UserReply(services.storage.RenameUser(request.device.userId, name));
}

// The proof must come before SignIn, which links the account to the device. The reply uses the
// user SignIn returns, since that may be another one than request.device.userId.
ReplyRecord SocialLogin(BackendServices& services, const BackendRequest& request) {
    BodyReader reader(request.body);
    std::string account = reader.Text("facebook_id", kMaxAccountIdBytes);
    std::string token = reader.Text("facebook_access_token", kMaxTokenBytes);
    if (!reader.Ok()) return reader.Refusal();
    // An empty account is turned down first, without asking for a proof.
    if (account.empty() || !services.signIn.Proves(account, token))
        return ReplyRecord::Failure(401, "the sign-in was not confirmed");
    return UserReply(services.storage.SignIn(request.device.deviceRow, account));
}

ReplyRecord UserByAccount(BackendServices& services, const BackendRequest& request) {
    BodyReader reader(request.body);
    std::string account = reader.Text("facebook_id", kMaxAccountIdBytes);
    if (!reader.Ok()) return reader.Refusal();
    // An empty account counts as unknown and gets the 404 without a look-up.
    std::optional<UserInfo> user =
        account.empty() ? std::nullopt : services.storage.UserByFacebookId(account);
    if (!user) return ReplyRecord::Failure(404, "no such user");
    return UserReply(*user);
}

// The first ask of a day (UTC) claims the day's coins; every later ask that day is told it cannot.
ReplyRecord DailyReward(BackendServices& services, const BackendRequest& request) {
    // Rounds down to the day on both sides of 1970, where plain division rounds towards zero.
    // 86,399,999 gives day 0 and 86,400,000 day 1; -1 becomes -86,400,000 / 86,400,000, day -1,
    // instead of sharing day 0.
    std::int64_t day = request.nowMs >= 0 ? request.nowMs / kDayMs : (request.nowMs - kDayMs + 1) / kDayMs;
    // Asking and claiming are one store operation, so of two requests at the same moment only one
    // is granted the coins.
    bool claimed = services.storage.ClaimDay(request.device.userId, day);
    engine::json::Value data = {
        {"reward", {{"canClaim", claimed}, {"freeCoins", claimed ? services.values.dailyCoins : 0}}}};
    return ReplyRecord::Success(JsonText(data));
}

ReplyRecord SharedLink(BackendServices& services, const BackendRequest& request) {
    BodyReader reader(request.body);
    // The value is not used; reading it lets the test below refuse a body whose field the reader
    // does not accept.
    reader.Text("device_name", kMaxDeviceNameBytes);
    if (!reader.Ok()) return reader.Refusal();
    engine::json::Value data = {
        {"link", services.values.shareLinkPrefix + std::to_string(request.device.userId)}};
    return ReplyRecord::Success(JsonText(data));
}

} // namespace

void AddUserEndpoints(EndpointTable& table, BackendServices& services) {
    table.Add("user/update", ServiceEndpoint(services, Rename));
    table.Add("user/socialLogin", ServiceEndpoint(services, SocialLogin));
    table.Add("getUserinfoByFacebookId", ServiceEndpoint(services, UserByAccount));
    table.Add("user/getDailyReward", ServiceEndpoint(services, DailyReward));
    table.Add("share/link/", ServiceEndpoint(services, SharedLink));
}

} // namespace plimmo::server
