#pragma once
// A map that keeps at most `capacity` entries and forgets the one used least recently when full.
// Owned by value; Find and Insert mark an entry as the most recently used.

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine::detail {

template <typename Key, typename Value, typename Hash = std::hash<Key>> class LruCache {
public:
    explicit LruCache(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

    // The value stored for key, or nullptr. The pointer lasts until the entry is replaced or forgotten.
    Value* Find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->second;
    }

    Value& Insert(const Key& key, Value value) {
        if (auto it = index_.find(key); it != index_.end()) {
            entries_.erase(it->second);
            index_.erase(it);
        }
        if (entries_.size() >= capacity_) {
            index_.erase(entries_.back().first);
            entries_.pop_back();
        }
        entries_.emplace_front(key, std::move(value));
        index_.emplace(key, entries_.begin());
        return entries_.front().second;
    }

    void Clear() {
        index_.clear();
        entries_.clear();
    }
    std::size_t Size() const { return entries_.size(); }

private:
    using Entries = std::list<std::pair<Key, Value>>;
    std::size_t capacity_;
    Entries entries_; // most recently used first
    std::unordered_map<Key, typename Entries::iterator, Hash> index_;
};

} // namespace engine::detail
