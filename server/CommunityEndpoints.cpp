#include "server/BackendEndpoints.h"
#include "server/BodyReader.h"
#include "server/SlimeRecordWriter.h"

#include <limits>

namespace plimmo::server {

namespace {

constexpr int kPageSize = 6;
constexpr std::int64_t kLargestId = std::numeric_limits<std::int64_t>::max();

// The community reply's payload, itself a reply record: its "status" and "error", then the slimes,
// "has_next" as text, and "next_page".
std::string CommunityData(const std::vector<StoredSlime>& slimes, bool hasNext, std::int64_t nextPage) {
    std::vector<std::string> records;
    for (const StoredSlime& slime : slimes)
        records.push_back(CommunitySlimeRecord(slime));
    std::string data = ReplyRecord::Success().ToJson();
    data.pop_back();
    data += ",\"slimes\":" + JsonArrayOf(records) + ",\"has_next\":\"" + (hasNext ? "true" : "false") +
            "\",\"next_page\":" + std::to_string(nextPage) + "}";
    return data;
}

ReplyRecord UpdateCommunity(BackendServices& services, const BackendRequest& request) {
    BodyReader reader(request.body);
    std::int64_t slimeId = reader.ServerId("_id");
    bool share = reader.Integer("is_community", 0, 1, 0) == 1;
    // Editor's picks are the operator's; the app's value is read only to check it.
    reader.Integer("editors_pick", 0, 1, 0);
    if (!reader.Ok()) return reader.Refusal();
    if (!services.storage.SetCommunity(slimeId, request.device.deviceRow, share))
        return ReplyRecord::Failure(404, "no such slime of this device");
    std::optional<StoredSlime> slime = services.storage.Slime(slimeId, request.device.userId);
    if (!slime) return ReplyRecord::Failure(404, "no such slime of this device");
    return ReplyRecord::Success(CommunityData({*slime}, false, 0));
}

ReplyRecord Like(BackendServices& services, const BackendRequest& request) {
    BodyReader reader(request.body);
    std::int64_t slimeId = reader.ServerId("_id");
    std::string type = reader.Text("type", 16);
    if (!reader.Ok()) return reader.Refusal();
    if (type != "like" && type != "dislike")
        return ReplyRecord::Failure(400, "\"type\" is neither like nor dislike");
    if (!services.storage.SetLike(slimeId, request.device.userId, type == "like"))
        return ReplyRecord::Failure(404, "no such community slime");
    return ReplyRecord::Success();
}

// "page" 0 is the first page; any other value is a "next_page" handed out before, the id of the slime
// that ended that page, so each page is a seek in the order rather than a count of skipped rows.
ReplyRecord CommunityPageOf(BackendServices& services, const BackendRequest& request) {
    BodyReader reader(request.body);
    std::int64_t after = reader.Integer("page", 0, kLargestId, 0);
    bool picks = reader.Integer("editors_pick", 0, 1, 0) == 1;
    if (!reader.Ok()) return reader.Refusal();
    CommunityPage page = services.storage.CommunitySlimes({.editorsPicks = picks,
                                                           .afterSlimeId = after,
                                                           .askingUser = request.device.userId,
                                                           .size = kPageSize});
    std::int64_t next = page.hasNext ? page.slimes.back().slimeId : 0;
    return ReplyRecord::Success(CommunityData(page.slimes, page.hasNext, next));
}

} // namespace

void AddCommunityEndpoints(EndpointTable& table, BackendServices& services) {
    table.Add("slimes/update_is_community", ServiceEndpoint(services, UpdateCommunity));
    table.Add("slimes/likeDislikeSlime", ServiceEndpoint(services, Like));
    table.Add("slimes/getCommunitySlimes", ServiceEndpoint(services, CommunityPageOf));
}

} // namespace plimmo::server
