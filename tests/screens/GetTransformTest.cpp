// AppUIManager::GetTransform: the depth-first search by exact object name the whole UI relies on.

#include "engine/scene/GameObject.h"
#include "screens/AppUIManager.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace plimmo {
namespace {

//   Root
//   ├── A
//   │   ├── Target (deep: depth 2, met first depth-first)
//   │   └── Only
//   ├── Target (shallow: depth 1, met after A's subtree)
//   └── B (inactive)
//       └── Hidden
class GetTransformTest : public ::testing::Test {
protected:
    GetTransformTest() {
        a = &world.CreateObject("A", &root);
        deep = &world.CreateObject("Target", a);
        only = &world.CreateObject("Only", a);
        shallow = &world.CreateObject("Target", &root);
        b = &world.CreateObject("B", &root);
        hidden = &world.CreateObject("Hidden", b);
        b->SetActive(false);
    }

    engine::test::HeadlessWorld world;
    engine::GameObject& root = world.CreateObject("Root");
    engine::GameObject *a, *deep, *only, *shallow, *b, *hidden;
};

TEST_F(GetTransformTest, FindsTheFirstObjectOfThatNameDepthFirstTheStartIncluded) {
    struct Case {
        engine::GameObject* start;
        const char* name;
        engine::GameObject* expected;
    };
    const Case cases[] = {
        {&root, "Root", &root},  // the start matches itself
        {&root, "Target", deep}, // the deeper one in the first subtree comes before the shallower
        {shallow, "Target", shallow},
        {&root, "Only", only},
        {&root, "Hidden", hidden}, // inactive objects are searched too
        {a, "B", nullptr},         // only below the start
        {&root, "Missing", nullptr},
        {&root, "target", nullptr}, // names compare exactly
        {&root, "", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppUIManager::GetTransform(c.start, c.name), c.expected)
            << "from " << c.start->name() << " for \"" << c.name << "\"";
}

TEST_F(GetTransformTest, FindsNothingBelowNoObject) {
    EXPECT_EQ(AppUIManager::GetTransform(nullptr, "Root"), nullptr);
}

} // namespace
} // namespace plimmo
