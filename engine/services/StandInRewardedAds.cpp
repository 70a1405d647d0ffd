/*
 * Plays the ad cycle as a small state machine: Load sets Loading, the next Step makes it Loaded,
 * Show builds the overlay, and later Steps count down until EndVideo pays out. Step runs from the
 * World's Input hook, so answers reach the listener there and not inside Load or Show. Two
 * listeners are kept because a Load during a video must wait without taking over the running one's
 * answers.
 */
#include "engine/services/StandInRewardedAds.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

const Color kVideoColor = Color::FromBytes(24, 20, 36, 240);
const Color kInk = Color::FromBytes(255, 255, 255);

GameObject& Stretched(World& world, const std::string& name, GameObject& parent) {
    GameObject& o = world.CreateObject(name, &parent);
    o.AddComponent<RectTransform>().Stretch();
    return o;
}

Text& Label(World& world, const std::string& name, GameObject& parent, const std::string& text, int size,
            Vector2 position) {
    GameObject& o = world.CreateObject(name, &parent);
    auto& rect = o.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0.5f}, {1, 0.5f});
    rect.SetSizeDelta({0, static_cast<float>(size) * 2});
    rect.SetAnchoredPosition(position);
    auto& label = o.AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(kInk);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    return label;
}

} // namespace

std::shared_ptr<StandInRewardedAds> StandInRewardedAds::Install(World& world) {
    auto ads = std::make_shared<StandInRewardedAds>(world);
    // A shared pointer captured by the hook would keep the service alive for as long as the hook
    // exists.
    std::weak_ptr<StandInRewardedAds> weak = ads;
    world.AddFrameHook(FramePhase::Input, [weak](World&) {
        if (auto live = weak.lock()) live->Step();
    });
    world.SetService<RewardedAds>(ads);
    return ads;
}

void StandInRewardedAds::Load(const std::string& unitId, RewardedAdListener listener) {
    (void)unitId;
    if (state_ == State::Showing) {
        // The running video keeps its listener; the new ad starts loading once it ends.
        nextListener_ = std::move(listener);
        hasNext_ = true;
        return;
    }
    // From Loaded this drops the ready ad: IsLoaded turns false again until the next Step.
    listener_ = std::move(listener);
    state_ = State::Loading;
}

bool StandInRewardedAds::Show() {
    if (state_ != State::Loaded) return false;
    state_ = State::Showing;
    shownAt_ = world_.time().realtimeSinceStartupAsDouble();
    BuildOverlay();
    // Puts 5 on the new label at once instead of leaving it empty until the next Step.
    ShowCountdown(kVideoSeconds);
    return true;
}

void StandInRewardedAds::Step() {
    if (state_ == State::Loading) {
        state_ = State::Loaded;
        // Called on a copy, because the callback may call Load, which overwrites listener_ while
        // it runs.
        RewardedAdListener answer = listener_;
        if (answer.loaded) answer.loaded();
        return;
    }
    if (state_ != State::Showing) return;
    const double left = kVideoSeconds - (world_.time().realtimeSinceStartupAsDouble() - shownAt_);
    if (left > 0)
        ShowCountdown(left);
    else
        EndVideo();
}

void StandInRewardedAds::BuildOverlay() {
    GameObject& root = world_.CreateObject(kOverlayName);
    root.AddComponent<RectTransform>();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingOrder(kOverlaySortingOrder);
    root.AddComponent<CanvasScaler>();
    world_.DontDestroyOnLoad(root);

    // A raycast target over the whole screen: nothing under the video can be touched.
    Stretched(world_, "Video", root).AddComponent<Image>().SetColor(kVideoColor);
    Label(world_, "Title", root, "Rewarded video", 90, {0, 300});
    countdown_ = &Label(world_, "Countdown", root, "", 260, {0, -60});
    Label(world_, "Note", root, "The reward comes when the video ends", 54, {0, -380});
    overlay_ = &root;
}

void StandInRewardedAds::ShowCountdown(double secondsLeft) {
    // Rounded up, so 4.2 seconds left shows 5 and the last fraction of a second still shows 1. An
    // unchanged count leaves the label alone.
    const int count = static_cast<int>(std::ceil(secondsLeft));
    if (count == shownCount_) return;
    shownCount_ = count;
    if (countdown_) countdown_->SetText(std::to_string(count));
}

void StandInRewardedAds::EndVideo() {
    if (overlay_) overlay_->Destroy();
    overlay_.Reset();
    countdown_.Reset();
    shownCount_ = 0;
    state_ = State::Idle;
    // State and listener are settled before the callbacks run, so a Load made inside them is not
    // taken for one during a video, and nothing here overwrites it afterwards.
    RewardedAdListener answer = std::exchange(listener_, {});
    // A load queued during the video starts here and gets its loaded answer on the next Step.
    if (hasNext_) {
        hasNext_ = false;
        listener_ = std::exchange(nextListener_, {});
        state_ = State::Loading;
    }
    // The listener may load the next ad from inside these calls.
    if (answer.rewarded) answer.rewarded();
    if (answer.closed) answer.closed();
}

} // namespace engine
