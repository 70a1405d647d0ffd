#pragma once
// What each component type is to the UI (a graphic, a layout input, a mask, ...), learnt once per type.
// Layout and drawing ask this of every component of every UI object every frame; asking dynamic_cast
// each time costs more than everything else they do. The table is keyed by the component's dynamic type:
// the first component of a type is probed with dynamic_cast, the answers are kept for the process.
// Casting a component to a role it has goes through a cast made for its exact type when it is one of the
// toolkit's own types, and through dynamic_cast otherwise (a subclass the app made).
// Main thread only.

#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutController;
class LayoutElement;
class LayoutInput;
class Mask;
class RectMask2D;
class RectTransform;

namespace detail {

enum UiRole : std::uint16_t {
    kRoleRectTransform = 1 << 0,
    kRoleCanvas = 1 << 1,
    kRoleGraphic = 1 << 2,
    kRoleCanvasGroup = 1 << 3,
    kRoleMask = 1 << 4,
    kRoleRectMask2D = 1 << 5,
    kRoleLayoutInput = 1 << 6,
    kRoleLayoutController = 1 << 7,
    kRoleLayoutElement = 1 << 8,
};

struct UiType {
    std::uint16_t roles = 0;
    LayoutInput* (*asInput)(Component*) = nullptr;
    LayoutController* (*asController)(Component*) = nullptr;
};

const UiType& UiTypeOf(const Component& c);

inline bool Has(const Component& c, UiRole role) {
    return (UiTypeOf(c).roles & role) != 0;
}

// The component as that class, or nullptr when it is not one. Every class here derives from Component
// alone, so the down-cast needs no run-time search once the role is known.
template <class T> T* As(Component& c);
template <class T> const T* As(const Component& c) {
    return As<T>(const_cast<Component&>(c));
}

LayoutInput* AsLayoutInput(Component& c);
LayoutController* AsLayoutController(Component& c);

} // namespace detail
} // namespace engine
