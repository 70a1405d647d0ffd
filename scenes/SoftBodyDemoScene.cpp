/*
 * Builds a scene with two slimes of opposite behaviour under two fingers, and the components that
 * light it and bind fingers to slimes. BuildSoftBodyDemoScene makes the slimes first, then the
 * fingers bound to the sheet, then the grab drivers, and initializes the drivers last. From then
 * on FingerSlimePicker runs each frame and, on a new touch, moves a finger's handle and its
 * AnchorScript to the same slime. Those two must change together, since the picker compares only
 * AnchorScript to tell whether a finger is already bound.
 */
#include "scenes/SoftBodyDemoScene.h"

#include "core/WModel.h"
#include "engine/input/Input.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemComponent.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailComponent.h"
#include "engine/scene/World.h"
#include "engine/softbody/ParticleActor.h"
#include "engine/softbody/ParticleHandleComponent.h"
#include "engine/softbody/SoftBodyWorld.h"
#include "engine/softbody/TriangleMesh.h"
#include "engine/time/Random.h"
#include "play/FingerNames.h"
#include "play/MultiFingerDistance.h"
#include "play/MultipleHandlerinput.h"
#include "scenes/ParticleMeshView.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace plimmo {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using SlimeType = MultiFingerDistance::SlimeType;

constexpr float kCameraDistance = 10.0f;
constexpr float kViewHeight = 10.0f;
const Color kBackground = Color::FromBytes(24, 22, 30);

// ---- small scene components of this demo

// Lights the scene from its object's forward.
class DemoLight : public engine::Component {
protected:
    // Sends the direction again each frame, so a turned light object takes effect at once; without
    // a Renderer service nothing happens.
    void Update() override {
        if (auto* renderer = world().Service<engine::Renderer>()) {
            engine::SceneLighting lighting;
            lighting.direction = transform().forward();
            renderer->SetLighting(lighting);
        }
    }
};

// A slime a finger can be bound to.
struct DemoSlime {
    // Both members belong to the same object: the actor supplies the particles and grab drives
    // them. Either Ref may be empty, so SlimeUnder tests both before use.
    engine::Ref<engine::ParticleActor> actor;
    engine::Ref<MultiFingerDistance> grab;
};

// Binds its finger, when it touches down, to the slime under the touch: the finger's handle to that
// slime's actor and its MultipleHandlerinput to that slime's MultiFingerDistance. Runs just before the
// finger follows the touch, and never while the finger holds something.
class FingerSlimePicker : public engine::Component {
public:
    explicit FingerSlimePicker(std::vector<DemoSlime> slimes) : slimes_(std::move(slimes)) {}
    // One step ahead of MultipleHandlerinput, so on the frame of the touch the finger already
    // works with the new slime. Run later, it would start the touch on the slime of its previous
    // one.
    int ExecutionOrder() const override { return MultipleHandlerinput::kExecutionOrder - 1; }

protected:
    void Update() override {
        auto* finger = gameObject().GetComponent<MultipleHandlerinput>();
        auto* handle = gameObject().GetComponent<engine::ParticleHandleComponent>();
        const engine::Touch* touch = BeganTouch(finger);
        // An active handle is taken as a grab in progress. Switching its actor then would leave it
        // with particles of another slime, so the touch does not rebind it.
        if (!finger || !handle || !touch || handle->isActiveAndEnabled()) return;
        const DemoSlime* chosen = SlimeUnder(WorldPointOf(*touch));
        // The actor and the grab are always set as a pair, so a matching grab means the handle has
        // the right actor too.
        if (!chosen || finger->AnchorScript == chosen->grab) return;
        handle->SetActor(chosen->actor);
        finger->AnchorScript = chosen->grab;
    }

private:
    // Gives the touch with this finger's id, but only in the frame it begins; in later phases the
    // result is null. A null finger is accepted, which lets Update call this before its own null
    // checks.
    const engine::Touch* BeganTouch(const MultipleHandlerinput* finger) const {
        const auto* input = world().Service<engine::Input>();
        if (!input || !finger) return nullptr;
        for (const engine::Touch& touch : input->touches())
            if (touch.fingerId == finger->FingerID)
                return touch.phase == engine::TouchPhase::Began ? &touch : nullptr;
        return nullptr;
    }

    // Projects the touch onto the finger's own depth. With the finger at z = 0 and the camera at z
    // = -10 that depth is 10, so the point lies in the slimes' plane. Without a main camera the
    // touch position is returned unchanged.
    Vector2 WorldPointOf(const engine::Touch& touch) const {
        engine::CameraComponent* camera = engine::CameraComponent::Main(world());
        if (!camera) return touch.position;
        const float depth = camera->WorldToScreenPoint(transform().position()).z;
        const Vector3 point = camera->ScreenToWorldPoint(Vector3(touch.position, depth));
        return {point.x, point.y};
    }

    // The slime whose particles' box holds the point, else the one whose box is nearest.
    const DemoSlime* SlimeUnder(Vector2 point) const {
        const DemoSlime* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (const DemoSlime& slime : slimes_) {
            // A slime without particles has no box: low and high would keep their inverted
            // starting values and the clamp below would mean nothing.
            if (!slime.actor || !slime.grab || slime.actor->positions().empty()) continue;
            // Starts inside out, so the first particle sets both corners. Depth is ignored, as the
            // test is made across and up only.
            Vector2 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
            for (const Vector3& p : slime.actor->positions()) {
                low = glm::min(low, Vector2(p));
                high = glm::max(high, Vector2(p));
            }
            // Clamping gives the nearest point of the box, so a touch inside has distance 0. The
            // sheet at rest reaches from x = -2.1 to 2.1 and y = 0.3 to 4.5; a touch at (3, 2)
            // clamps to (2.1, 2) and is 0.9 away.
            const float distance = glm::distance(point, glm::clamp(point, low, high));
            // The strict comparison lets the earlier slime in the list win a tie, for instance
            // when a touch lies inside both boxes.
            if (distance < bestDistance) {
                best = &slime;
                bestDistance = distance;
            }
        }
        // Still null when no slime could be tested; Update then keeps the finger's present
        // binding.
        return best;
    }

    std::vector<DemoSlime> slimes_;
};

// ---- the pieces of the scene

void MakeCamera(engine::World& world) {
    GameObject& object = world.CreateObject("Main Camera");
    object.SetTag(engine::CameraComponent::kMainCameraTag);
    object.transform().SetPosition({0.0f, 0.0f, -kCameraDistance});
    auto& camera = object.AddComponent<engine::CameraComponent>();
    // 2 * atan(5 / 10) is about 53 degrees, the vertical angle that shows 10 units at the plane z
    // = 0.
    camera.settings().fieldOfView = glm::degrees(2.0f * std::atan(kViewHeight * 0.5f / kCameraDistance));
    camera.settings().backgroundColor = kBackground;
}

void MakeLight(engine::World& world) {
    GameObject& object = world.CreateObject("Light");
    object.transform().SetRotation(engine::math::Euler(35.0f, -25.0f, 0.0f));
    object.AddComponent<DemoLight>();
}

// Each call makes a new material, so one slime can be recoloured without touching the other.
std::shared_ptr<engine::Material> SlimeMaterial(Color colour) {
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Lit);
    material->SetColor(colour);
    material->SetFloat(engine::Material::kGloss, 0.8f);
    material->SetFloat(engine::Material::kSpecular, 0.7f);
    material->SetFloat(engine::Material::kRimStrength, 0.35f);
    return material;
}

// A template so that a sheet definition and a body definition take the same path; the definition's
// type picks the actor's constructor.
template <class Def>
engine::ParticleActor& MakeSlimeObject(engine::World& world, const char* name, Vector2 centre, const Def& def,
                                       Color colour) {
    GameObject& object = world.CreateObject(name);
    object.transform().SetPosition({centre.x, centre.y, 0.0f});
    auto& actor = object.AddComponent<engine::ParticleActor>(def);
    // The mesh starts with nothing but its name, unlike a catalogue slime's, which is complete
    // when it is added.
    object.AddComponent<engine::MeshFilter>(std::make_shared<engine::Mesh>(name));
    object.AddComponent<engine::MeshRenderer>(SlimeMaterial(colour));
    object.AddComponent<ParticleMeshView>();
    return actor;
}

engine::ParticleActor& MakeSheet(engine::World& world) {
    engine::SoftSheetDef def;
    def.columns = 32;
    def.rows = 32;
    def.size = {4.2f, 4.2f};
    def.stretchStiffness = 0.6f;
    def.bendStiffness = 0.05f;
    // The held border keeps the sheet in place and gives it something to spring back to when
    // pulled.
    def.pinBorder = true;
    return MakeSlimeObject(world, kSoftBodyDemoSheet, kSoftBodyDemoSheetCentre, def,
                           kSoftBodyDemoSheetColour);
}

engine::ParticleActor& MakeBody(engine::World& world) {
    const engine::TriangleMesh shape = engine::TriangleMesh::RoundedBox(Vector3(1.5f, 1.1f, 0.45f), 0.4f, 6);
    engine::SoftBodyDef def;
    def.vertices = shape.vertices;
    def.triangles = shape.triangles;
    def.particleSpacing = 0.18f;
    def.stiffness = 0.3f;
    // The two plastic values let the body keep a pulled shape. The sheet's definition sets
    // neither.
    def.plasticYield = 0.03f;
    def.plasticCreep = 1.0f;
    return MakeSlimeObject(world, kSoftBodyDemoBody, kSoftBodyDemoBodyCentre, def, kSoftBodyDemoBodyColour);
}

// The mesh and material are made inside the builder, so each sprinkle owns its material and can
// have a colour of its own.
engine::Template SprinkleTemplate() {
    return engine::Template("SoftBodyDemo/Sprinkle", [](GameObject& root) {
        root.transform().SetLocalScale({0.06f, 0.16f, 0.06f});
        root.AddComponent<engine::MeshFilter>(engine::MeshBuilder::Cube());
        root.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>(engine::ShaderKind::Lit));
    });
}

MultiFingerDistance& AddGrab(engine::ParticleActor& actor, SlimeType type) {
    auto& grab = actor.gameObject().AddComponent<MultiFingerDistance>();
    grab.ThisSlimeType = type;
    return grab;
}

// Sixteen glows around the finger, one hue per finger effect.
void AddEffects(GameObject& finger, MultipleHandlerinput& input) {
    for (int id = 0; id < kFingerEffectCount; ++id) {
        GameObject& object = finger.world().CreateObject("Effect " + std::to_string(id), &finger);
        auto& effect = object.AddComponent<engine::ParticleSystemComponent>();
        effect.playOnAwake = false;
        engine::ParticleSettings& s = effect.effect.settings;
        s.startLifetime = {0.4f, 0.8f};
        s.startSpeed = {0.3f, 1.2f};
        s.startSize = {0.12f, 0.3f};
        // Effect 0 is white; the others spread round the colour wheel, so id 4 has hue 0.25 and id
        // 8 has 0.5. The last, id 15, stops at 0.9375, short of 1, which would be red again.
        s.startColor =
            id == 0 ? Color(1.0f, 1.0f, 1.0f, 0.8f) : engine::Random::HSVToRGB(id / 16.0f, 0.7f, 1.0f);
        // Fades only the opacity, from full to none, so the hue chosen above stays the same over a
        // particle's life.
        s.colorOverLifetime = {Color::White(), Color(1.0f, 1.0f, 1.0f, 0.0f)};
        s.endSizeFactor = 0.3f;
        s.rateOverTime = 30.0f;
        s.rateOverDistance = 8.0f;
        s.shape = engine::EmitterShape::Sphere;
        s.radius = 0.15f;
        auto material = std::make_shared<engine::Material>(engine::ShaderKind::Particle);
        material->SetBlendMode(engine::BlendMode::Additive);
        effect.SetMaterial(material);
        object.SetActive(false);
        input.particles.emplace_back(effect);
    }
}

// The trail narrows from 0.22 units to nothing and fades out over its 0.35 seconds, so its tail
// has no hard end.
void AddTrail(GameObject& finger) {
    auto& trail = finger.AddComponent<engine::TrailComponent>();
    trail.trail.time = 0.35f;
    trail.trail.startWidth = 0.22f;
    trail.trail.endWidth = 0.0f;
    trail.trail.startColor = Color(1.0f, 1.0f, 1.0f, 0.7f);
    trail.trail.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    trail.trail.minVertexDistance = 0.04f;
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Particle);
    material->SetBlendMode(engine::BlendMode::Additive);
    trail.SetMaterial(material);
}

// The id also indexes kSoftBodyDemoFingers, which has two names, so it must be 0 or 1. The slime
// passed in is only the first binding; the picker may change it at the next touch.
MultipleHandlerinput& MakeFinger(engine::World& world, int id, engine::ParticleActor& slime, WModel& model) {
    GameObject& finger = world.CreateObject(kSoftBodyDemoFingers[id]);
    finger.transform().SetPosition({0.0f, 0.0f, 0.0f});
    auto& handle =
        finger.AddComponent<engine::ParticleHandleComponent>(engine::Ref<engine::ParticleActor>(slime));
    model.FingerHandler.emplace_back(handle);
    AddTrail(finger);
    auto& input = finger.AddComponent<MultipleHandlerinput>();
    input.FingerID = id;
    AddEffects(finger, input);
    return input;
}

} // namespace

void BuildSoftBodyDemoScene(engine::World& world) {
    engine::Solver& solver = engine::SoftBodyWorld::Of(world).solver();
    // The body has no pinned border, so with gravity on nothing set up here would hold it at its
    // place.
    solver.Parameters().gravity = Vector3(0.0f);
    solver.UpdateParameters();
    MakeCamera(world);
    MakeLight(world);

    // Must exist before the fingers, because MakeFinger adds each handle to its FingerHandler
    // list.
    GameObject& modelObject = world.CreateObject("Model");
    modelObject.SetTag("ModelTag");
    WModel& model = modelObject.AddComponent<WModel>();

    engine::ParticleActor& sheet = MakeSheet(world);
    engine::ParticleActor& body = MakeBody(world);
    // Braced initializers run from left to right, so finger 0's handle is the first in
    // FingerHandler.
    MultipleHandlerinput* fingers[2] = {&MakeFinger(world, 0, sheet, model),
                                        &MakeFinger(world, 1, sheet, model)};

    MultiFingerDistance& springy = AddGrab(sheet, SlimeType::FullScreen);
    springy.PushGlueParameters(100.0f);
    springy.PushWaterParameters(100.0f);
    springy.PushBoraxParameters(60.0f);
    MultiFingerDistance& shape = AddGrab(body, SlimeType::Shape);
    shape.PushDistance = 0.3f;
    // This list and the next two have two entries each and should keep equal lengths when a
    // sprinkle is added.
    shape.SprinkleTemplates = {SprinkleTemplate(), SprinkleTemplate()};
    shape.SprinkleColor_Arr = {Color::FromBytes(255, 240, 120), Color::White()};
    shape.MultiCol_Arr = {false, true};
    shape.PushGlueParameters(100.0f);

    // The sheet comes first and so wins ties in SlimeUnder.
    const std::vector<DemoSlime> slimes = {{sheet, springy}, {body, shape}};
    for (MultipleHandlerinput* finger : fingers) {
        // Matches the sheet actor that MakeFinger gave the handle, so the pair agrees before the
        // first touch.
        finger->AnchorScript = springy;
        finger->gameObject().AddComponent<FingerSlimePicker>(slimes);
    }
    // Comes last, once the parameters, the sprinkle lists and the finger bindings are all in
    // place.
    springy.InitializePlimmo();
    shape.InitializePlimmo();
}

} // namespace plimmo
