// The UI of a full screen: 200 widgets (160 sliced image buttons in a grid, 40 of them with a text label)
// under a scroll view, laid out and turned into draw lists each frame, drawn to a NullRenderer.
//   BM_UiFrameUnchanged   nothing changes between frames: layout runs, geometry comes from the caches
//   BM_UiFrameScrolling   the content moves every frame: every graphic's screen quads are rebuilt
//   BM_UiFrameRelabelled  one label changes its text every frame
// Target: well under 1 ms a frame.

#include "engine/input/Input.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using namespace engine;

struct Screen {
    World world;
    std::shared_ptr<NullRenderer> renderer = std::make_shared<NullRenderer>();
    RectTransform* content = nullptr;
    Text* firstLabel = nullptr;

    Screen() {
        auto input = std::make_shared<Input>();
        input->SetScreen(375, 812, 160);
        world.SetService(input);
        world.SetService<Renderer>(renderer);
        Build();
        Frame(); // the first frame lays out, shapes and rasterises everything
    }

    GameObject& Ui(const std::string& name, GameObject* parent) {
        GameObject& o = world.CreateObject(name, parent);
        o.AddComponent<RectTransform>();
        return o;
    }

    void Build() {
        auto sprite = SpriteLoader::White(32);
        sprite = Sprite::Create(sprite->texture(), sprite->rect(), {0.5f, 0.5f}, 100.0f, {8, 8, 8, 8});
        GameObject& canvas = Ui("Canvas", nullptr);
        canvas.AddComponent<CanvasScaler>();
        canvas.AddComponent<Canvas>();
        GameObject& view = Ui("Scroll View", &canvas);
        RectTransform::Of(view)->Stretch();
        view.AddComponent<RectMask2D>();
        auto& scroll = view.AddComponent<ScrollRect>();
        GameObject& contentObject = Ui("Content", &view);
        content = RectTransform::Of(contentObject);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        auto& grid = contentObject.AddComponent<GridLayoutGroup>();
        grid.SetCellSize({130, 110});
        grid.SetSpacing({10, 10});
        grid.SetConstraint(GridConstraint::FixedColumnCount);
        grid.SetConstraintCount(8);
        contentObject.AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
        scroll.SetContent(content);
        for (int i = 0; i < 160; ++i) {
            GameObject& cell = Ui("Cell " + std::to_string(i), &contentObject);
            auto& image = cell.AddComponent<Image>();
            image.SetSprite(sprite);
            image.SetType(ImageType::Sliced);
            cell.AddComponent<Button>();
            if (i >= 40) continue;
            GameObject& labelObject = Ui("Text", &cell);
            RectTransform::Of(labelObject)->Stretch();
            auto& label = labelObject.AddComponent<Text>();
            label.SetText("Slime " + std::to_string(i));
            label.SetFontSize(28);
            label.SetAlignment(TextAnchor::MiddleCenter);
            if (!firstLabel) firstLabel = &label;
        }
    }

    void Frame() {
        UiSystem& ui = UiSystem::Of(world);
        renderer->BeginFrame({375, 812});
        ui.RunLayout();
        ui.Draw();
        renderer->EndFrame();
    }
};

void BM_UiFrameUnchanged(benchmark::State& state) {
    Screen screen;
    for (auto _ : state)
        screen.Frame();
    state.counters["quads"] = UiSystem::Of(screen.world).lastQuadCount();
    state.counters["draws"] = UiSystem::Of(screen.world).lastBatchCount();
}
BENCHMARK(BM_UiFrameUnchanged)->Unit(benchmark::kMicrosecond);

void BM_UiFrameScrolling(benchmark::State& state) {
    Screen screen;
    float y = 0;
    for (auto _ : state) {
        y = y > 600 ? 0 : y + 3;
        screen.content->SetAnchoredPosition({0, y});
        screen.Frame();
    }
}
BENCHMARK(BM_UiFrameScrolling)->Unit(benchmark::kMicrosecond);

void BM_UiFrameRelabelled(benchmark::State& state) {
    Screen screen;
    int n = 0;
    for (auto _ : state) {
        // Eight texts in turn: after the first round each comes from the layout cache.
        screen.firstLabel->SetText("Slime " + std::to_string(n++ % 8));
        screen.Frame();
    }
}
BENCHMARK(BM_UiFrameRelabelled)->Unit(benchmark::kMicrosecond);

} // namespace
