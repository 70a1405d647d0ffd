#pragma once
// InGamePanel: the screen laid over the slime being played with. A main screen (UICommenPanel) on its
// object, owned by it; the UI root force-opens it when a slime opens and force-closes it when the
// slime closes. For now it keeps the strip a catalogue or community open hands it (the cards of the
// strip come later) and counts what the UI root asks of it.

#include "core/CatalogueRecords.h"
#include "core/PlimmoJson.h"
#include "core/UICommenPanel.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace plimmo {

class InGamePanel : public UICommenPanel {
public:
    using CatalogueOpen =
        std::function<void(const PlimmoJsonOwnResponse&, const std::vector<PlimmoInfo>&, int)>;
    using CommunityOpen = std::function<void(const PlimmoJsonOwnResponseCommunity&,
                                             const std::vector<PlimmoJsonOwnResponseCommunity>&, int)>;

    int lastId = 0;
    std::vector<PlimmoInfo> lastSlimes;
    CatalogueOpen lastOpenPlimmo;
    std::vector<PlimmoJsonOwnResponseCommunity> lastCommunities;
    std::string highlighted; // ID of the highlighted strip card, "" when none
    bool clicksEnabled = true;

    // Set-up: shown, then hidden at the end of the frame. Await it from the caller's routine.
    engine::Routine CustomInit();
    void EnableClicks() { clicksEnabled = true; }
    void BlockClicks() { clicksEnabled = false; }
    void CloseCommunity();
    void OpenFromCommunity(const std::vector<PlimmoJsonOwnResponseCommunity>& communities, CommunityOpen open,
                           int id);
    void OpenFromMain(const std::vector<PlimmoInfo>& slimes, CatalogueOpen open, int id);
    void ReInitButtons() {}
    void DeHighlightButtons() { highlighted.clear(); }
    void HighlightMain(const PlimmoJson& info);
    void RemoveSlimesFromBottom();
    void ShowPopUp() {}
};

} // namespace plimmo
