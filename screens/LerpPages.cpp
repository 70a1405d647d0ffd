/*
 * Switches between pages by sliding the old one out while the new one comes in. MoveToPage stops a
 * running slide and records the new page at once; Slide then moves the two rects frame by frame
 * and hides the old page at the end.
 */
#include "screens/LerpPages.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace plimmo {

namespace {
constexpr int kAlwaysWithHome = 9;
constexpr int kHomePage = static_cast<int>(LerpPages::Page::Home);

engine::Vector2 Toward(engine::Vector2 from, engine::Vector2 to, float t) {
    return from + (to - from) * engine::math::Clamp01(t);
}
} // namespace

engine::RectTransform* LerpPages::PageRect(int i) const {
    return i >= 0 && i < static_cast<int>(pages.size()) ? pages[i].get() : nullptr;
}

void LerpPages::MoveToPage(int i) {
    if (i == currentPage) return;
    moving.Stop();
    const int from = currentPage;
    // Also hides a page left half way by the slide just stopped, since that page is neither the
    // new one nor the current one.
    HideOthers(i, from);
    currentPage = i;
    if (gameObject().activeInHierarchy())
        moving = StartRoutine(Slide(from, i, from < i));
    else
        HideOthers(i, -1);
}

engine::Routine LerpPages::Slide(int from, int to, bool left) {
    engine::RectTransform* old = PageRect(from);
    engine::RectTransform* next = PageRect(to);
    // Going from page 1 to 4, the old page heads for x = -2000 and the new one starts at +2000.
    const engine::Vector2 away(left ? -kSlideDistance : kSlideDistance, 0);
    if (next) {
        next->gameObject().SetActive(true);
        next->SetAnchoredPosition({-away.x, 0});
    }
    float t = 0;
    while (t < kSlideSeconds) {
        const float f = t / kSlideSeconds;
        // Each step starts from the present position, so the motion is not linear: at 0.375 s, f
        // is 0.5 and half of the remaining distance is covered in that frame.
        if (old) old->SetAnchoredPosition(Toward(old->anchoredPosition(), away, f));
        if (next) next->SetAnchoredPosition(Toward(next->anchoredPosition(), {0, 0}, f));
        // Unscaled time keeps the slide running when the game's time scale is zero.
        t += world().time().unscaledDeltaTime();
        co_await engine::NextFrame{};
    }
    // The loop ends with f still below 1, so the exact end position is set here.
    if (next) next->SetAnchoredPosition({0, 0});
    if (old) {
        old->gameObject().SetActive(false);
        old->SetAnchoredPosition({0, 0});
    }
    HideOthers(currentPage, -1);
}

void LerpPages::HideOthers(int shown, int alsoShown) {
    for (int k = 0; k < static_cast<int>(pages.size()); ++k) {
        if (!pages[k] || k == shown || k == alsoShown) continue;
        if (k == kAlwaysWithHome && shown == kHomePage) continue;
        pages[k]->gameObject().SetActive(false);
    }
}

} // namespace plimmo
