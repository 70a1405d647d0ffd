#pragma once
// The request bodies of the app's backend that are whole records (the other bodies are small text
// objects the builders of APIs write themselves). Plain values written with engine::json, keys in
// declaration order:
//   APIsHeader      the "deviceid" header
//   APIInit         the registration
//   APIPage         a community page
//   APIUpdateUser, APISocialLogin, FBUserID   the user's name and the Facebook link
//   CommunityUpdate sharing a slime to the community, or withdrawing it
//   Rating          the rating and its comment
//   InvitSend, InviteReply, OnlineOffline     bodies of builders nothing calls

#include <string>

namespace plimmo {

struct APIsHeader {
    std::string device_id;

    template <class V> void Fields(V& v) { v("device_id", device_id); }
};

struct APIInit {
    std::string device_name;
    std::string link;        // always empty
    std::string facebook_id; // the stored "fbid", empty when absent

    template <class V> void Fields(V& v) {
        v("device_name", device_name);
        v("link", link);
        v("facebook_id", facebook_id);
    }
};

struct APIPage {
    int page = 0;         // 0-based
    int editors_pick = 0; // 1: the editor's picks, 0: the top slimes

    template <class V> void Fields(V& v) {
        v("page", page);
        v("editors_pick", editors_pick);
    }
};

struct APIUpdateUser {
    std::string username;

    template <class V> void Fields(V& v) { v("username", username); }
};

struct APISocialLogin {
    std::string facebook_id;
    std::string facebook_access_token;

    template <class V> void Fields(V& v) {
        v("facebook_id", facebook_id);
        v("facebook_access_token", facebook_access_token);
    }
};

struct FBUserID {
    std::string facebook_id;

    template <class V> void Fields(V& v) { v("facebook_id", facebook_id); }
};

struct CommunityUpdate {
    std::string _id;      // the slime's server id
    int is_community = 0; // 1: share, 0: withdraw
    int editors_pick = 0; // always 0

    template <class V> void Fields(V& v) {
        v("_id", _id);
        v("is_community", is_community);
        v("editors_pick", editors_pick);
    }
};

struct Rating {
    int rating = 1;
    std::string msg;
    std::string rating_group; // the app version

    template <class V> void Fields(V& v) {
        v("rating", rating);
        v("msg", msg);
        v("rating_group", rating_group);
    }
};

struct InvitSend {
    std::string facebook_id;
    std::string invitation;

    template <class V> void Fields(V& v) {
        v("facebook_id", facebook_id);
        v("invitation", invitation);
    }
};

struct InviteReply {
    std::string facebook_id;
    bool accept = false;

    template <class V> void Fields(V& v) {
        v("facebook_id", facebook_id);
        v("accept", accept);
    }
};

struct OnlineOffline {
    std::string facebook_id;
    bool online = false;

    template <class V> void Fields(V& v) {
        v("facebook_id", facebook_id);
        v("online", online);
    }
};

} // namespace plimmo
