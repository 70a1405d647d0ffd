#pragma once
// StandInRewardedAds: the rewarded-ad network of a desktop build. It has no network behind it: an ad
// loads at the next frame, and showing it covers the screen with a "video" of our own - a dark
// full-screen overlay with a countdown of kVideoSeconds of real time that nothing can skip - and pays
// the reward when the countdown ends. The overlay takes every pointer while it is up.
//
// Made by Install, which registers it as the World's RewardedAds service and hooks its per-frame step
// into the Input phase; the World owns it and drops the hook's work once the service is gone. The
// overlay is a root object of the World, kept across scene loads, destroyed when the video ends.

#include "engine/scene/Ref.h"
#include "engine/services/RewardedAds.h"

#include <memory>
#include <string>

namespace engine {

class GameObject;
class Text;
class World;

class StandInRewardedAds : public RewardedAds {
public:
    // Real seconds a video runs.
    static constexpr float kVideoSeconds = 5.0f;
    static constexpr int kOverlaySortingOrder = 30000;
    static constexpr const char* kOverlayName = "RewardedAdVideo";

    static std::shared_ptr<StandInRewardedAds> Install(World& world);

    void Load(const std::string& unitId, RewardedAdListener listener) override;
    bool IsLoaded() const override { return state_ == State::Loaded; }
    bool Show() override;

    bool showing() const { return state_ == State::Showing; }
    // Whole seconds the running video still shows on its countdown; 0 when none runs.
    int secondsShown() const { return shownCount_; }

    explicit StandInRewardedAds(World& world) : world_(world) {}

private:
    enum class State { Idle, Loading, Loaded, Showing };

    void Step();
    void BuildOverlay();
    void ShowCountdown(double secondsLeft);
    void EndVideo();

    World& world_;
    State state_ = State::Idle;
    RewardedAdListener listener_;
    // Asked for while a video ran.
    RewardedAdListener nextListener_;
    bool hasNext_ = false;
    double shownAt_ = 0;
    int shownCount_ = 0;
    Ref<GameObject> overlay_;
    Ref<Text> countdown_;
};

} // namespace engine
