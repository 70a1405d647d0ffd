#pragma once
// The frame time of one World: game time (scaled, capped) and real time, advanced once per frame.
// Owned by its World (World::time()); made with the defaults below and advanced only by World::RunFrame.
// Components read it through world().time(); tests set the time scale, the cap or a fixed frame time.
//
//   raw          = fixedFrameTime() > 0 ? fixedFrameTime() : the real seconds the loop measured
//   deltaTime    = min(raw, maximumDeltaTime()) * timeScale()     (game seconds of this frame)
//   time        += deltaTime                                      (game seconds since start-up)
//   unscaledDeltaTime = raw; realtimeSinceStartup += raw          (real time runs regardless)

namespace engine {

class Time {
public:
    // Game seconds of the current frame: scaled by the time scale and capped.
    float deltaTime() const { return deltaTime_; }
    // Real seconds of the current frame, neither scaled nor capped.
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Game seconds since start-up (the sum of every deltaTime).
    float time() const { return static_cast<float>(time_); }
    double timeAsDouble() const { return time_; }
    // Real seconds since start-up (the sum of every unscaledDeltaTime).
    float realtimeSinceStartup() const { return static_cast<float>(realtime_); }
    double realtimeSinceStartupAsDouble() const { return realtime_; }
    // Frames begun so far; the first RunFrame makes it 1.
    int frameCount() const { return frameCount_; }

    // 1 is normal speed, 0 stops game time (routines on real time still run). Negative reads as 0.
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale);
    // The longest game step of one frame, in seconds; typically 1/3 s so a stall does not jump the game.
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float seconds);
    // When above 0, every frame lasts exactly this many seconds whatever the loop measured (headless runs).
    float fixedFrameTime() const { return fixedFrameTime_; }
    void SetFixedFrameTime(float seconds);

    // Begins a frame that the loop measured as realSeconds long. Called by World::RunFrame only.
    void BeginFrame(float realSeconds);

    static constexpr float kTargetFrameRate = 60.0f;

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double realtime_ = 0;
    int frameCount_ = 0;
    float timeScale_ = 1;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    float fixedFrameTime_ = 0;
};

} // namespace engine
