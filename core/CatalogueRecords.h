#pragma once
// The built-in catalogue of slimes, as the shipped catalogue text and the backend send it:
//   CategoryHolder    the whole reply: a status and the categories;
//   PlimmoCategories  one category (a home-screen row) with its slimes;
//   PlimmoInfo        one catalogue slime, which becomes a slime record when it is opened.
// Plain values read and written with engine::json; copied freely.

#include "core/PlimmoJson.h"
#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace plimmo {

struct PlimmoInfo {
    std::string _id;
    std::string cat_identifier; // identifier of its category
    std::string name;           // the shape template name
    std::string identifier;     // "<category identifier>-...": the key of its price, state and statistics
    std::string data;           // carried, not interpreted
    float use_count = 0;
    bool active = false;
    std::string created;
    std::string modified;

    // The slime record it opens as: its ids and shape, `deafult` true, everything else initial
    // (so the shape template's own recipe applies).
    PlimmoJsonOwnResponse ToRecord() const {
        PlimmoJsonOwnResponse record;
        record.ID = identifier;
        record.ShapeName = name;
        record.category = cat_identifier;
        record._id = _id;
        record.deafult = true;
        return record;
    }

    template <class V> void Fields(V& v) {
        v("_id", _id);
        v("cat_identifier", cat_identifier);
        v("name", name);
        v("identifier", identifier);
        v("data", data);
        v("use_count", use_count);
        v("active", active);
        v("created", created);
        v("modified", modified);
    }
};

struct PlimmoCategories {
    std::string _id;
    std::string name;       // display name, localisation key of the row title, stem of its sprite names
    std::string identifier; // "trending" marks the featured row
    float view_order = 0;   // position of the row on the home screen
    bool active = false;
    std::string created;
    std::string modified;
    std::vector<PlimmoInfo> slimes;
    engine::Color color; // the row colour, (0, 0, 0, 0) until the row builder sets it

    template <class V> void Fields(V& v) {
        v("_id", _id);
        v("name", name);
        v("identifier", identifier);
        v("view_order", view_order);
        v("active", active);
        v("created", created);
        v("modified", modified);
        v("slimes", slimes);
        v("color", color);
    }
};

struct CategoryHolder {
    int status = 0;
    std::vector<PlimmoCategories> data;

    template <class V> void Fields(V& v) {
        v("status", status);
        v("data", data);
    }
};

} // namespace plimmo
