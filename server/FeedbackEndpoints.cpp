/*
 * Takes in ratings and usage statistics and hands them to storage. A rating is one object stored
 * as one record; statistics arrive as an array whose entries are all converted before any is
 * stored, so one bad entry refuses the request and leaves the totals alone. Storage adds the
 * counts to those it holds, so sending the same array twice counts it twice.
 */
#include "server/BackendEndpoints.h"
#include "server/BodyReader.h"

#include <charconv>

namespace plimmo::server {

namespace {

constexpr std::size_t kMaxMessageBytes = 2000;
constexpr std::size_t kMaxGroupBytes = 64;
constexpr std::size_t kMaxStatsEntries = 1000;
constexpr std::size_t kMaxIdentifierBytes = 256;
// With at most 1000 entries a request, no total can grow by more than 1,000,000,000,000 at once,
// far inside 64 bits.
constexpr std::int64_t kMaxCount = 1'000'000'000;

ReplyRecord Rating(BackendServices& services, const BackendRequest& request) {
    BodyReader reader(request.body);
    RatingEntry rating;
    rating.rating = static_cast<int>(reader.Integer("rating", 0, 5, 1));
    rating.message = reader.Text("msg", kMaxMessageBytes);
    rating.group = reader.Text("rating_group", kMaxGroupBytes);
    if (!reader.Ok()) return reader.Refusal();
    services.storage.AddRating(request.device.deviceRow, rating, request.nowMs);
    return ReplyRecord::Success();
}

// A count as the app writes it: a whole number, or (in its fixed default entry) the same as text.
std::optional<std::int64_t> CountOf(const engine::json::Value& entry, const char* key) {
    auto it = entry.find(key);
    // A missing or null count is zero, not a fault.
    if (it == entry.end() || it->is_null()) return 0;
    // Starts out of range, so a value that is neither integer nor text, such as 2.5 or true, falls
    // to the range check below.
    std::int64_t count = -1;
    if (it->is_number_integer()) {
        // Compared while still unsigned: 18446744073709551615 is refused here instead of first
        // turning into -1.
        if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(kMaxCount))
            return std::nullopt;
        count = it->get<std::int64_t>();
    } else if (it->is_string()) {
        const std::string& text = it->get_ref<const std::string&>();
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
        // The whole text must be the number: "12" gives 12, while "12x", " 12" and the empty text
        // are refused. "-3" parses and is refused by the range check.
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    }
    if (count < 0 || count > kMaxCount) return std::nullopt;
    return count;
}

std::optional<StatsEntry> StatsEntryOf(const engine::json::Value& entry) {
    if (!entry.is_object()) return std::nullopt;
    BodyReader reader(entry);
    StatsEntry stats;
    stats.identifier = reader.Text("identifier", kMaxIdentifierBytes);
    stats.appVersion = reader.Text("app_version", kMaxGroupBytes);
    std::optional<std::int64_t> used = CountOf(entry, "used_count");
    std::optional<std::int64_t> spent = CountOf(entry, "time_spent");
    if (!reader.Ok() || !used || !spent) return std::nullopt;
    stats.usedCount = *used;
    stats.timeSpent = *spent;
    return stats;
}

// The holder is a template argument, so each instance is a plain function with the same parameters
// as Rating and fits ServiceEndpoint. The body is taken to be an array, which the registration
// below asks for.
template <StatsHolderKind holder>
ReplyRecord Stats(BackendServices& services, const BackendRequest& request) {
    if (request.body.size() > kMaxStatsEntries)
        return ReplyRecord::Failure(400, "too many statistics entries");
    std::vector<StatsEntry> entries;
    for (const engine::json::Value& entry : request.body) {
        std::optional<StatsEntry> stats = StatsEntryOf(entry);
        if (!stats) return ReplyRecord::Failure(400, "a statistics entry is not the record");
        entries.push_back(std::move(*stats));
    }
    services.storage.AddStats(holder, entries);
    return ReplyRecord::Success();
}

} // namespace

void AddFeedbackEndpoints(EndpointTable& table, BackendServices& services) {
    table.Add("feed/submit", ServiceEndpoint(services, Rating));
    table.Add("stats", ServiceEndpoint(services, Stats<StatsHolderKind::Usage>, BodyShape::Array));
    table.Add("stats/featured",
              ServiceEndpoint(services, Stats<StatsHolderKind::Featured>, BodyShape::Array));
}

} // namespace plimmo::server
