#pragma once
// What the backend client hands the community screen: a page of slimes, and where paging goes on.
// Implemented by the screen's component; found in the scene. None: one log line.

#include "core/PlimmoJson.h"

#include <vector>

namespace plimmo {

class CommunityPanelCalls {
public:
    virtual ~CommunityPanelCalls() = default;
    // editors: the page is of the editor's picks.
    virtual void DisplayPlimmos(const std::vector<PlimmoJsonOwnResponseCommunity>& slimes, bool editors) = 0;
    // Only ever set to true by the client.
    virtual void SetHasNext(bool hasNext) = 0;
    virtual void SetCurrentPage(int page) = 0;
};

} // namespace plimmo
