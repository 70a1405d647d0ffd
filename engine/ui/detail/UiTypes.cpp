/*
 * Finds out which UI roles a component has and casts it to them, at the price of one round of
 * dynamic_cast per type. UiTypeOf looks the dynamic type up in a static table; on a miss it probes
 * the component, swaps in exact casts for the listed toolkit types and stores the answer. As and
 * the two layout accessors then work from that stored entry.
 */
#include "engine/ui/detail/UiTypes.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <deque>
#include <typeinfo>
#include <utility>

namespace engine::detail {

namespace {

// The static_cast is valid only if the component really is a T. The conversion to LayoutInput on
// return then applies an offset known at compile time.
template <class T> LayoutInput* ExactInput(Component* c) {
    return static_cast<T*>(c);
}
template <class T> LayoutController* ExactController(Component* c) {
    return static_cast<T*>(c);
}
// Works for any class, since the search goes by the object's run-time type.
LayoutInput* SearchedInput(Component* c) {
    return dynamic_cast<LayoutInput*>(c);
}
LayoutController* SearchedController(Component* c) {
    return dynamic_cast<LayoutController*>(c);
}

// Roles add up: a component that is both a Graphic and a LayoutInput gets 4 | 64 = 68.
UiType Probe(Component& c) {
    UiType t;
    auto mark = [&](bool is, UiRole role) {
        if (is) t.roles |= role;
    };
    mark(dynamic_cast<RectTransform*>(&c), kRoleRectTransform);
    mark(dynamic_cast<Canvas*>(&c), kRoleCanvas);
    mark(dynamic_cast<Graphic*>(&c), kRoleGraphic);
    mark(dynamic_cast<CanvasGroup*>(&c), kRoleCanvasGroup);
    mark(dynamic_cast<Mask*>(&c), kRoleMask);
    mark(dynamic_cast<RectMask2D*>(&c), kRoleRectMask2D);
    mark(dynamic_cast<LayoutInput*>(&c), kRoleLayoutInput);
    mark(dynamic_cast<LayoutController*>(&c), kRoleLayoutController);
    mark(dynamic_cast<LayoutElement*>(&c), kRoleLayoutElement);
    // Without the role the pointer stays null, which AsLayoutInput turns into a null result.
    if (t.roles & kRoleLayoutInput) t.asInput = SearchedInput;
    if (t.roles & kRoleLayoutController) t.asController = SearchedController;
    return t;
}

// Exact casts for the toolkit's own layout types; anything else keeps the searching casts.
template <class T> void UseExactCasts(const std::type_info& type, UiType& t) {
    // Only the very same type passes. A subclass of T keeps the searching cast, as its layout may
    // differ.
    if (type != typeid(T)) return;
    // The compile-time test is needed because ExactInput<T> would not compile for a T that isn't a
    // LayoutInput.
    if constexpr (std::is_base_of_v<LayoutInput, T>) t.asInput = ExactInput<T>;
    if constexpr (std::is_base_of_v<LayoutController, T>) t.asController = ExactController<T>;
}

struct Entry {
    const std::type_info* type;
    UiType info;
};

// A deque: entries stay where they are while new types are added.
std::deque<Entry>& Table() {
    static std::deque<Entry> table;
    return table;
}

} // namespace

const UiType& UiTypeOf(const Component& c) {
    const std::type_info* type = &typeid(c);
    // Walks meet the same few types over and over: the last answer first, then a short list compared by
    // address, which beats hashing type names.
    static const Entry* last = nullptr;
    // Comparing addresses can't give a wrong match. Were one type to have two type_info objects,
    // each would just get its own entry with equal answers.
    if (last && last->type == type) return last->info;
    for (const Entry& e : Table())
        if (e.type == type) {
            last = &e;
            return e.info;
        }
    // The const_cast only satisfies Probe's signature; probing doesn't modify the component.
    UiType info = Probe(const_cast<Component&>(c));
    UseExactCasts<Image>(*type, info);
    UseExactCasts<Text>(*type, info);
    UseExactCasts<LayoutElement>(*type, info);
    UseExactCasts<HorizontalLayoutGroup>(*type, info);
    UseExactCasts<VerticalLayoutGroup>(*type, info);
    UseExactCasts<GridLayoutGroup>(*type, info);
    UseExactCasts<ContentSizeFitter>(*type, info);
    Table().push_back({type, info});
    last = &Table().back();
    return last->info;
}

template <class T> T* As(Component& c) {
    // Any class not named here falls through to kRoleLayoutElement, so supporting another one
    // takes a new branch as well as an instantiation below.
    constexpr UiRole role = std::is_same_v<T, RectTransform> ? kRoleRectTransform
                            : std::is_same_v<T, Canvas>      ? kRoleCanvas
                            : std::is_same_v<T, Graphic>     ? kRoleGraphic
                            : std::is_same_v<T, CanvasGroup> ? kRoleCanvasGroup
                            : std::is_same_v<T, Mask>        ? kRoleMask
                            : std::is_same_v<T, RectMask2D>  ? kRoleRectMask2D
                                                             : kRoleLayoutElement;
    return Has(c, role) ? static_cast<T*>(&c) : nullptr;
}

// The template's body is visible only here, where the classes are complete, so other files can
// link As just for the types instantiated below.
template RectTransform* As<RectTransform>(Component&);
template Canvas* As<Canvas>(Component&);
template Graphic* As<Graphic>(Component&);
template CanvasGroup* As<CanvasGroup>(Component&);
template Mask* As<Mask>(Component&);
template RectMask2D* As<RectMask2D>(Component&);
template LayoutElement* As<LayoutElement>(Component&);

LayoutInput* AsLayoutInput(Component& c) {
    const UiType& t = UiTypeOf(c);
    return t.asInput ? t.asInput(&c) : nullptr;
}

LayoutController* AsLayoutController(Component& c) {
    const UiType& t = UiTypeOf(c);
    return t.asController ? t.asController(&c) : nullptr;
}

} // namespace engine::detail
