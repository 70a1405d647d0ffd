/*
 * Builds the surroundings a slime is shown in and stores references to them in the scene model.
 * BuildSlimeView first clears the solver's gravity, then makes the camera, background, bubble area
 * and fingers, and registers the slime templates last. That order matters because the templates'
 * walls are the frame SlimeViewBounds reads from the finished camera. The background, the fingers
 * and the finger effects all start inactive.
 */
#include "scenes/SlimeViewBuilder.h"

#include "core/AudioAssistant.h"
#include "core/RModel.h"
#include "core/WModel.h"
#include "engine/base/Environment.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemComponent.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailComponent.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/softbody/ParticleHandleComponent.h"
#include "engine/softbody/SoftBodyWorld.h"
#include "play/BubbleMove.h"
#include "play/MultipleHandlerinput.h"
#include "scenes/SceneResources.h"
#include "scenes/SlimeTemplates.h"
#include "scenes/TextureLoader.h"
#include "scenes/content/BackgroundCatalogue.h"
#include "scenes/content/BubbleLook.h"
#include "scenes/content/FingerEffects.h"
#include "scenes/content/SlimeView.h"

#include <cmath>
#include <string>

namespace plimmo {

namespace {

using engine::GameObject;

constexpr float kCameraDistance = 10.0f;
// Fingers rest out of sight until a touch places them.
const engine::Vector3 kFingerRest{-150, 0, 0};

// Lights the slime from the object's forward, once a frame before drawing.
class SlimeLight : public engine::Component {
protected:
    // The direction is read again each frame, so turning the object turns the light. Every other
    // lighting field goes back to its default, and a world without a Renderer is left alone.
    void LateUpdate() override {
        if (auto* renderer = world().Service<engine::Renderer>()) {
            engine::SceneLighting lighting;
            lighting.direction = transform().forward();
            renderer->SetLighting(lighting);
        }
    }
};

engine::CameraComponent& BuildCameraAndLight(engine::World& world, GameObject& parent) {
    GameObject& camera = world.CreateObject("Main Camera", &parent);
    camera.SetTag(engine::CameraComponent::kMainCameraTag);
    camera.transform().SetPosition({0, 0, -kCameraDistance});
    auto& c = camera.AddComponent<engine::CameraComponent>();
    // The angle that shows exactly kViewHeight units at the plane z = 0, kCameraDistance in front
    // of the camera. A height of 10 at distance 10, for example, gives 2 * atan(0.5), about 53
    // degrees. Moving the camera without this formula would change how much of the plane is seen.
    c.settings().fieldOfView =
        glm::degrees(2.0f * std::atan(SlimeView::kViewHeight * 0.5f / kCameraDistance));
    c.settings().backgroundColor = engine::Color::FromBytes(250, 228, 240);

    GameObject& light = world.CreateObject("Light", &parent);
    light.transform().SetRotation(engine::math::Euler(30.0f, -20.0f, 0.0f));
    light.AddComponent<SlimeLight>();
    return c;
}

GameObject& BuildBackground(engine::World& world, GameObject& parent) {
    GameObject& plane = world.CreateObject("ShapeBackground", &parent);
    plane.transform().SetPosition({0, 0, SlimeView::kBackgroundDepth});
    plane.AddComponent<engine::MeshFilter>(
        engine::MeshBuilder::Quad(SlimeView::kBackgroundWidth, SlimeView::kBackgroundHeight));
    // No texture is set here, only how often one repeats over the plane: twice across and four
    // times up.
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
    material->SetMainTextureScale({2, 4});
    plane.AddComponent<engine::MeshRenderer>(material);
    plane.SetActive(false);
    return plane;
}

// The mesh and material are made once and captured, so building a bubble makes neither of them
// again.
engine::Template BubbleTemplate() {
    auto mesh = BubbleLook::MakeMesh();
    auto material = BubbleLook::MakeMaterial();
    return engine::Template("Slime/Bubble", [mesh, material](GameObject& root) {
        root.transform().SetLocalScale(engine::Vector3(BubbleLook::kDiameter));
        root.AddComponent<engine::MeshFilter>(mesh);
        root.AddComponent<engine::MeshRenderer>(material);
        root.AddComponent<BubbleMove>();
    });
}

void AddFingerEffects(engine::World& world, GameObject& finger, MultipleHandlerinput& input,
                      const engine::Resources& resources) {
    for (const FingerEffect& fx : FingerEffects::All()) {
        GameObject& object = world.CreateObject(std::string(fx.name), &finger);
        auto& effect = object.AddComponent<engine::ParticleSystemComponent>();
        // Neither the effect nor its object starts by itself, so a new finger shows no particles.
        effect.playOnAwake = false;
        effect.effect.settings = fx.settings;
        effect.SetMaterial(FingerEffects::MakeMaterial(fx, LoadTexture(resources, fx.sprite)));
        object.SetActive(false);
        // Added in the order of FingerEffects::All(), so a position in this list stands for the
        // same effect as in that table.
        input.particles.emplace_back(effect);
    }
    auto& trail = finger.AddComponent<engine::TrailComponent>();
    trail.trail = FingerEffects::MakeTrail();
    // A temporary effect entry with default settings, there only so that the trail's material
    // comes from the same MakeMaterial as the others.
    FingerEffect trailLook{"Trail", FingerEffects::kTrailSprite, {}, engine::BlendMode::Additive};
    trail.SetMaterial(
        FingerEffects::MakeMaterial(trailLook, LoadTexture(resources, FingerEffects::kTrailSprite)));
    trail.SetEnabled(false);
}

void BuildFingers(engine::World& world, GameObject& parent, WModel& scene, RModel& data,
                  AudioAssistant& audio, const engine::Resources& resources) {
    // The handles are added in the order of the ids, so finger 0's comes before finger 1's in
    // FingerHandler.
    for (int id = 0; id < 2; ++id) {
        GameObject& finger = world.CreateObject("Finger " + std::to_string(id), &parent);
        finger.transform().SetPosition(kFingerRest);
        auto& handle = finger.AddComponent<engine::ParticleHandleComponent>();
        scene.FingerHandler.emplace_back(handle);
        auto& input = finger.AddComponent<MultipleHandlerinput>();
        input.FingerID = id;
        input.AudioManager = &audio;
        input.Model = &data;
        AddFingerEffects(world, finger, input, resources);
        finger.SetActive(false); // the slime builder switches the fingers on with a soft slime
    }
}

} // namespace

// Turns two opposite viewport corners into world points on the slime's plane and spans the box
// between them. The result holds for the camera as it is now, so a new screen size needs a new
// call.
engine::Bounds SlimeViewBounds(engine::CameraComponent& camera) {
    const engine::Camera& view = camera.Synced();
    // The camera looks straight at the slime's plane: this far in front of it.
    const float depth = glm::dot(-view.position, view.forward());
    // With the camera at z = -10 looking along +z, depth is 10, which puts both points on z = 0.
    const engine::Vector3 a = view.ViewportToWorldPoint({0.0f, 0.0f, depth});
    const engine::Vector3 b = view.ViewportToWorldPoint({1.0f, 1.0f, depth});
    // Taking the smaller and larger of each coordinate keeps min below max whichever corner comes
    // out first.
    return engine::Bounds::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y), SlimeView::kNearLimit},
                                      {std::max(a.x, b.x), std::max(a.y, b.y), SlimeView::kFarLimit});
}

void BuildSlimeView(engine::World& world, GameObject& parent, WModel& scene, RModel& data,
                    AudioAssistant& audio) {
    const engine::Resources& resources = SceneResources(world);

    engine::Solver& solver = engine::SoftBodyWorld::Of(world).solver();
    // Slimes float until something else gives them a pull. UpdateParameters follows the write so
    // that the solver takes up the new value.
    solver.Parameters().gravity = engine::Vector3(0.0f);
    solver.UpdateParameters();

    engine::CameraComponent& camera = BuildCameraAndLight(world, parent);
    scene.ViewObject = &world.CreateObject("ViewObject", &parent);
    scene.ShapeBackground = &BuildBackground(world, parent);

    GameObject& topLeft = world.CreateObject("BoundTL", &parent);
    topLeft.transform().SetPosition(BubbleLook::BoundTL());
    GameObject& bottomRight = world.CreateObject("BoundBr", &parent);
    bottomRight.transform().SetPosition(BubbleLook::BoundBr());
    scene.BoundTL = &topLeft;
    scene.BoundBr = &bottomRight;
    scene.BubbleMaker = BubbleTemplate();

    // A texture that comes back null is skipped, so the list holds no nulls but may be shorter
    // than the list of names.
    for (std::string_view name : BackgroundCatalogue::Names())
        if (auto texture =
                LoadTexture(resources, std::string(BackgroundCatalogue::kFolder) + "/" + std::string(name)))
            scene.BackgroundTextures.push_back(texture);

    BuildFingers(world, parent, scene, data, audio, resources);
    const engine::Bounds view = SlimeViewBounds(camera);
    // The templates keep a copy of this box, so slimes built later still get the walls measured
    // here.
    scene.ShapesArray = RegisterSlimeTemplates(world, engine::BoundsBox{view.min(), view.max()});
}

} // namespace plimmo
