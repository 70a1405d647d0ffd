#pragma once
// Ref<T>: how a component refers to another object or component across frames.
// A Ref is a plain value (a pointer plus a shared "alive" flag): default-made it is empty; made from a
// T& or T* it points at that target until the World destroys the target at the end of the frame in which
// Destroy was called, and from then on it reads empty. Copy it freely; it never keeps the target alive.
//
//   engine::Ref<Slime> slime = &someSlime;     // or Ref<Slime>(someSlime)
//   if (slime) slime->Poke();                  // empty once destroyed
//   engine::Ref<engine::Component> any = slime; // Ref<Derived> converts to Ref<Base>

#include "engine/scene/RefTarget.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), life_(LivenessOf(target)) {}
    Ref(T* target) {
        if (target) *this = Ref(*target);
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : target_(other.target_), life_(other.life_) {}

    // The target, or nullptr when empty or destroyed.
    T* get() const { return life_ && life_->alive ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void Reset() { *this = Ref(); }

    template <class U> bool operator==(const Ref<U>& other) const { return get() == other.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    template <class U> friend class Ref;

    static std::shared_ptr<const detail::Liveness> LivenessOf(T& target) {
        static_assert(std::is_base_of_v<RefTarget, std::remove_cv_t<T>>,
                      "Ref<T> points at a GameObject or a Component");
        return static_cast<const RefTarget&>(target).liveness();
    }

    T* target_ = nullptr;
    std::shared_ptr<const detail::Liveness> life_;
};

} // namespace engine
