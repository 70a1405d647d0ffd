/*
 * Gives a World its UI service and takes its canvases through each frame. Of creates the service
 * with its event system on first use and installs two frame hooks: one sizes canvases before
 * pointer events are processed, the other runs layout and then draws. Register and Unregister
 * maintain the list from which each step takes a fresh, sorted set of live canvases. The text
 * objects are made on demand, and the atlas reaches its texture only when its version has changed.
 */
#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiDrawer.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
constexpr Vector2 kScreenWithoutInput{1125.0f / 3.0f, 2436.0f / 3.0f};
constexpr int kAtlasInitialSize = 512;
} // namespace

UiSystem::UiSystem(World& world) : world_(world), drawer_(std::make_unique<detail::UiDrawer>()) {}

UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Of(World& world) {
    // An existing service is returned at once, so the hooks below are added once, not on each
    // call.
    if (UiSystem* ui = world.Service<UiSystem>()) return *ui;
    auto ui = std::make_shared<UiSystem>(world);
    auto events = std::make_shared<EventSystem>(world);
    world.SetService(ui);
    world.SetService(events);
    // The hooks hold weak references: the World releases its services before its hooks.
    std::weak_ptr<UiSystem> weakUi = ui;
    std::weak_ptr<EventSystem> weakEvents = events;
    world.AddFrameHook(FramePhase::UIEvents, [weakUi, weakEvents](World&) {
        auto u = weakUi.lock();
        auto e = weakEvents.lock();
        // Sizing comes first so that pointer events meet canvases that already match the current
        // screen.
        if (u) u->UpdateCanvases();
        if (e) e->Process();
    });
    world.AddFrameHook(
        FramePhase::Render,
        [weakUi](World&) {
            if (auto u = weakUi.lock()) {
                // Layout has to settle the rectangles before Draw collects quads from them.
                u->RunLayout();
                u->Draw();
            }
        },
        kRenderOrder);
    return *ui;
}

Vector2 UiSystem::screenSize() const {
    if (const Input* input = world_.Service<Input>())
        return {static_cast<float>(input->screenWidth()), static_cast<float>(input->screenHeight())};
    return kScreenWithoutInput;
}

float UiSystem::screenDpi() const {
    const Input* input = world_.Service<Input>();
    return input ? input->dpi() : 160.0f;
}

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> live;
    // Entries whose canvas was destroyed are only skipped here; Register and Unregister remove
    // them.
    for (const Ref<Canvas>& c : canvases_)
        if (c && c->isActiveAndEnabled()) live.push_back(c.get());
    // Stability keeps registration order among equals: A, B, C with orders 1, 0, 0 come out as B,
    // C, A.
    std::stable_sort(live.begin(), live.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return live;
}

Canvas* UiSystem::CanvasOf(const GameObject& object) const {
    // Searched in registration order, not sortingOrder; the first canvas that contains the object
    // wins.
    for (const Ref<Canvas>& c : canvases_)
        if (c && c->isActiveAndEnabled() && object.IsChildOf(c->gameObject())) return c.get();
    return nullptr;
}

void UiSystem::Register(Canvas& canvas) {
    // Removing an earlier entry first keeps a canvas listed once and moves it to the end, behind
    // others of equal sortingOrder.
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
    canvases_.emplace_back(canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

FontLibrary& UiSystem::fonts() {
    if (!fonts_) fonts_ = std::make_unique<FontLibrary>();
    return *fonts_;
}

GlyphAtlas& UiSystem::glyphAtlas() {
    if (!atlas_) {
        // SyncAtlasTexture relies on Rgba32, because it copies the bytes straight into Color32
        // pixels.
        atlas_ = std::make_unique<GlyphAtlas>(AtlasFormat::Rgba32, kAtlasInitialSize);
        // Made with the atlas, so labels can batch on it before its first upload.
        atlasTexture_ = std::make_unique<Texture2D>(atlas_->Width(), atlas_->Height(), false);
        atlasTexture_->SetName("UI glyph atlas");
        atlasTexture_->SetWrapMode(WrapMode::Clamp);
    }
    return *atlas_;
}

TextLayout& UiSystem::textLayout() {
    // Creates the fonts and the atlas too if needed. As layout_ is declared after both members, it
    // is destroyed before them.
    if (!layout_) layout_ = std::make_unique<TextLayout>(fonts(), glyphAtlas());
    return *layout_;
}

void UiSystem::SyncAtlasTexture() {
    if (!atlas_ || atlas_->Version() == atlasVersion_) return;
    // The atlas can change size, and the texture must match it before the pixels are set.
    if (atlasTexture_->width() != atlas_->Width() || atlasTexture_->height() != atlas_->Height()) {
        atlasTexture_->Reinitialize(atlas_->Width(), atlas_->Height());
    }
    // Both keep row 0 first and four bytes per pixel in r, g, b, a order, so the uvs the text layer
    // hands out address the texture as they are.
    const auto& bytes = atlas_->Pixels();
    // A 512 x 512 atlas holds 1,048,576 bytes, which makes 262,144 pixels.
    std::vector<Color32> pixels(bytes.size() / 4);
    std::memcpy(pixels.data(), bytes.data(), pixels.size() * sizeof(Color32));
    atlasTexture_->SetPixels32(pixels);
    atlasVersion_ = atlas_->Version();
}

void UiSystem::UpdateCanvases() {
    const Vector2 screen = screenSize();
    for (Canvas* canvas : Canvases())
        canvas->UpdateForScreen(screen);
}

void UiSystem::RunLayout() {
    // Sized again because canvases may have been enabled or changed since the UIEvents phase.
    UpdateCanvases();
    for (Canvas* canvas : Canvases())
        LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->rectTransform());
}

void UiSystem::Draw() {
    Renderer* renderer = world_.Service<Renderer>();
    // Leaving before Build means the quad and batch counts keep their previous values.
    if (!renderer) return;
    drawer_->Build(*this, Canvases());
    drawer_->Submit(*renderer);
}

int UiSystem::lastQuadCount() const {
    return drawer_->quadCount();
}

int UiSystem::lastBatchCount() const {
    return drawer_->batchCount();
}

} // namespace engine
