/*
 * Answers the app's slime requests: a handler reads the fields of the body, asks the storage and
 * wraps the result in a ReplyRecord. A body that cannot be read is refused before the storage is
 * touched. Saving, listing and deleting use the device row of the request, not an owner named in
 * the body, so a device reaches only its own slimes that way. AddSlimeEndpoints ties the handlers
 * to their paths.
 */
#include "engine/crypto/Base64.h"
#include "server/BackendEndpoints.h"
#include "server/BodyReader.h"
#include "server/SlimeRecordWriter.h"
#include "server/SubmittedSlime.h"

namespace plimmo::server {

namespace {

constexpr std::size_t kMaxNameBytes = 128;

ReplyRecord Featured(BackendServices& services, const BackendRequest& request) {
    BodyReader reader(request.body);
    // The value is dropped; the read is there so that a body the reader faults is refused.
    reader.Text("app_version", kMaxNameBytes);
    if (!reader.Ok()) return reader.Refusal();
    return ReplyRecord::Success(JsonArrayOf(services.storage.FeaturedItems()));
}

ReplyRecord AllCategories(BackendServices& services, const BackendRequest& request) {
    BodyReader reader(request.body);
    reader.Text("device_name", kMaxNameBytes);
    if (!reader.Ok()) return reader.Refusal();
    return ReplyRecord::Success(JsonArrayOf(services.storage.Categories()));
}

ReplyRecord OwnSlimes(BackendServices& services, const BackendRequest& request) {
    BodyReader reader(request.body);
    reader.Text("device_name", kMaxNameBytes);
    if (!reader.Ok()) return reader.Refusal();
    std::vector<std::string> records;
    for (const StoredSlime& slime : services.storage.OwnSlimes(request.device.deviceRow))
        records.push_back(OwnSlimeRecord(slime));
    return ReplyRecord::Success(JsonArrayOf(records));
}

ReplyRecord SubmitOwn(BackendServices& services, const BackendRequest& request) {
    std::string fault;
    std::optional<SlimeSubmission> slime = ReadSubmittedSlime(request.body, fault);
    if (!slime) return ReplyRecord::Failure(400, fault);
    // The returned server id is not sent back; the app finds it as "_id" in the records of
    // "slimes/own".
    services.storage.SaveOwnSlime(request.device.deviceRow, *slime, request.nowMs);
    return ReplyRecord::Success();
}

ReplyRecord DeleteOwn(BackendServices& services, const BackendRequest& request) {
    BodyReader reader(request.body);
    // This is the slime's ID on the device, unique only together with the device row, unlike the
    // server's "_id" that Picture reads.
    std::string localId = reader.Text("ID", kMaxSlimeTextBytes);
    if (!reader.Ok()) return reader.Refusal();
    // Deleting what is already gone is done too, so a repeated delete answers the same.
    services.storage.DeleteOwnSlime(request.device.deviceRow, localId);
    return ReplyRecord::Success();
}

// The owner sees the picture of its slime; everybody sees it once the slime is shared. Anyone else is
// told there is none, the same as for a slime that does not exist.
ReplyRecord Picture(BackendServices& services, const BackendRequest& request) {
    BodyReader reader(request.body);
    std::int64_t slimeId = reader.ServerId("_id");
    if (!reader.Ok()) return reader.Refusal();
    std::optional<SlimePicture> picture = services.storage.Picture(slimeId);
    if (!picture || (!picture->isCommunity && picture->ownerDevice != request.device.deviceRow))
        return ReplyRecord::Failure(404, "no such picture");
    return ReplyRecord::Success(JsonQuoted(engine::crypto::Base64Encode(picture->bytes)));
}

} // namespace

void AddSlimeEndpoints(EndpointTable& table, BackendServices& services) {
    auto add = [&](const char* path, ServiceHandler handler) {
        table.Add(path, ServiceEndpoint(services, handler));
    };
    add("slimes/featured", Featured);
    add("slimes/all", AllCategories);
    add("slimes/own", OwnSlimes);
    add("slimes/submit_own", SubmitOwn);
    add("slimes/delete_own", DeleteOwn);
    // Despite its path, this also serves the shared slimes of other devices.
    add("slimes/image_own", Picture);
}

} // namespace plimmo::server
