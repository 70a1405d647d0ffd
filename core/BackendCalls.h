#pragma once
// The backend calls the app root forwards (its wrappers): each builds a request, hands it to the
// request runner and returns at once; the reply reaches the root's handlers. The backend client
// implements it as a component on the root's object; without one, each wrapper writes one log line
// and sends nothing.

#include "core/PlimmoJson.h"
#include "core/StatsRecords.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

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
    // Shares the slime to the community (true) or withdraws it (false), by its server id.
    virtual void MakeCommunitySlimes(const PlimmoJsonOwnResponse& slime, bool isCommunity) = 0;
    virtual void LikeOrDislike(const PlimmoJsonOwnResponse& slime, bool like) = 0;
    // editors not 0: the editor's picks; else the top slimes. Pages count from 0.
    virtual void GetCommunitySlimes(int page, int editors) = 0;
    virtual void ChangeUsername(const std::string& name) = 0;
    virtual void SocialLogin(const std::string& fbID, const std::string& accessToken) = 0;
    // The backend's name of a Facebook friend, for the chat friend row `user` (skipped once it is gone).
    virtual void GetFBUserName(const std::string& fbID, engine::GameObject* user) = 0;
    // The link to share, for the share button `button` (none or a plain one: the share sheet).
    virtual void ShareByMessage(engine::GameObject* button) = 0;
    // Sends the usage statistics at once, past the runner and its gate; `answered` gets whether the
    // backend took them (status 200), false after any failure. Not called once the client is gone.
    virtual void PostState(const StatsHolder& stats, std::function<void(bool accepted)> answered) = 0;
};

} // namespace plimmo
