#pragma once
// The slime record in its three forms, and its sprinkles:
//   PlimmoJson                      a slime as created, stored, sent and shown;
//   PlimmoJsonOwnResponse           a slime of the player's own or saved list (adds the backend id);
//   PlimmoJsonOwnResponseCommunity  a slime of a community page (adds the author and the likes);
//   Sprinkles / SingleSprinkle      the up to three sprinkle kinds of a slime.
//
// Plain values: make them, copy them, read and write them with engine::json (keys are the field
// names, the base record's first). The sprinkle record is held by std::shared_ptr, so every copy of a
// slime record shares one Sprinkles: changing the list through one copy changes it for all.
//
// The implicit copy is a full member-wise copy. The copies the app makes when it moves a slime from
// one list to another copy fewer fields and are spelt out: CopyOf, ConvertTo and ConvertToOwn.

#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace plimmo {

// One sprinkle kind chosen in the creation wizard.
struct SingleSprinkle {
    std::string Type;            // sprinkle template name
    bool MultiColors = false;    // pieces in mixed colours
    engine::Color SprinkleColor; // colour of every piece when MultiColors is false

    template <class V> void Fields(V& v) {
        v("Type", Type);
        v("MultiColors", MultiColors);
        v("SprinkleColor", SprinkleColor);
    }
};

struct Sprinkles {
    std::vector<SingleSprinkle> PerSprinkle; // at most three, empty slots left out

    template <class V> void Fields(V& v) { v("PerSprinkle", PerSprinkle); }
};

struct PlimmoJson {
    bool deafult = false;       // a built-in catalogue slime opened as a record
    std::string category;       // catalogue category identifier of a catalogue slime
    std::string ID;             // local id (catalogue identifier, or counter-shape-glue-date)
    std::string Type = "Shape"; // "Shape" or "FullScreen"
    std::string Name;           // the name the player gave it
    float Glue = 0;             // recipe values, 0 to 100
    float Borax = 0;
    float Water = 0;
    engine::Color PlimmoColor = engine::Color::White();
    std::string ShapeName;               // shape template that builds it
    std::string Icon;                    // preview picture relative to the data folder ("/Prev_3.jpg")
    std::string Background;              // background texture of a shape slime
    std::shared_ptr<Sprinkles> Sprinkle; // shared by every copy; null when it has none
    std::string Image;                   // Base64 JPEG of the preview picture
    bool Locked = false;                 // always written false
    bool featured = false;               // opened from the featured row

    template <class V> void Fields(V& v) {
        v("deafult", deafult);
        v("category", category);
        v("ID", ID);
        v("Type", Type);
        v("Name", Name);
        v("Glue", Glue);
        v("Borax", Borax);
        v("Water", Water);
        v("PlimmoColor", PlimmoColor);
        v("ShapeName", ShapeName);
        v("Icon", Icon);
        v("Background", Background);
        v("Sprinkle", Sprinkle);
        v("Image", Image);
        v("Locked", Locked);
        v("featured", featured);
    }
};

struct PlimmoJsonOwnResponse : PlimmoJson {
    std::string _id;       // the backend's id once the slime exists there
    bool uploaded = false; // shared to the community

    // A new own record with the slime's fields, `_id` and `uploaded`; `deafult`, `category` and
    // `featured` keep their initial values.
    static PlimmoJsonOwnResponse CopyOf(const PlimmoJsonOwnResponse& p);
    // A new plain record with the slime's fields; `deafult`, `category` and `featured` initial.
    PlimmoJson ConvertTo() const;

    template <class V> void Fields(V& v) {
        PlimmoJson::Fields(v);
        v("_id", _id);
        v("uploaded", uploaded);
    }
};

struct PlimmoJsonOwnResponseCommunity : PlimmoJsonOwnResponse {
    std::string created;  // creation time as the backend sent it
    std::string user_id;  // backend id of the author
    std::string username; // "<chosen name>#<author's device id>"
    int is_community = 0; // 1 when shared to the community
    int likesCount = 0;
    int is_liked_by_me = 0;                      // 1 when this device liked it
    std::shared_ptr<engine::Sprite> plimmoImage; // card picture cached in memory; never in JSON

    // A new community record with the slime's fields, `username` and `_id`; the rest initial.
    static PlimmoJsonOwnResponseCommunity CopyOf(const PlimmoJsonOwnResponseCommunity& p);
    // A new own record with the slime's fields and `_id`: the author, the likes and `uploaded` are dropped.
    PlimmoJsonOwnResponse ConvertToOwn() const;

    template <class V> void Fields(V& v) {
        PlimmoJsonOwnResponse::Fields(v);
        v("created", created);
        v("user_id", user_id);
        v("username", username);
        v("is_community", is_community);
        v("likesCount", likesCount);
        v("is_liked_by_me", is_liked_by_me);
    }
};

} // namespace plimmo
