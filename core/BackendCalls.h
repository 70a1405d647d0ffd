#pragma once
// The backend calls the app root forwards (its wrappers): each builds a request, hands it to the
// request runner and returns at once; the reply reaches the root's handlers. The backend client
// implements it as a component on the root's object; without one, each wrapper writes one log line
// and sends nothing.

#include "core/PlimmoJson.h"

#include <string>
#include <vector>

namespace plimmo {

class BackendCalls {
public:
    virtual ~BackendCalls() = default;
    // Asks for the own-slime list (once per run, and again after each upload).
    virtual void CheckProfile() = 0;
    virtual void SaveNewPlimmo(const PlimmoJson& slime) = 0;
    virtual void DeletePlimmo(const std::string& id) = 0;
    // Sends the slimes the own-list merge found missing on the backend, one at a time.
    virtual void PostUnsavedPlimmos(const std::vector<PlimmoJsonOwnResponse>& slimes) = 0;
    virtual void RateTheApp(int stars, const std::string& comment) = 0;
    virtual void CheckDailyReward() = 0;
    virtual void PostFeaturedApp() = 0;
};

} // namespace plimmo
