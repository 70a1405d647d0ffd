/*
 * Turns stored slimes into JSON text by cutting the closing brace off the stored content and
 * appending the server's keys. The own record and the community record share OwnKeys and WithKeys,
 * and JsonArrayOf joins finished records without checking them.
 */
#include "server/SlimeRecordWriter.h"

#include "server/ReplyRecord.h"

#include <cstdio>
#include <ctime>

namespace plimmo::server {

namespace {

// The stored object with the given keys added at its end ("," + keys, without braces).
std::string WithKeys(const std::string& content, const std::string& keys) {
    // `{"a":1}` becomes `{"a":1` and gets a comma before the keys; `{}` and empty content both
    // become `{`, where a comma would break the JSON.
    std::string record = content.size() >= 2 ? content.substr(0, content.size() - 1) : "{";
    if (record.size() > 1) record += ',';
    record += keys;
    record += '}';
    return record;
}

std::string OwnKeys(const StoredSlime& slime) {
    return "\"_id\":\"" + std::to_string(slime.slimeId) +
           "\",\"uploaded\":" + (slime.isCommunity ? "true" : "false");
}

} // namespace

std::string CommunityUserName(const UserInfo& user) {
    return user.name + "#" + std::to_string(user.userId);
}

std::string IsoUtcTime(std::int64_t unixMs) {
    // Rounds down for times before 1970 too, so the milliseconds stay within 0 to 999: -1 gives
    // second -1 and 999 ms, where plain division would give second 0 and -1 ms.
    std::int64_t seconds = unixMs >= 0 ? unixMs / 1000 : (unixMs - 999) / 1000;
    auto millis = static_cast<int>(unixMs - seconds * 1000);
    std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return text;
}

std::string OwnSlimeRecord(const StoredSlime& slime) {
    return WithKeys(slime.content, OwnKeys(slime));
}

std::string CommunitySlimeRecord(const StoredSlime& slime) {
    std::string keys = OwnKeys(slime);
    keys += ",\"created\":\"" + IsoUtcTime(slime.createdMs) + "\"";
    keys += ",\"user_id\":\"" + std::to_string(slime.author.userId) + "\"";
    // The name is free text, so it needs escaping; the numbers and the time do not.
    keys += ",\"username\":" + JsonQuoted(CommunityUserName(slime.author));
    keys += ",\"is_community\":" + std::string(slime.isCommunity ? "1" : "0");
    keys += ",\"likesCount\":" + std::to_string(slime.likes);
    keys += ",\"is_liked_by_me\":" + std::string(slime.likedByAsker ? "1" : "0");
    return WithKeys(slime.content, keys);
}

std::string JsonArrayOf(const std::vector<std::string>& records) {
    std::string array = "[";
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i > 0) array += ',';
        array += records[i];
    }
    array += ']';
    return array;
}

} // namespace plimmo::server
