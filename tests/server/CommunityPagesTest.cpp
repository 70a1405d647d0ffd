// Community pages: six slimes each, the most liked first and the newest among equals, continued by
// the key each page hands out, with the asker's own likes marked.

#include "tests/server/RunningBackend.h"
#include "tests/server/StoreTest.h"
#include "tests/server/TestRecords.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace plimmo::server::test {
namespace {

using engine::json::Value;

// What the test knows of a slime it shared, kept apart from the server's replies so that the
// expected order can be worked out independently.
struct Shared {
    std::string id;
    int likes;
    std::int64_t createdMs;
};

class CommunityPages : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself before it uses the backend.
        if (IsSkipped()) return;
        // A slime gets at most three likes, from likers 0 to 2, so the fourth liker has liked
        // nothing when a test begins.
        for (int i = 0; i < 4; ++i) {
            likers.push_back(backend.Device("liker-" + std::to_string(i)));
            ASSERT_EQ(likers.back().Register().Status(), 200);
        }
        for (int a = 0; a < 3; ++a) {
            authors.push_back(backend.Device("author-" + std::to_string(a)));
            ASSERT_EQ(authors.back().Register().Status(), 200);
            authors.back().Call("user/update", {{"username", "Author" + std::to_string(a)}});
        }
        // 17 slimes less the two private ones leave 15 shared, enough for two full pages and a
        // part of a third.
        for (int k = 0; k < 17; ++k)
            AddSlime(k);
    }

    // Slime k by author k % 3, liked by (k % 4) likers; slimes 5 and 11 stay private.
    void AddSlime(int k) {
        BackendClient& author = authors[k % 3];
        std::string localId = "slime-" + std::to_string(k);
        // A second between slimes gives each its own creation time, so slimes with equal likes
        // have a definite order.
        backend.AdvanceMs(1000);
        ASSERT_EQ(author.Call("slimes/submit_own", TestSlime(localId)).Status(), 200);
        std::string id = IdOf(author, localId);
        if (k == 5 || k == 11) {
            privateIds.push_back(id);
            return;
        }
        ASSERT_EQ(author.Call("slimes/update_is_community", {{"_id", id}, {"is_community", 1}}).Status(),
                  200);
        // Liker j likes the slime when j < k % 4: slime 7 is liked by likers 0, 1 and 2, slime 8
        // by none. Liker 0 has therefore liked every shared slime that has a like.
        for (int j = 0; j < k % 4; ++j)
            ASSERT_EQ(likers[j].Call("slimes/likeDislikeSlime", {{"_id", id}, {"type", "like"}}).Status(),
                      200);
        shared.push_back({id, k % 4, backend.NowMs()});
    }

    // Finds the server's "_id" for the app's own "ID" in the author's list, or gives an empty
    // string when the list lacks it.
    static std::string IdOf(BackendClient& author, const std::string& localId) {
        for (const Value& own : author.Call("slimes/own", Value::object()).Data())
            if (own["ID"] == localId) return own["_id"];
        return {};
    }

    // Works out the order from the test's own records. By slime number it is 15, 7, 3 with three
    // likes, 14, 10, 6, 2 with two, 13, 9, 1 with one, and 16, 12, 8, 4, 0 with none.
    std::vector<std::string> ExpectedOrder() const {
        std::vector<Shared> order = shared;
        std::sort(order.begin(), order.end(), [](const Shared& a, const Shared& b) {
            if (a.likes != b.likes) return a.likes > b.likes;
            return a.createdMs > b.createdMs;
        });
        std::vector<std::string> ids;
        for (const Shared& s : order)
            ids.push_back(s.id);
        return ids;
    }

    // Every page from the first, following next_page while has_next says so.
    std::vector<Value> AllPages(BackendClient& asker, int editorsPick = 0) {
        std::vector<Value> pages;
        std::int64_t page = 0;
        // The bound ends the loop if the server keeps saying that more follows; 15 slimes need
        // only three rounds.
        for (int guard = 0; guard < 20; ++guard) {
            BackendReply reply =
                asker.Call("slimes/getCommunitySlimes", {{"page", page}, {"editors_pick", editorsPick}});
            EXPECT_EQ(reply.Status(), 200);
            pages.push_back(reply.Data());
            if (reply.Data()["has_next"] != "true") break;
            page = reply.Data()["next_page"];
        }
        return pages;
    }

    static std::vector<std::string> IdsOf(const std::vector<Value>& pages) {
        std::vector<std::string> ids;
        for (const Value& page : pages)
            for (const Value& slime : page["slimes"])
                ids.push_back(slime["_id"]);
        return ids;
    }

    // Declared before the clients, so it is destroyed after them and outlives their connections.
    // Each test gets a fresh one.
    RunningBackend backend{{.store = GetParam()}};
    std::vector<BackendClient> likers;
    std::vector<BackendClient> authors;
    std::vector<Shared> shared;
    std::vector<std::string> privateIds;
};

TEST_P(CommunityPages, PagesOfSixGoByLikesThenNewestWithoutGapsOrRepeats) {
    std::vector<Value> pages = AllPages(likers[0]);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0]["slimes"].size(), 6u);
    EXPECT_EQ(pages[1]["slimes"].size(), 6u);
    EXPECT_EQ(pages[2]["slimes"].size(), 3u);
    EXPECT_EQ(pages[0]["has_next"], "true");
    EXPECT_EQ(pages[2]["has_next"], "false");
    std::vector<std::string> ids = IdsOf(pages);
    // Comparing the whole list catches a gap, a repeat and a wrong order at once, also across page
    // borders.
    EXPECT_EQ(ids, ExpectedOrder());
    for (const std::string& id : privateIds)
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 0);
}

TEST_P(CommunityPages, EachAskerSeesItsOwnLikes) {
    std::set<std::string> likedByFirst;
    // One like is enough to count, since the first like on a slime comes from liker 0.
    for (const Shared& s : shared)
        if (s.likes >= 1) likedByFirst.insert(s.id);
    for (const Value& page : AllPages(likers[0]))
        for (const Value& slime : page["slimes"])
            EXPECT_EQ(slime["is_liked_by_me"], likedByFirst.count(slime["_id"]) ? 1 : 0) << slime["_id"];
    for (const Value& page : AllPages(authors[0]))
        for (const Value& slime : page["slimes"])
            EXPECT_EQ(slime["is_liked_by_me"], 0);
}

TEST_P(CommunityPages, LikesCountOncePerUserAndCanBeTakenBack) {
    const Shared& top = shared.back(); // slime 16: no likes yet
    ASSERT_EQ(top.likes, 0);
    // Sent twice on purpose: the second like from the same user must leave the count at 1. The
    // dislikes below are doubled for the same reason, so that the count stops at 0.
    for (int i = 0; i < 2; ++i)
        likers[3].Call("slimes/likeDislikeSlime", {{"_id", top.id}, {"type", "like"}});
    Value first = likers[3].Call("slimes/getCommunitySlimes", {{"page", 0}}).Data()["slimes"][0];
    EXPECT_NE(first["_id"], top.id) << "one like does not beat three";
    // Searches all pages, because the slime changes place as its likes change. The pair is the
    // like count and the asker's own mark; -1, -1 means that the slime was not found.
    auto likesOf = [&](const std::string& id) {
        for (const Value& page : AllPages(likers[3]))
            for (const Value& slime : page["slimes"])
                if (slime["_id"] == id)
                    return std::make_pair(slime["likesCount"].get<int>(), slime["is_liked_by_me"].get<int>());
        return std::make_pair(-1, -1);
    };
    EXPECT_EQ(likesOf(top.id), std::make_pair(1, 1));
    for (int i = 0; i < 2; ++i)
        likers[3].Call("slimes/likeDislikeSlime", {{"_id", top.id}, {"type", "dislike"}});
    EXPECT_EQ(likesOf(top.id), std::make_pair(0, 0));
    // A private slime is answered as if it did not exist, even to someone who has its id.
    EXPECT_EQ(likers[0].Call("slimes/likeDislikeSlime", {{"_id", privateIds[0]}, {"type", "like"}}).Status(),
              404);
}

TEST_P(CommunityPages, AuthorsShowByNameAndUserIdNeverByDevice) {
    BackendReply reply = likers[0].Call("slimes/getCommunitySlimes", {{"page", 0}});
    Value slimes = reply.Data()["slimes"];
    for (const Value& slime : slimes) {
        std::string user = slime["user_id"];
        std::string name = slime["username"];
        // The name has the form "Author0#" followed by the user id. Without a '#', find gives
        // npos, npos + 1 wraps to 0, and the whole name is compared, which fails.
        EXPECT_EQ(name.substr(name.find('#') + 1), user);
        EXPECT_EQ(name.rfind("Author", 0), 0u) << name;
    }
    for (const BackendClient& author : authors)
        EXPECT_EQ(reply.record->dump().find(author.DeviceId()), std::string::npos);
}

TEST_P(CommunityPages, AWithdrawnSlimeLeavesThePages) {
    // The first entry is slime 0, made by author 0 % 3 = 0; author 1, who tries to share it again
    // below, does not own it.
    const Shared& withdrawn = shared.front();
    BackendClient& author = authors[0]; // slime 0
    ASSERT_EQ(
        author.Call("slimes/update_is_community", {{"_id", withdrawn.id}, {"is_community", 0}}).Status(),
        200);
    std::vector<std::string> ids = IdsOf(AllPages(likers[0]));
    EXPECT_EQ(std::count(ids.begin(), ids.end(), withdrawn.id), 0);
    EXPECT_EQ(ids.size(), shared.size() - 1);
    // Only the owner may share or withdraw.
    EXPECT_EQ(
        authors[1].Call("slimes/update_is_community", {{"_id", withdrawn.id}, {"is_community", 1}}).Status(),
        404);
}

TEST_P(CommunityPages, EditorsPicksArePagedTheSameWay) {
    std::vector<std::int64_t> picks;
    std::vector<std::string> expected;
    std::vector<std::string> order = ExpectedOrder();
    // Takes positions 0, 2 and so on to 14, which are slimes 15, 3, 10, 2, 9, 16, 8 and 0: one
    // page of six and one of two.
    for (std::size_t i = 0; i < order.size(); i += 2) { // 8 of the 15, spread over the order
        // The "_id" is a decimal number in text form, while the curated list holds integers.
        picks.push_back(std::stoll(order[i]));
        expected.push_back(order[i]);
    }
    picks.push_back(std::stoll(privateIds[0])); // a pick that is not shared does not show
    backend.Store().ReplaceCurated({.editorsPicks = picks});
    std::vector<Value> pages = AllPages(likers[0], 1);
    EXPECT_EQ(pages.size(), 2u);
    EXPECT_EQ(IdsOf(pages), expected);
}

TEST_P(CommunityPages, APageAfterADeletedSlimeIsEmpty) {
    Value first = likers[0].Call("slimes/getCommunitySlimes", {{"page", 0}}).Data();
    std::string last = first["slimes"][5]["_id"];
    std::int64_t next = first["next_page"];
    // The key of the next page is the id of the last slime shown, not a page number, so deleting
    // that slime takes away the place to continue from.
    EXPECT_EQ(std::to_string(next), last);
    // The page does not tell which client owns the slime, so each author's list is searched. The
    // match is on "_id", but the deletion takes the app's own "ID".
    for (BackendClient& author : authors)
        for (const Value& own : author.Call("slimes/own", Value::object()).Data())
            if (own["_id"] == last) author.Call("slimes/delete_own", {{"ID", own["ID"]}});
    Value after = likers[0].Call("slimes/getCommunitySlimes", {{"page", next}}).Data();
    EXPECT_TRUE(after["slimes"].empty());
    EXPECT_EQ(after["has_next"], "false");
}

PLIMMO_ON_EVERY_STORE(CommunityPages);

} // namespace
} // namespace plimmo::server::test
