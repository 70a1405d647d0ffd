#pragma once
// Animation: plays clips by name on its object. Made by GameObject::AddComponent, owned by its object;
// its clips are shared values (a clip may be added to many objects). One clip plays at a time: Play
// starts a clip from 0, replacing whatever played. The clip's tracks reach objects below this one by
// child path (see AnimationClip); they are looked up when playback starts.
//
//   auto& anim = panel.AddComponent<engine::Animation>();
//   anim.AddClip(popUpClose);                         // std::shared_ptr<const AnimationClip>
//   anim.Play("PopUpClose");                          // routine: co_await WaitSeconds{anim.ClipLength(...)}
//
// Frame by frame, for a clip played in frame N (from any phase):
//   frame N        Play writes the pose at time 0 at once; the playhead does not move in frame N
//   frame N+k      in Update (order kExecutionOrder, after ordinary components) the playhead moves by the
//                  frame's game time (real time with useUnscaledTime), the pose is written, then the events
//                  passed run; a Once clip whose playhead reached its length stops there, its last pose kept
// A missing clip plays nothing (one log line) and its length reads 0.
// Lifecycle: with playAutomatically, each enable plays the default clip - at once, or as soon as the flag
// and the clip are there (at the latest in the next Update), unless a Play or Stop came first. OnDisable
// stops playback (the pose stays as it was).

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
class ClipPlayback;
}

class Animation : public Component {
public:
    // After the Update of ordinary components, so a pose written by a clip is what the frame shows.
    static constexpr int kExecutionOrder = 1000;

    Animation();
    ~Animation() override;

    // ---- clips
    // Adds the clip under its own name, replacing a clip of that name (which stops if it was playing).
    // The first clip added becomes the default clip unless another was named.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    void AddClip(AnimationClip clip) { AddClip(std::make_shared<const AnimationClip>(std::move(clip))); }
    // Removes it (stopping it when it plays); an unknown name is ignored.
    void RemoveClip(std::string_view name);
    // The clip of that name, or nullptr.
    const AnimationClip* GetClip(std::string_view name) const;
    // Seconds; 0 for a missing clip.
    float ClipLength(std::string_view name) const;
    int clipCount() const { return static_cast<int>(clips_.size()); }
    const std::string& defaultClip() const { return defaultClip_; }
    void SetDefaultClip(std::string name);

    // Play the default clip each time the component becomes enabled and active.
    bool playAutomatically = false;
    // Move the playhead by real time, so the clip runs while the game's time scale is 0.
    bool useUnscaledTime = false;

    // ---- playback
    // Starts the default clip from 0; false (and nothing changes) when there is none.
    bool Play();
    // Starts the clip from 0, also when it is already playing; false (logged, nothing changes) when missing.
    bool Play(std::string_view name);
    void Stop();
    // Stops only when that clip is the one playing.
    void Stop(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // The clip playing, or nullptr.
    const AnimationClip* currentClip() const;
    // Seconds into the playing clip (0 to its length; 0 when nothing plays).
    float time() const;
    // Moves the playhead of the playing clip and writes that pose; no events run.
    void SetTime(float seconds);
    // time() / the clip's length; 0 when nothing plays or the clip has no length.
    float normalizedTime() const;

protected:
    int ExecutionOrder() const override { return kExecutionOrder; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    const std::shared_ptr<const AnimationClip>* FindClip(std::string_view name) const;
    void Begin(const std::shared_ptr<const AnimationClip>& clip);
    // Plays the default clip for an enable that has not led to any playback yet, once playAutomatically
    // is set and the clip exists (scene code sets both after AddComponent has enabled the component).
    void TryAutoPlay();

    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    std::string defaultClip_;
    std::shared_ptr<detail::ClipPlayback> playing_;
    // The frame Play was called in: the playhead first moves in the frame after it.
    int startedFrame_ = -1;
    bool autoPlayPending_ = false;
};

} // namespace engine
