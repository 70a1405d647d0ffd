/*
 * Holds what the in-game strip was last opened with: copies of the catalogue or community list,
 * the chosen index and the highlighted ID. Both ways of opening write the same lastId, so it
 * belongs to whichever came last.
 */
#include "screens/InGamePanel.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace plimmo {

engine::Routine InGamePanel::CustomInit() {
    gameObject().SetActive(true);
    co_await engine::WaitEndOfFrame{};
    gameObject().SetActive(false);
}

// Empties both lists but keeps the highlighted ID, which RemoveSlimesFromBottom clears as well.
void InGamePanel::CloseCommunity() {
    lastCommunities.clear();
    lastSlimes.clear();
}

void InGamePanel::OpenFromCommunity(const std::vector<PlimmoJsonOwnResponseCommunity>& communities,
                                    CommunityOpen, int id) {
    lastCommunities = communities;
    lastId = id;
}

void InGamePanel::OpenFromMain(const std::vector<PlimmoInfo>& slimes, CatalogueOpen open, int id) {
    lastSlimes = slimes;
    lastOpenPlimmo = std::move(open);
    lastId = id;
}

void InGamePanel::HighlightMain(const PlimmoJson& info) {
    const bool listed = std::any_of(lastSlimes.begin(), lastSlimes.end(),
                                    [&](const PlimmoInfo& slime) { return slime.identifier == info.ID; });
    // An ID that is not in the catalogue strip leaves the earlier highlight in place.
    if (listed) highlighted = info.ID;
}

void InGamePanel::RemoveSlimesFromBottom() {
    lastCommunities.clear();
    lastSlimes.clear();
    highlighted.clear();
}

} // namespace plimmo
