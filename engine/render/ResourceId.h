#pragma once
// The identity of a CPU-side resource (mesh, texture) for the renderer's GPU caches. Every object gets
// a new id, and so does every copy: a copied mesh is a different mesh to the GPU, and an id is never
// reused, so a cache entry can never stand for a newer object at the same address.

#include <atomic>
#include <cstdint>

namespace engine {

class ResourceId {
public:
    ResourceId() : value_(Next()) {}
    ResourceId(const ResourceId&) : value_(Next()) {}
    ResourceId& operator=(const ResourceId&) { return *this; }

    std::uint64_t value() const { return value_; }

private:
    static std::uint64_t Next() {
        static std::atomic<std::uint64_t> counter{0};
        return ++counter;
    }
    std::uint64_t value_;
};

} // namespace engine
