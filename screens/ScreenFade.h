#pragma once
// ScreenFade: the full-screen black fades of the UI root. One fade, frame by frame:
//
//   frames while elapsed <= half     the image goes from clear to black (elapsed in real seconds)
//   0.05 s, real time                black
//   one step                         the action runs (the screen change)
//   0.01 s, real time                black
//   frames while elapsed <= half     back from black to clear
//   the end                          the image off, the buttons unlocked
//   the next frame                   `after` runs, once the cleared screen has been drawn
//
// The end points are fixed, clear and black: a fade never starts from the image's present colour.
// Fades may overlap (one started while another runs, or from another's action): each keeps its own
// level, the image shows the darkest of them, and the image goes off and the buttons unlock only when
// the last one ends, so overlapping fades still end clear. Every wait is real time, so fades end
// whatever the game's time scale.
//
// A plain value owned by the slime session; Run's routine is started on the session's component and
// stops with the UI root's object; a fade stopped half-way still drops its level.

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <map>

namespace engine {
class Image;
class Time;
} // namespace engine

namespace plimmo {

class ScreenFade {
public:
    using Action = std::function<void()>;
    // Called with false when the first fade starts and with true when the last one ends.
    using Lock = std::function<void(bool unlocked)>;

    static constexpr float kBeforeActionSeconds = 0.05f;
    static constexpr float kAfterActionSeconds = 0.01f;

    // The image the fades paint and what locks the buttons; set before the first Run.
    void Bind(engine::Ref<engine::Image> image, Lock lock);
    // One fade, `halfSeconds` each way (start it on the owning component).
    engine::Routine Run(const engine::Time& time, float halfSeconds, Action action, Action after = nullptr);
    bool running() const { return !levels_.empty(); }

private:
    class Level;

    int Begin();
    void Set(int id, float darkness);
    void End(int id);
    void Paint();

    engine::Ref<engine::Image> image_;
    Lock lock_;
    std::map<int, float> levels_; // each running fade's darkness, 0 (clear) to 1 (black)
    int lastId_ = 0;
};

} // namespace plimmo
