/*
 * Draws overlapping black fades on one shared image. Each run of the coroutine holds a Level,
 * which owns one entry in the map of levels, and a change to the map repaints the image from the
 * darkest entry. Bind has to come before Run, since without an image or a lock the fade keeps its
 * timing but paints and locks nothing.
 */
#include "screens/ScreenFade.h"

#include "engine/base/Math.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace plimmo {

// A running fade's level: taken when the fade begins, dropped however the fade ends (finished, or
// stopped with its owner).
class ScreenFade::Level {
public:
    explicit Level(ScreenFade& fade) : fade_(fade), id_(fade.Begin()) {}
    ~Level() { Drop(); }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    void Set(float darkness) { fade_.Set(id_, darkness); }
    // Run drops the level early and the destructor drops it again; the flag keeps the second call
    // from reaching End and unlocking twice.
    void Drop() {
        if (dropped_) return;
        dropped_ = true;
        fade_.End(id_);
    }

private:
    ScreenFade& fade_;
    int id_;
    bool dropped_ = false;
};

void ScreenFade::Bind(engine::Ref<engine::Image> image, Lock lock) {
    image_ = std::move(image);
    lock_ = std::move(lock);
}

engine::Routine ScreenFade::Run(const engine::Time& time, float halfSeconds, Action action, Action after) {
    Level level(*this);
    for (float elapsed = 0; elapsed <= halfSeconds;) {
        elapsed += time.unscaledDeltaTime();
        // The last step may pass 1, which Set clamps: with a half of 0.5 s and frames of 0.2 s the
        // levels are 0.4, 0.8 and 1.2, stored as 1.
        level.Set(elapsed / halfSeconds);
        co_await engine::NextFrame{};
    }
    co_await engine::WaitRealSeconds{kBeforeActionSeconds};
    if (action) action();
    co_await engine::WaitRealSeconds{kAfterActionSeconds};
    for (float elapsed = 0; elapsed <= halfSeconds;) {
        elapsed += time.unscaledDeltaTime();
        level.Set(1 - elapsed / halfSeconds);
        co_await engine::NextFrame{};
    }
    // Dropped here and not at the coroutine's end, so the image is already off in the frame before
    // `after`.
    level.Drop();
    if (!after) co_return;
    // The cleared screen is drawn once before what follows can start a fade of its own.
    co_await engine::NextFrame{};
    after();
}

int ScreenFade::Begin() {
    const bool first = levels_.empty();
    const int id = ++lastId_;
    levels_[id] = 0;
    if (first && lock_) lock_(false);
    Paint();
    return id;
}

void ScreenFade::Set(int id, float darkness) {
    levels_[id] = std::clamp(darkness, 0.0f, 1.0f);
    Paint();
}

void ScreenFade::End(int id) {
    levels_.erase(id);
    Paint();
    if (levels_.empty() && lock_) lock_(true);
}

void ScreenFade::Paint() {
    if (!image_) return;
    float darkest = 0;
    for (const auto& [id, darkness] : levels_)
        darkest = std::max(darkest, darkness);
    image_->SetColor(engine::math::Lerp(engine::Color::Clear(), engine::Color::Black(), darkest));
    image_->SetEnabled(!levels_.empty());
}

} // namespace plimmo
