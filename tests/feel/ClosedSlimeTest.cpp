// What a shown slime builds - its mesh, material and texture - goes when the slime is closed, and two
// slimes with one texture share it instead of loading it twice.

#include "core/PlimmoApp.h"
#include "core/WModel.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "play/MultiFingerDistance.h"
#include "tests/screens/ScreensWorld.h"

#include <gtest/gtest.h>
#include <memory>

namespace plimmo::test {
namespace {

struct Shown {
    std::weak_ptr<engine::Mesh> mesh;
    std::weak_ptr<engine::Material> material;
    std::weak_ptr<engine::Texture2D> texture;
};

Shown WhatIsShown(ScreensWorld& s) {
    MultiFingerDistance* slime = s.app().GetModel<WModel>()->CurrentPlimmoHandler.get();
    if (!slime) return {};
    engine::GameObject& object = slime->gameObject();
    auto* renderer = object.GetComponent<engine::MeshRenderer>();
    return {object.GetComponent<engine::MeshFilter>()->mesh(), renderer->material(),
            renderer->material()->mainTexture()};
}

TEST(ClosedSlime, ItsMeshMaterialAndTextureAreReleasedAndATextureIsSharedWhileShown) {
    ScreensWorld s;
    s.Start();
    s.app().Notify("Flowy1");
    s.RunFrames(2);
    const Shown first = WhatIsShown(s);
    ASSERT_FALSE(first.texture.expired()) << "Flowy1 shows a texture";

    s.app().Notify("Flowy1"); // the first is destroyed at the end of this frame
    const Shown second = WhatIsShown(s);
    EXPECT_EQ(second.texture.lock(), first.texture.lock()) << "one texture for both, not a second copy";
    s.RunFrames(2);
    EXPECT_TRUE(first.mesh.expired());
    EXPECT_TRUE(first.material.expired());

    s.app().Notify("Plimmo.Destroy");
    s.RunFrames(2);
    EXPECT_TRUE(second.mesh.expired());
    EXPECT_TRUE(second.material.expired());
    EXPECT_TRUE(second.texture.expired()) << "the closed slime's texture is still held";
}

} // namespace
} // namespace plimmo::test
