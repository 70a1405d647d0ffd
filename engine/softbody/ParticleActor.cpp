/*
 * Ties a simulated body or sheet to a scene object. Awake turns the local definition into world
 * space, creates the actor in the Solver and binds a skin to its initial particles; after each
 * step the skin is deformed by the current particles and brought back into the object's space for
 * drawing. Enabling, disabling and destroying the component do the same to the actor. Methods look
 * the actor up through actor() and mostly do nothing when it is null.
 */
#include "engine/softbody/ParticleActor.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/softbody/SoftBody.h"
#include "engine/softbody/SoftBodyWorld.h"
#include "engine/softbody/SoftSheet.h"

namespace engine {

namespace {

// A mesh of its own drawn over a sheet blends its nearest grid particles.
constexpr int kSheetInfluences = 4;

// The w of 1 makes the matrix's translation apply to the vertices; triangle indices are unchanged.
TriangleMesh Transformed(const TriangleMesh& mesh, const Matrix4x4& m) {
    TriangleMesh out = mesh;
    for (Vector3& v : out.vertices)
        v = Vector3(m * Vector4(v, 1.0f));
    return out;
}

} // namespace

ParticleActor::ParticleActor(const SoftBodyDef& def) : bodyDef_(def) {
    // The mesh is copied because Awake needs it twice: to create the body and, when no drawn mesh
    // is set, as the surface to skin.
    bodyMesh_.vertices.assign(def.vertices.begin(), def.vertices.end());
    bodyMesh_.triangles.assign(def.triangles.begin(), def.triangles.end());
    bodyDef_->vertices = bodyMesh_.vertices;
    bodyDef_->triangles = bodyMesh_.triangles;
}

ParticleActor::ParticleActor(const SoftSheetDef& def) : sheetDef_(def) {}

Solver& ParticleActor::solver() const {
    return SoftBodyWorld::Of(world()).solver();
}

SoftBody* ParticleActor::body() const {
    Actor* a = actor();
    // Kind decides the cast, so the result is null for a sheet as well as for no actor.
    return a && a->Kind() == ActorKind::Body ? static_cast<SoftBody*>(a) : nullptr;
}

SoftSheet* ParticleActor::sheet() const {
    Actor* a = actor();
    return a && a->Kind() == ActorKind::Sheet ? static_cast<SoftSheet*>(a) : nullptr;
}

int ParticleActor::particleCount() const {
    const Actor* a = actor();
    return a ? a->ParticleCount() : 0;
}

std::span<const Vector3> ParticleActor::positions() const {
    const Actor* a = actor();
    return a ? a->Positions() : std::span<const Vector3>();
}

void ParticleActor::Awake() {
    SoftBodyWorld& service = SoftBodyWorld::Of(world());
    service.Register(*this);
    const Transform& t = transform();
    // Kept because skins bind to the initial particles: a mesh set after the object has moved must
    // still be placed where the actor was made.
    creationTransform_ = t.localToWorldMatrix();
    if (bodyDef_) {
        // Works on a copy, so bodyDef_ stays in local space for the skin matrix below.
        SoftBodyDef def = *bodyDef_;
        def.position = t.TransformPoint(def.position);
        def.rotation = t.rotation() * def.rotation;
        def.scale = t.lossyScale() * def.scale;
        id_ = service.solver().CreateBody(def);
    } else {
        SoftSheetDef def = *sheetDef_;
        const Vector3 scale = t.lossyScale();
        def.position = t.TransformPoint(def.position);
        def.rotation = t.rotation() * def.rotation;
        // A sheet is flat, so only x and y scale it: size (2, 1) under scale (3, 2, 5) becomes (6,
        // 2).
        def.size *= Vector2(scale.x, scale.y);
        id_ = service.solver().CreateSheet(def);
    }
    actor_ = service.solver().GetActor(id_);
    Actor* a = actor_;
    if (!a) return;
    if (drawnMesh_)
        BindSkin(Transformed(*drawnMesh_, creationTransform_));
    else if (bodyDef_)
        BindSkin(
            Transformed(bodyMesh_, creationTransform_ * glm::translate(Matrix4x4(1.0f), bodyDef_->position) *
                                       glm::mat4_cast(bodyDef_->rotation) *
                                       glm::scale(Matrix4x4(1.0f), bodyDef_->scale)));
    else
        BindSkin({std::vector<Vector3>(a->InitialPositions().begin(), a->InitialPositions().end()),
                  SoftSheet::GridTriangles(sheetDef_->columns, sheetDef_->rows)});
}

void ParticleActor::OnEnable() {
    if (Actor* a = actor()) a->SetEnabled(true);
}

void ParticleActor::OnDisable() {
    if (Actor* a = actor()) a->SetEnabled(false);
}

void ParticleActor::OnDestroy() {
    // The service can be gone before this component, and then there is no actor left to destroy
    // through it.
    if (SoftBodyWorld* service = world().Service<SoftBodyWorld>()) service->solver().DestroyActor(id_);
    id_ = {};
    actor_ = nullptr;
}

void ParticleActor::Reset() {
    if (Actor* a = actor()) {
        a->Reset();
        // Refreshed at once, so the drawn mesh does not keep the old shape until the next step.
        RefreshMesh();
    }
}

void ParticleActor::SetDrawnMesh(const TriangleMesh& localMesh) {
    // Stored before binding, since BindSkin reads drawnMesh_ to choose the influences; before
    // Awake, storing is all that happens.
    drawnMesh_ = localMesh;
    if (actor()) BindSkin(Transformed(localMesh, creationTransform_));
}

void ParticleActor::BindSkin(const TriangleMesh& worldMesh) {
    const Actor& a = *actor();
    // A body places each vertex through its own embedding. A sheet's own grid has one vertex per
    // particle, so one influence is enough, while a separate mesh blends four. The actor must
    // exist here.
    if (const SoftBody* b = body())
        skin_.BindEmbedded(worldMesh.vertices, worldMesh.triangles, b->Embed(worldMesh.vertices),
                           static_cast<std::size_t>(a.ParticleCount()));
    else
        skin_.Bind(worldMesh.vertices, worldMesh.triangles, a.InitialPositions(),
                   drawnMesh_ ? kSheetInfluences : 1);
    RefreshMesh();
}

void ParticleActor::AfterStep() {
    if (isActiveAndEnabled()) RefreshMesh();
}

void ParticleActor::RefreshMesh() {
    const Actor* a = actor();
    if (!a || !skin_.Bound()) return;
    skin_.Deform(a->RenderablePositions());
    // Into this object's space, so a renderer on the object draws the surface where it is.
    const Matrix4x4 toLocal = transform().worldToLocalMatrix();
    // Normals need the inverse transpose of worldToLocal, which is the transpose of localToWorld.
    // With object scale (2, 1, 1), world normal (0.6, 0.8, 0) becomes (1.2, 0.8, 0), about (0.83,
    // 0.55, 0) once normalized.
    const glm::mat3 normalToLocal = glm::transpose(glm::mat3(transform().localToWorldMatrix()));
    localVertices_.resize(skin_.Positions().size());
    localNormals_.resize(skin_.Normals().size());
    for (std::size_t v = 0; v < localVertices_.size(); ++v) {
        localVertices_[v] = Vector3(toLocal * Vector4(skin_.Positions()[v], 1.0f));
        localNormals_[v] = glm::normalize(normalToLocal * skin_.Normals()[v]);
    }
    // Goes up only when the local arrays were rewritten, so an unchanged number means an unchanged
    // mesh.
    ++meshVersion_;
}

} // namespace engine
