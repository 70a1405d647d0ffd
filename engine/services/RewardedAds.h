#pragma once
// A rewarded-video ad network: it loads one ad at a time for an ad unit and shows it when asked; a
// person who watches it to the end earns the reward.
//
// A World service behind this interface, owned by the World. Every answer (loaded, failed to load,
// rewarded, closed) comes on the main thread from the frame loop, never inside the call that asked for
// it, so the caller's step always ends first. On a desktop StandInRewardedAds plays a counted-down
// full-screen "video" of our own; tests use RecordingRewardedAds.
//
// An ad moves through: Load -> loaded (or failedToLoad) -> Show -> rewarded (only when watched to the
// end) -> closed. A new Load drops the previous ad and its listener; a shown ad is used up.

#include <functional>
#include <string>

namespace engine {

struct RewardedAdListener {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    // Watched to the end; comes before `closed`.
    std::function<void()> rewarded;
    // The ad left the screen, watched or not.
    std::function<void()> closed;
};

class RewardedAds {
public:
    virtual ~RewardedAds() = default;
    // Starts loading an ad of that unit; the answer goes to `listener`.
    virtual void Load(const std::string& unitId, RewardedAdListener listener) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded ad. False, and nothing happens, when none is loaded.
    virtual bool Show() = 0;
};

} // namespace engine
