#pragma once
// Test double of the rewarded-ad network: keeps every request and answers only when the test says so
// (FinishLoading, FailLoading, WatchToEnd, CloseEarly), as the network would, some frames later.

#include "engine/services/RewardedAds.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

class RecordingRewardedAds : public RewardedAds {
public:
    void Load(const std::string& unitId, RewardedAdListener listener) override {
        loads.push_back(unitId);
        listener_ = std::move(listener);
        loaded_ = false;
    }
    bool IsLoaded() const override { return loaded_; }
    bool Show() override {
        if (!loaded_) return false;
        loaded_ = false;
        showing_ = true;
        ++shows;
        return true;
    }

    // The ad asked for last is ready; false when none was asked for.
    bool FinishLoading() {
        if (loads.empty() || loaded_ || showing_) return false;
        loaded_ = true;
        if (listener_.loaded) listener_.loaded();
        return true;
    }
    bool FailLoading(const std::string& message) {
        if (loads.empty() || loaded_ || showing_) return false;
        // The listener may load again from inside the call: keep ours until it returns.
        RewardedAdListener answer = listener_;
        if (answer.failedToLoad) answer.failedToLoad(message);
        return true;
    }
    // The shown ad was watched to the end: rewarded, then closed. False when none is shown.
    bool WatchToEnd() { return Finish(true, false); }
    // The same, as a network that reports the close before the reward.
    bool WatchToEndClosingFirst() { return Finish(true, true); }
    // The shown ad was closed before its end: closed only.
    bool CloseEarly() { return Finish(false, false); }

    bool showing() const { return showing_; }

    std::vector<std::string> loads; // the unit of every Load, in order
    int shows = 0;

private:
    bool Finish(bool watched, bool closeFirst) {
        if (!showing_) return false;
        showing_ = false;
        RewardedAdListener answer = listener_;
        if (closeFirst && answer.closed) answer.closed();
        if (watched && answer.rewarded) answer.rewarded();
        if (!closeFirst && answer.closed) answer.closed();
        return true;
    }

    RewardedAdListener listener_;
    bool loaded_ = false;
    bool showing_ = false;
};

} // namespace engine
