#include "core/PlimmoJson.h"

namespace plimmo {

namespace {

// The fields that make the slime itself, as every list-to-list copy carries them. The sprinkle
// pointer is copied, not the sprinkles: both records then share one list.
void CopySlime(const PlimmoJson& from, PlimmoJson& to) {
    to.ID = from.ID;
    to.Type = from.Type;
    to.Name = from.Name;
    to.Glue = from.Glue;
    to.Borax = from.Borax;
    to.Water = from.Water;
    to.PlimmoColor = from.PlimmoColor;
    to.ShapeName = from.ShapeName;
    to.Icon = from.Icon;
    to.Background = from.Background;
    to.Sprinkle = from.Sprinkle;
    to.Image = from.Image;
    to.Locked = from.Locked;
}

} // namespace

PlimmoJsonOwnResponse PlimmoJsonOwnResponse::CopyOf(const PlimmoJsonOwnResponse& p) {
    PlimmoJsonOwnResponse copy;
    CopySlime(p, copy);
    copy._id = p._id;
    copy.uploaded = p.uploaded;
    return copy;
}

PlimmoJson PlimmoJsonOwnResponse::ConvertTo() const {
    PlimmoJson plain;
    CopySlime(*this, plain);
    return plain;
}

PlimmoJsonOwnResponseCommunity
PlimmoJsonOwnResponseCommunity::CopyOf(const PlimmoJsonOwnResponseCommunity& p) {
    PlimmoJsonOwnResponseCommunity copy;
    CopySlime(p, copy);
    copy.username = p.username;
    copy._id = p._id;
    return copy;
}

PlimmoJsonOwnResponse PlimmoJsonOwnResponseCommunity::ConvertToOwn() const {
    PlimmoJsonOwnResponse own;
    CopySlime(*this, own);
    own._id = _id;
    return own;
}

} // namespace plimmo
