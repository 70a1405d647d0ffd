#pragma once
// ParticleList: an ordered list of particle indices kept as links over per-particle arrays, so asking
// whether a particle is in the list, adding one at the end and taking one out anywhere all cost O(1),
// while walking the list still gives the particles in the order they were added. The grab step asks
// about every particle every frame and moves particles in and out of its lists as they are grabbed,
// torn and released.
//
// A value type owned by the component that keeps it (MultiFingerDistance). Reserve(count) sizes it once
// for an actor of `count` particles; after that nothing it does allocates (ToVector aside). Indices
// outside 0..count-1 are refused: Add and Remove return false, Contains is false.
//
//   for (int p : list) ...     // in the order added

#include <cstdint>
#include <vector>

namespace plimmo {

class ParticleList {
public:
    class Iterator {
    public:
        Iterator(const ParticleList* list, int at) : list_(list), at_(at) {}
        int operator*() const { return at_; }
        Iterator& operator++() {
            at_ = list_->next_[static_cast<std::size_t>(at_)];
            return *this;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        const ParticleList* list_;
        int at_;
    };

    // Empties the list and makes room for particles 0..particleCount-1.
    void Reserve(int particleCount);
    int capacity() const { return static_cast<int>(member_.size()); }

    bool Contains(int particle) const {
        return particle >= 0 && particle < capacity() && member_[static_cast<std::size_t>(particle)] != 0;
    }
    // Appends the particle; false (nothing changes) when it is already in the list or out of range.
    bool Add(int particle);
    // Takes the particle out, keeping the order of the others; false when it was not in the list.
    bool Remove(int particle);
    void Clear();

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Iterator begin() const { return {this, head_}; }
    Iterator end() const { return {this, kNone}; }
    // The particles in order, as a new vector.
    std::vector<int> ToVector() const;

private:
    static constexpr int kNone = -1;

    int head_ = kNone;
    int tail_ = kNone;
    int size_ = 0;
    std::vector<int> next_;
    std::vector<int> previous_;
    std::vector<std::uint8_t> member_;
};

} // namespace plimmo
