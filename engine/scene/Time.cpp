/*
 * Turns one measured duration per frame into a game step and a real step, and adds each to its own
 * running total.
 */
#include "engine/scene/Time.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::SetTimeScale(float scale) {
    // Written as a negation so that NaN, which fails every comparison, is caught too.
    if (!(scale >= 0)) {
        Log::Warning("time scale must be 0 or more; using 0");
        scale = 0;
    }
    timeScale_ = scale;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0)) {
        Log::Warning("maximum delta time must be above 0; keeping the current cap");
        return;
    }
    maximumDeltaTime_ = seconds;
}

void Time::SetFixedFrameTime(float seconds) {
    fixedFrameTime_ = seconds > 0 ? seconds : 0;
}

void Time::BeginFrame(float realSeconds) {
    // A clock that went backwards or a NaN must not run time in reverse.
    float raw = fixedFrameTime_ > 0 ? fixedFrameTime_ : (std::isfinite(realSeconds) ? realSeconds : 0.0f);
    raw = std::max(raw, 0.0f);
    unscaledDeltaTime_ = raw;
    // The cap comes before the scale: raw 1 s, cap 0.25 and scale 2 give a 0.5 s game step.
    deltaTime_ = std::min(raw, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;
    realtime_ += raw;
    ++frameCount_;
}

} // namespace engine
