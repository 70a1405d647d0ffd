/*
 * Drives a full app world by script: it gets past the home screen, shows a slime by name, feeds
 * touches given in world units, and measures the particles and the drawn mesh. Construction
 * reaches the in-game screen, and Open must then succeed before anything that reads the slime is
 * called. Gestures advance through Frame, which calls watch after each frame, so a test sees every
 * step of a stroke. The free functions at the end compare snapshots of positions or inspect a
 * mesh, and keep no state.
 */
#include "tests/feel/SlimePlay.h"

#include "core/PlimmoApp.h"
#include "core/WModel.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/softbody/ParticleActor.h"
#include "engine/softbody/ParticleHandleComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "play/MultiFingerDistance.h"
#include "scenes/SlimeViewBuilder.h"
#include "screens/AppUIManager.h"
#include "screens/PlimmoButton.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace plimmo::test {

namespace {

// The free catalogue card: opening it brings the in-game screen up without a coin or ad gate.
constexpr const char* kFreeCard = "Planets-1";

} // namespace

SlimePlay::SlimePlay(const std::function<void(ScreensWorld&)>& beforeStart) {
    // Runs before Start, so that a renderer, for example, is on the world from the first frame.
    if (beforeStart) beforeStart(s_);
    s_.store->SetInt("accepted-terms", 1);
    s_.store->SetInt("FBMulti", 0);
    s_.Start();
    s_.RunFrames(60);
    PlimmoButton* card = s_.HomeCard(kFreeCard);
    if (!card) {
        ADD_FAILURE() << "home has no card " << kFreeCard;
        return;
    }
    card->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    // Waits for the fade image as well: inGame alone can be true while the fade is still enabled.
    const bool inGame = s_.RunUntil([this] { return s_.ui().inGame() && !s_.ui()._fadeImage->enabled(); });
    EXPECT_TRUE(inGame) << "the in-game screen never came up";
}

bool SlimePlay::Open(const std::string& shapeName, int settleFrames) {
    s_.app().Notify(shapeName);
    s_.RunFrames(settleFrames);
    auto* scene = s_.app().GetModel<WModel>();
    MultiFingerDistance* grab = scene ? scene->CurrentPlimmoHandler.get() : nullptr;
    // The name is compared too, since a slime from an earlier Open could otherwise pass for the
    // new one.
    if (!grab || !grab->actor || !grab->actor->actor() || s_.ShownSlime() != shapeName) {
        ADD_FAILURE() << "no soft slime \"" << shapeName << "\" is shown";
        return false;
    }
    return true;
}

// Projects a point on the world's z = 0 plane through the main camera, so gestures can be written
// in the same units as particle positions.
engine::Vector2 SlimePlay::ScreenOf(engine::Vector2 world) const {
    engine::CameraComponent* camera = engine::CameraComponent::Main(s_.world);
    const engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    return {screen.x, screen.y};
}

void SlimePlay::Down(int finger, engine::Vector2 at) {
    s_.input->FeedTouchDown(finger, ScreenOf(at));
}

void SlimePlay::Move(int finger, engine::Vector2 to) {
    s_.input->FeedTouchMove(finger, ScreenOf(to));
}

void SlimePlay::Up(int finger, engine::Vector2 at) {
    s_.input->FeedTouchUp(finger, ScreenOf(at));
}

// The frames run by the constructor and by Open go straight to the world and do not reach watch.
void SlimePlay::Frame() {
    s_.RunFrames(1);
    if (watch) watch();
}

void SlimePlay::Frames(int n) {
    for (int i = 0; i < n; ++i)
        Frame();
}

void SlimePlay::MoveTogether(const std::vector<int>& fingers, const std::vector<engine::Vector2>& from,
                             const std::vector<engine::Vector2>& to, int frames) {
    // Starts at 1 because the fingers are already at from: with 4 frames, t is 0.25, 0.5, 0.75 and
    // 1, so the last frame has them at to. All three lists need one entry per finger.
    for (int f = 1; f <= frames; ++f) {
        const float t = static_cast<float>(f) / static_cast<float>(frames);
        for (std::size_t i = 0; i < fingers.size(); ++i)
            Move(fingers[i], from[i] + (to[i] - from[i]) * t);
        Frame();
    }
}

// Takes frames + 2 frames in all: one for the touch, the moves, one for the lift. All fingers go
// down before the first frame runs, so a pinch starts with both at once.
void SlimePlay::Stroke(const std::vector<int>& fingers, const std::vector<engine::Vector2>& from,
                       const std::vector<engine::Vector2>& to, int frames) {
    for (std::size_t i = 0; i < fingers.size(); ++i)
        Down(fingers[i], from[i]);
    Frame();
    MoveTogether(fingers, from, to, frames);
    for (std::size_t i = 0; i < fingers.size(); ++i)
        Up(fingers[i], to[i]);
    Frame();
}

// Dereferences without a check: valid only while a slime is shown, that is, after Open returned
// true.
MultiFingerDistance& SlimePlay::Grab() const {
    return *s_.app().GetModel<WModel>()->CurrentPlimmoHandler;
}

engine::ParticleActor& SlimePlay::Actor() const {
    return *Grab().actor;
}

std::span<const engine::Vector3> SlimePlay::Positions() const {
    return Actor().positions();
}

bool SlimePlay::IsSheet() const {
    return Actor().sheet() != nullptr;
}

// Adds up the fingers' counts, so a particle held by two fingers would count twice.
int SlimePlay::HeldCount() const {
    int held = 0;
    for (const auto& handle : s_.app().GetModel<WModel>()->FingerHandler)
        if (handle) held += handle->heldCount();
    return held;
}

// Only ever sets marks, so passing the same vector each frame collects every particle held at any
// time in the gesture. A changed particle count resizes it and keeps the earlier marks that still
// fit.
void SlimePlay::MarkHeld(std::vector<bool>& held) const {
    held.resize(Positions().size());
    for (const auto& handle : s_.app().GetModel<WModel>()->FingerHandler) {
        if (!handle || handle->heldCount() == 0) continue;
        for (std::size_t i = 0; i < held.size(); ++i)
            if (handle->Holds(static_cast<int>(i))) held[i] = true;
    }
}

engine::Bounds SlimePlay::ParticleBounds() const {
    const auto positions = Positions();
    // Starts inside out, so the first particle sets both corners. With no particles the box stays
    // inverted.
    engine::Vector3 low(INFINITY), high(-INFINITY);
    for (const auto& p : positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return engine::Bounds::FromMinMax(low, high);
}

engine::Bounds SlimePlay::ViewBounds() const {
    return SlimeViewBounds(*engine::CameraComponent::Main(s_.world));
}

// The view widened to take in the resting box, so a slime that already reaches past the view at
// rest is not charged for it: a view to x = 2 and a rest to x = 3 allow 3.
engine::Bounds SlimePlay::AllowedBounds(const engine::Bounds& rest) const {
    const engine::Bounds view = ViewBounds();
    return engine::Bounds::FromMinMax(glm::min(view.min(), rest.min()), glm::max(view.max(), rest.max()));
}

// The mesh belongs to the slime now shown, so fetch it again after another Open.
const engine::Mesh& SlimePlay::DrawnMesh() const {
    return *Grab().gameObject().GetComponent<engine::MeshFilter>()->mesh();
}

// ---- measures

float LargestSpeed(std::span<const engine::Vector3> before, std::span<const engine::Vector3> after,
                   float seconds) {
    // seconds must be the time between the two snapshots: 0.001 units in 1/60 s is 0.06 units a
    // second. It is an average over that time.
    return LargestDistance(before, after) / seconds;
}

// Pairs particles by index, so both snapshots must come from the same slime. Extra entries in the
// longer one are ignored, and empty input gives 0.
float LargestDistance(std::span<const engine::Vector3> rest, std::span<const engine::Vector3> now) {
    float largest = 0.0f;
    for (std::size_t i = 0; i < std::min(rest.size(), now.size()); ++i)
        largest = std::max(largest, glm::distance(rest[i], now[i]));
    return largest;
}

float EnclosedVolume(const engine::Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    double sum = 0.0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const engine::Vector3 &a = v[t[i]], &b = v[t[i + 1]], &c = v[t[i + 2]];
        // Six times the signed volume of the tetrahedron from the origin to this triangle. On a
        // closed, evenly wound mesh the parts outside the body cancel, wherever the origin is. The
        // triangle (1,0,0), (0,1,0), (0,0,1) adds 1, which is a volume of 1/6.
        sum += glm::dot(a, glm::cross(b, c));
    }
    return static_cast<float>(std::abs(sum) / 6.0);
}

std::vector<std::pair<int, int>> SmoothEdges(const engine::Mesh& mesh, float degrees) {
    std::set<std::pair<int, int>> edges;
    const auto& t = mesh.triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            const int a = t[i + k], b = t[i + (k + 1) % 3];
            // The smaller index goes first, so an edge that two triangles walk in opposite
            // directions, 4-7 and 7-4, is stored once.
            edges.insert({std::min(a, b), std::max(a, b)});
        }
    std::vector<std::pair<int, int>> smooth;
    for (const auto& edge : edges)
        if (LargestNormalAngle(mesh, {edge}) < degrees) smooth.push_back(edge);
    return smooth;
}

float LargestNormalAngle(const engine::Mesh& mesh, const std::vector<std::pair<int, int>>& edges) {
    const auto& n = mesh.normals();
    // The smallest cosine belongs to the largest angle. Starting at 1 makes the answer 0 degrees
    // when there are no edges or no normals.
    float smallestCosine = 1.0f;
    for (const auto& [a, b] : edges) {
        if (static_cast<std::size_t>(std::max(a, b)) >= n.size()) continue;
        smallestCosine = std::min(smallestCosine, glm::dot(glm::normalize(n[a]), glm::normalize(n[b])));
    }
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
    // clamp prevents that.
    return glm::degrees(std::acos(std::clamp(smallestCosine, -1.0f, 1.0f)));
}

int CountLeftAtDepth(std::span<const engine::Vector3> before, std::span<const engine::Vector3> now,
                     const std::vector<bool>& held, float z, float tolerance) {
    const auto atDepth = [&](const engine::Vector3& p) { return std::abs(p.z - z) <= tolerance; };
    int left = 0;
    for (std::size_t i = 0; i < std::min({before.size(), now.size(), held.size()}); ++i)
        if (held[i] && atDepth(now[i]) && !atDepth(before[i])) ++left;
    return left;
}

// Every axis must fit, and touching the widened border still counts as inside.
bool Inside(const engine::Bounds& outer, const engine::Bounds& inner, float tolerance) {
    const engine::Vector3 slack(tolerance);
    return glm::all(glm::greaterThanEqual(inner.min(), outer.min() - slack)) &&
           glm::all(glm::lessThanEqual(inner.max(), outer.max() + slack));
}

} // namespace plimmo::test
