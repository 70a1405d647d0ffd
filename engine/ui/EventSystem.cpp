/*
 * Each Process call drops the pointers lifted last time, releases those whose touch has vanished,
 * then runs every current touch through ProcessTouch, which raycasts once and hands the result to
 * Press, Move or Release. These share one PointerEventData per finger, kept in pointers_, so Press
 * must set the press and drag targets before Move and Release read them. Raycasts go through the
 * UiSystem's canvases and events go out through ExecuteEvents. The selection is held apart from
 * the pointers, one for the whole system, and a press can clear it.
 */
#include "engine/ui/EventSystem.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/detail/UiTraversal.h"

#include <algorithm>

namespace engine {

namespace {
// Two clicks on the same object within this many seconds count as a double click.
constexpr float kMultiClickSeconds = 0.3f;

// All four edges count as inside, so a point on the border shared by two rects is in both.
bool Inside(const Rect& r, Vector2 p) {
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}
} // namespace

EventSystem::EventSystem(World& world) : world_(world) {}

EventSystem& EventSystem::Of(World& world) {
    if (EventSystem* events = world.Service<EventSystem>()) return *events;
    // Called for its side effect: the EventSystem is made along with the UiSystem, so the second
    // lookup is dereferenced without a test.
    UiSystem::Of(world);
    return *world.Service<EventSystem>();
}

float EventSystem::dragThreshold() const {
    // With a scale of 1.5 on a 320 dpi screen this is 10 * 1.5 * 320 / 160 = 30 pixels.
    return kDragThresholdAt160Dpi * thresholdScale_ * UiSystem::Of(world_).screenDpi() / 160.0f;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    struct Hit {
        RaycastResult result;
        // Place in the drawing order. Canvases with equal sortingOrder still differ here, so their
        // hits can be ranked.
        int canvasIndex;
    };
    std::vector<Hit> hits;
    const std::vector<Canvas*> canvases = UiSystem::Of(world_).Canvases();
    for (size_t i = 0; i < canvases.size(); ++i) {
        const int order = canvases[i]->sortingOrder();
        detail::UiTraversal::Visit(
            canvases[i]->gameObject(), [&](Graphic& g, const detail::GraphicContext& c) {
                if (!g.raycastTarget() || !c.blocksRaycasts) return;
                if (c.clip && !Inside(*c.clip, screenPoint)) return;
                if (!g.Raycast(screenPoint)) return;
                hits.push_back({{g.gameObject(), g, screenPoint, order, c.depth}, static_cast<int>(i)});
            });
    }
    // Canvases come in drawing order, so a later canvas (and a later graphic in it) is on top.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        // Depth decides only within one canvas: a hit at depth 2 on canvas 1 comes before one at
        // depth 9 on canvas 0.
        if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
        return a.result.depth > b.result.depth;
    });
    std::vector<RaycastResult> results;
    results.reserve(hits.size());
    for (Hit& h : hits)
        results.push_back(std::move(h.result));
    return results;
}

RaycastResult EventSystem::TopHit(Vector2 screenPoint) const {
    std::vector<RaycastResult> all = RaycastAll(screenPoint);
    return all.empty() ? RaycastResult{} : all.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId == kMousePointer) {
        const Input* input = world_.Service<Input>();
        return input && TopHit(input->mousePosition()).isValid();
    }
    auto it = pointers_.find(pointerId);
    // Unlike the mouse, which is raycast afresh, a finger answers from the hit its last
    // ProcessTouch stored.
    return it != pointers_.end() && static_cast<bool>(it->second.data.pointerEnter);
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // The address survives other fingers coming and going, as std::map does not move its entries,
    // but dies when Process erases this one.
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // Refuses calls made from inside OnDeselect or OnSelect, which would otherwise nest one
    // selection change in another.
    if (selecting_) {
        Log::Warning("a selection changed while another one was being made; the later one is ignored");
        return;
    }
    if (object == selected_.get()) return;
    selecting_ = true;
    Ref<GameObject> previous = selected_;
    // Set before OnDeselect runs, so a handler that asks for the current selection already sees
    // the new object.
    selected_ = object;
    if (previous)
        ExecuteEvents::Execute<DeselectHandler>(previous.get(), [](DeselectHandler& h) { h.OnDeselect(); });
    if (selected_)
        ExecuteEvents::Execute<SelectHandler>(selected_.get(), [](SelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

void EventSystem::Process() {
    // Lifted pointers are kept until now so that queries made after their Release, in the same
    // frame, still find them.
    std::erase_if(pointers_, [](const auto& entry) { return entry.second.lifted; });
    const Input* input = world_.Service<Input>();
    if (!input) return;
    // A finger the input no longer reports (its end was never seen) is let go without a click.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        const bool present = std::any_of(input->touches().begin(), input->touches().end(),
                                         [&](const Touch& t) { return t.fingerId == it->first; });
        if (present) {
            ++it;
            continue;
        }
        Release(it->second.data, true);
        it = pointers_.erase(it);
    }
    // A copy: handlers may feed or reset the input while we deliver.
    const std::vector<Touch> touches = input->touches();
    for (const Touch& touch : touches)
        ProcessTouch(touch);
}

void EventSystem::ProcessTouch(const Touch& touch) {
    // A finger without an entry counts as begun whatever its phase, so a touch first seen as Moved
    // still gets its Press.
    const bool began = touch.phase == TouchPhase::Began || !pointers_.contains(touch.fingerId);
    Pointer& pointer = pointers_[touch.fingerId];
    PointerEventData& data = pointer.data;
    data.pointerId = touch.fingerId;
    data.button = PointerButton::Left;
    // Must come before position is overwritten. A press gets zero, as there is no earlier position
    // to measure from.
    data.delta = began ? Vector2(0.0f) : touch.position - data.position;
    data.position = touch.position;
    data.pointerCurrentRaycast = TopHit(touch.position);
    data.pointerEnter = data.pointerCurrentRaycast.gameObject;

    if (began) Press(data);
    // Not an else of the press: a touch first seen already Ended gets Press and Release in one
    // call. A lifting touch skips Move, so its last movement updates position but sends no Drag.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        Release(data, touch.phase == TouchPhase::Canceled);
        pointer.lifted = true;
    } else if (data.delta != Vector2(0.0f)) {
        Move(data);
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* pressedOver) {
    GameObject* handler = ExecuteEvents::GetEventHandler<SelectHandler>(pressedOver);
    // This only clears the selection; a different select handler under the press is not selected
    // here.
    if (handler != selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::Press(PointerEventData& data) {
    data.eligibleForClick = true;
    data.dragging = false;
    // Reset before any handler is called, so a handler of this press can turn the threshold off
    // for its own drag.
    data.useDragThreshold = true;
    data.used = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    // Runs before PointerDown, so an object that selects itself in OnPointerDown is not deselected
    // again by the same press.
    DeselectIfSelectionChanged(over);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<PointerDownHandler>(
        over, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    // An object with only a click handler must still become the pressed one, or Release would find
    // no match and send it no click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<PointerClickHandler>(over);
    const float now = world_.time().realtimeSinceStartup();
    if (pressed && pressed == data.pointerPress.get() && now - data.clickTime < kMultiClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;

    // Only a candidate for now: dragging stays false until Move sees enough movement, and Move may
    // pick an ancestor instead.
    data.pointerDrag = ExecuteEvents::GetEventHandler<DragHandler>(over);
    // Every drag handler that may end up with this drag hears of it now: a finger put on a row stops
    // the list around it as well as the row.
    for (GameObject* candidate = data.pointerDrag.get(); candidate;
         candidate = RefusesAnAxis(candidate)
                         ? ExecuteEvents::GetEventHandler<DragHandler>(candidate->parent())
                         : nullptr)
        ExecuteEvents::Execute<InitializePotentialDragHandler>(
            candidate, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

bool EventSystem::RefusesAnAxis(GameObject* object) {
    // Probes one unit direction per axis. An object that takes both ends the chain of candidates
    // in Press.
    return !TakesDrag(object, {1.0f, 0.0f}) || !TakesDrag(object, {0.0f, 1.0f});
}

bool EventSystem::TakesDrag(GameObject* object, Vector2 direction) {
    bool filtered = false, takes = false;
    ExecuteEvents::Execute<DragDirectionHandler>(object, [&](DragDirectionHandler& h) {
        filtered = true;
        takes = takes || h.TakesDrag(direction);
    });
    // With several direction handlers on the object one yes is enough; with none, filtered stays
    // false and the drag is taken.
    return !filtered || takes;
}

GameObject* EventSystem::DragTargetFor(GameObject* nearest, Vector2 direction) {
    for (GameObject* o = nearest; o; o = ExecuteEvents::GetEventHandler<DragHandler>(o->parent()))
        if (TakesDrag(o, direction)) return o;
    // Nobody takes this direction: the nearest keeps it, as it would without direction handlers.
    return nearest;
}

void EventSystem::Move(PointerEventData& data) {
    if (!data.pointerDrag) return;
    if (!data.dragging) {
        // Measured from the press, not per frame: with a threshold of 20, steps of 12 and 9 pixels
        // the same way start the drag on the second, at 21.
        const bool pastThreshold = glm::length(data.position - data.pressPosition) >= dragThreshold();
        if (data.useDragThreshold && !pastThreshold) return;
        data.pointerDrag = DragTargetFor(data.pointerDrag.get(), data.position - data.pressPosition);
        ExecuteEvents::Execute<BeginDragHandler>(data.pointerDrag.get(),
                                                 [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after OnBeginDrag, so a handler that reads dragging there still sees false.
        data.dragging = true;
        // A drag ends the click: the pressed object (when it is not the one dragged) is let go now.
        data.eligibleForClick = false;
        // When the pressed object is itself dragged it stays pressed and gets its PointerUp from
        // Release. Otherwise the reset below keeps Release from sending a second one.
        if (data.pointerPress && data.pointerPress != data.pointerDrag) {
            ExecuteEvents::Execute<PointerUpHandler>(data.pointerPress.get(),
                                                     [&](PointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress.Reset();
            data.rawPointerPress.Reset();
        }
    }
    // Also reached in the frame the drag begins, so OnBeginDrag is followed at once by an OnDrag.
    if (data.pointerDrag)
        ExecuteEvents::Execute<DragHandler>(data.pointerDrag.get(), [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, bool canceled) {
    if (data.pointerPress)
        ExecuteEvents::Execute<PointerUpHandler>(data.pointerPress.get(),
                                                 [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    // Looked up where the finger is now, so sliding off a button before lifting leaves no match
    // and no click.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<PointerClickHandler>(over);
    if (!canceled && data.eligibleForClick && data.pointerPress && data.pointerPress.get() == clickHandler)
        ExecuteEvents::Execute<PointerClickHandler>(clickHandler,
                                                    [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    // pointerDrag is also set for a press that never moved far enough, so dragging is needed to
    // pair EndDrag with a BeginDrag.
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute<EndDragHandler>(data.pointerDrag.get(),
                                               [&](EndDragHandler& h) { h.OnEndDrag(data); });
    // Cleared last because the handlers above receive this data. pointerEnter is left alone, so
    // the lifted finger still answers IsPointerOverGameObject this frame.
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
}

} // namespace engine
