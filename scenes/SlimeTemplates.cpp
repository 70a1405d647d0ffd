#include "scenes/SlimeTemplates.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/softbody/ParticleActor.h"
#include "engine/softbody/SolverParameters.h"
#include "play/CategoryIdentifier.h"
#include "play/MultiFingerDistance.h"
#include "scenes/ParticleMeshView.h"
#include "scenes/SceneResources.h"
#include "scenes/TextureLoader.h"
#include "scenes/content/ShapeCatalogue.h"
#include "scenes/content/SlimeView.h"

#include <map>

namespace plimmo {

namespace {

using SlimeType = MultiFingerDistance::SlimeType;

// Lattice spacing of the shape bodies, in world units (about 1,500 particles for a 3.6-unit heart).
constexpr float kBodySpacing = 0.2f;
// Damping of a catalogue slime: that of a recipe with half the water, so a slime from the catalogue
// moves like a made one rather than livelier than all of them.
constexpr float kCatalogueDamping = 0.95f;
// A sheet's own pull back to its made shape (the share of the way per 1/240 s): a pressed sheet is
// flat again within two seconds, yet it does not feel stiff under a finger.
constexpr float kSheetRestPull = 0.02f;

// What every soft slime runs on until a record's recipe changes it: no gravity (tilt gives it), the
// catalogue damping, the solver's substeps, the walls of the view.
engine::SolverParameters CatalogueSolverSettings(const engine::BoundsBox& walls) {
    engine::SolverParameters settings;
    settings.bounds = walls;
    settings.gravity = engine::Vector3(0.0f);
    settings.damping = kCatalogueDamping;
    return settings;
}

// The slime textures, each loaded when a slime that shows it is built and kept only while a slime
// does: a closed slime lets its texture go, and slimes shown at once share it.
class TextureShelf {
public:
    std::shared_ptr<engine::Texture2D> Take(const engine::World& world, const std::string& path) {
        std::weak_ptr<engine::Texture2D>& slot = shelf_[path];
        if (auto shared = slot.lock()) return shared;
        auto texture = LoadTexture(SceneResources(world), path);
        slot = texture;
        return texture;
    }

private:
    std::map<std::string, std::weak_ptr<engine::Texture2D>> shelf_;
};

std::shared_ptr<engine::Mesh> Scaled(const engine::Mesh& mesh, float scale) {
    auto copy = mesh.Clone();
    std::vector<engine::Vector3> vertices(copy->vertices().begin(), copy->vertices().end());
    for (auto& v : vertices)
        v *= scale;
    copy->SetVertices(std::move(vertices));
    return copy;
}

void AddSoftBody(engine::GameObject& root, const std::shared_ptr<engine::Mesh>& mesh) {
    std::vector<std::uint32_t> triangles(mesh->triangles().begin(), mesh->triangles().end());
    engine::SoftBodyDef def;
    def.vertices = mesh->vertices();
    def.triangles = triangles;
    def.particleSpacing = kBodySpacing;
    def.stiffness = 0.35f;
    def.plasticYield = 0.03f;
    def.plasticCreep = 1.0f;
    root.AddComponent<engine::ParticleActor>(def);
}

void AddSheet(engine::GameObject& root) {
    engine::SoftSheetDef def;
    def.columns = SlimeView::kSheetColumns; // one particle per vertex of the sheet mesh
    def.rows = SlimeView::kSheetRows;
    def.size = {SlimeView::kSheetWidth, SlimeView::kSheetHeight};
    def.stretchStiffness = 0.6f;
    def.bendStiffness = 0.05f;
    def.restPull = kSheetRestPull;
    def.pinBorder = true;
    root.AddComponent<engine::ParticleActor>(def);
}

void BuildSlime(engine::GameObject& root, const ShapeEntry& entry, TextureShelf& textures,
                const engine::BoundsBox& walls) {
    auto texture = entry.texture.empty() ? nullptr : textures.Take(root.world(), std::string(entry.texture));
    auto material = ShapeCatalogue::MakeMaterial(entry, std::move(texture));
    auto& category = root.AddComponent<CategoryIdentifier>();
    category.Category = std::string(entry.Category);
    category.ExtraData = std::string(entry.ExtraData);
    category.OriginalMaterial = material;

    std::shared_ptr<engine::Mesh> mesh = entry.makeMesh();
    if (entry.body == SlimeBody::ShapeBody) mesh = Scaled(*mesh, SlimeView::kBodyScale);
    root.AddComponent<engine::MeshFilter>(mesh);
    root.AddComponent<engine::MeshRenderer>(material);
    if (entry.body == SlimeBody::Clay) return; // shaped by touches directly, no particles

    if (entry.body == SlimeBody::ShapeBody)
        AddSoftBody(root, mesh);
    else
        AddSheet(root);
    auto& view = root.AddComponent<ParticleMeshView>();
    if (entry.body == SlimeBody::FullScreenSheet) {
        view.facesCamera = true;
        view.reliefHeight = SlimeView::kSheetReliefHeight;
        view.reliefSpacing = SlimeView::kSheetReliefSpacing;
    }
    auto& grab = root.AddComponent<MultiFingerDistance>();
    grab.ThisSlimeType = entry.body == SlimeBody::ShapeBody ? SlimeType::Shape : SlimeType::FullScreen;
    grab.PushIn = entry.body != SlimeBody::ShapeBody;
    grab.SolverSettings = CatalogueSolverSettings(walls);
}

} // namespace

std::vector<ShapeTemplate> RegisterSlimeTemplates(engine::World& world, const engine::BoundsBox& walls) {
    auto textures = std::make_shared<TextureShelf>();
    std::vector<ShapeTemplate> shapes;
    for (const ShapeEntry& entry : ShapeCatalogue::Entries()) {
        const std::string path = "Shapes/" + std::string(entry.name);
        engine::Template prefab(path, [&entry, textures, walls](engine::GameObject& root) {
            BuildSlime(root, entry, *textures, walls);
        });
        world.Templates().Register(path, prefab);
        shapes.push_back({prefab, std::string(entry.Category)});
    }
    return shapes;
}

} // namespace plimmo
