#pragma once
// The base of everything a Ref<T> can point at (GameObject and every Component).
// It carries a small shared "alive" flag, made on the first Ref and shared by every Ref to the target;
// the World clears it when it really destroys the target (at the end of the frame), so Refs read empty
// from then on while the flag itself outlives the target. Not copyable: a target has one identity.

#include <memory>

namespace engine {

namespace detail {
struct Liveness {
    bool alive = true;
};
} // namespace detail

class RefTarget {
public:
    RefTarget(const RefTarget&) = delete;
    RefTarget& operator=(const RefTarget&) = delete;

    // The shared flag that Refs watch; made on first use.
    const std::shared_ptr<detail::Liveness>& liveness() const {
        if (!liveness_) liveness_ = std::make_shared<detail::Liveness>();
        return liveness_;
    }

protected:
    RefTarget() = default;
    ~RefTarget() { MarkDead(); }
    // Every Ref to this target reads empty from now on.
    void MarkDead() {
        if (liveness_) liveness_->alive = false;
    }

private:
    mutable std::shared_ptr<detail::Liveness> liveness_;
};

} // namespace engine
