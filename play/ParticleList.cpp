/*
 * Links particle indices into a doubly linked list laid out in three parallel arrays, so a
 * particle's index is also its node. The flag in member_ alone decides membership; the links of an
 * unlisted particle may be stale and are rewritten when Add appends it. Reserve has to come before
 * the first Add, since an unsized list refuses every index.
 */
#include "play/ParticleList.h"

#include <algorithm>

namespace plimmo {

void ParticleList::Reserve(int particleCount) {
    const auto count = static_cast<std::size_t>(std::max(particleCount, 0));
    next_.assign(count, kNone);
    previous_.assign(count, kNone);
    member_.assign(count, 0);
    head_ = tail_ = kNone;
    size_ = 0;
}

bool ParticleList::Add(int particle) {
    if (particle < 0 || particle >= capacity() || Contains(particle)) return false;
    const auto at = static_cast<std::size_t>(particle);
    member_[at] = 1;
    previous_[at] = tail_;
    next_[at] = kNone;
    if (tail_ == kNone)
        head_ = particle;
    else
        next_[static_cast<std::size_t>(tail_)] = particle;
    tail_ = particle;
    ++size_;
    return true;
}

bool ParticleList::Remove(int particle) {
    if (!Contains(particle)) return false;
    const auto at = static_cast<std::size_t>(particle);
    const int before = previous_[at];
    const int after = next_[at];
    // With 4, 7, 9 listed, removing 7 links 4 and 9 to each other; removing 4 instead makes 7 the
    // head.
    if (before == kNone)
        head_ = after;
    else
        next_[static_cast<std::size_t>(before)] = after;
    if (after == kNone)
        tail_ = before;
    else
        previous_[static_cast<std::size_t>(after)] = before;
    member_[at] = 0;
    --size_;
    return true;
}

void ParticleList::Clear() {
    for (int p = head_; p != kNone;) {
        const int after = next_[static_cast<std::size_t>(p)];
        member_[static_cast<std::size_t>(p)] = 0;
        p = after;
    }
    head_ = tail_ = kNone;
    size_ = 0;
}

std::vector<int> ParticleList::ToVector() const {
    std::vector<int> items;
    items.reserve(static_cast<std::size_t>(size_));
    for (int p : *this)
        items.push_back(p);
    return items;
}

} // namespace plimmo
