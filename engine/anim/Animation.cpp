/*
 * Holds clips by name and runs one playback at a time, held in `playing_`. Begin replaces that
 * playback and writes its first pose; Update advances it, writes the pose, runs the passed events
 * and drops it at its end. An enable only marks an automatic play as pending, and the calls that
 * can complete its conditions try it again. Writers and events can call back into this component,
 * so a local copy of `playing_` guards each such stretch.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/detail/ClipPlayback.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

Animation::Animation() = default;
Animation::~Animation() = default;

// ---- clips

const std::shared_ptr<const AnimationClip>* Animation::FindClip(std::string_view name) const {
    // The result points into clips_, so it is valid only until a clip is added or removed.
    for (const auto& c : clips_)
        if (c->name() == name) return &c;
    return nullptr;
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    // Stopping by name leaves a pending automatic play in place, which Stop() would cancel before
    // TryAutoPlay below.
    Stop(clip->name());
    auto same =
        std::find_if(clips_.begin(), clips_.end(), [&](const auto& c) { return c->name() == clip->name(); });
    if (same != clips_.end())
        *same = clip;
    else
        clips_.push_back(clip);
    if (defaultClip_.empty()) defaultClip_ = clip->name();
    TryAutoPlay();
}

void Animation::RemoveClip(std::string_view name) {
    Stop(name);
    // The default name stays even when its clip goes: Play() then returns false until a clip of
    // that name is added or another default is set.
    std::erase_if(clips_, [&](const auto& c) { return c->name() == name; });
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    const auto* c = FindClip(name);
    return c ? c->get() : nullptr;
}

float Animation::ClipLength(std::string_view name) const {
    const AnimationClip* c = GetClip(name);
    return c ? c->length() : 0.0f;
}

void Animation::SetDefaultClip(std::string name) {
    // The clip need not exist yet; a pending automatic play waits for it.
    defaultClip_ = std::move(name);
    TryAutoPlay();
}

// ---- playback

bool Animation::Play() {
    const auto* clip = FindClip(defaultClip_);
    if (!clip) return false;
    Begin(*clip);
    return true;
}

bool Animation::Play(std::string_view name) {
    const auto* clip = FindClip(name);
    if (!clip) {
        Log::Warning("animation on \"" + gameObject().name() + "\" has no clip \"" + std::string(name) +
                     "\"");
        return false;
    }
    Begin(*clip);
    return true;
}

void Animation::Begin(const std::shared_ptr<const AnimationClip>& clip) {
    // Any start uses up the pending automatic play, so a later Update cannot restart the default
    // clip over it.
    autoPlayPending_ = false;
    auto playback =
        std::make_shared<detail::ClipPlayback>(clip, gameObject(), AnimatedProperties::Of(world()));
    playing_ = playback;
    // Recorded before Sample(), so Update in this same frame leaves the playhead at 0.
    startedFrame_ = world().time().frameCount();
    playback->Sample();
}

void Animation::Stop() {
    autoPlayPending_ = false;
    playing_.reset();
}

void Animation::Stop(std::string_view name) {
    if (IsPlaying(name)) playing_.reset();
}

bool Animation::isPlaying() const {
    return playing_ != nullptr;
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ && playing_->clip().name() == name;
}

const AnimationClip* Animation::currentClip() const {
    return playing_ ? &playing_->clip() : nullptr;
}

float Animation::time() const {
    return playing_ ? playing_->time() : 0.0f;
}

void Animation::SetTime(float seconds) {
    if (!playing_) return;
    // A property writer run by Sample() may stop the animation; the copy keeps the playback alive
    // until it returns.
    auto playback = playing_;
    playback->Seek(seconds);
    playback->Sample();
}

float Animation::normalizedTime() const {
    const AnimationClip* c = currentClip();
    // The length test avoids dividing by zero; 0.5 seconds into a 2-second clip gives 0.25.
    return c && c->length() > 0 ? time() / c->length() : 0.0f;
}

// ---- lifecycle

void Animation::OnEnable() {
    // Pending rather than decided now: scene code adds the component first and sets it up after, so the
    // flag and the clips may come later than this call.
    autoPlayPending_ = true;
    TryAutoPlay();
}

void Animation::OnDisable() {
    autoPlayPending_ = false;
    playing_.reset();
}

void Animation::TryAutoPlay() {
    // Play() clears the pending flag through Begin, so one enable starts the default clip at most
    // once.
    if (autoPlayPending_ && playAutomatically && isActiveAndEnabled() && FindClip(defaultClip_)) Play();
}

void Animation::Update() {
    if (autoPlayPending_) TryAutoPlay();
    // Also covers a clip started by TryAutoPlay just above.
    if (!playing_ || startedFrame_ == world().time().frameCount()) return;
    // Events and property writers may stop or replace the playback; this copy keeps it alive meanwhile.
    auto playback = playing_;
    const Time& t = world().time();
    std::vector<const AnimationEvent*> passed;
    playback->Advance(useUnscaledTime ? t.unscaledDeltaTime() : t.deltaTime(), passed);
    playback->Sample();
    for (const AnimationEvent* e : passed) {
        // Compares playbacks, not clip names: an event that restarts the same clip makes a new
        // playback, and the old one's remaining events are dropped.
        if (playing_ != playback) return;
        if (e->action) e->action(gameObject());
    }
    // The last event may have started another clip, which must not be dropped here.
    if (playing_ == playback && playback->ended()) playing_.reset();
}

} // namespace engine
