#pragma once
// Template: a recipe for an object tree, built afresh for every instance. It is a name plus a builder
// that fills a fresh root object with children, components and values. A small copyable value: copies
// share the builder. A default-made Template is empty and means "absent" (a failed look-up).
//
// World::Instantiate(t) makes a new root named after the template's short name (after the last '/'),
// runs the builder on it and only then wakes the tree. Every instance is built from scratch, so its
// meshes, materials and values are its own: changing an instance never changes the template or another
// instance, and no deep copy of live objects is ever needed.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder build);

    bool empty() const { return !build_ || !*build_; }
    explicit operator bool() const { return !empty(); }
    // The name it was made with, usually its resource path ("UI/CatButton").
    const std::string& name() const { return name_; }
    // The part of the name after the last '/': the name an instance's root gets.
    std::string_view shortName() const;

    // Fills root; does nothing for an empty template.
    void Build(GameObject& root) const;

    friend bool operator==(const Template& a, const Template& b) { return a.build_ == b.build_; }

private:
    std::string name_;
    std::shared_ptr<const Builder> build_;
};

} // namespace engine
