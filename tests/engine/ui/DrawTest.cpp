// What the UI hands the renderer: quads per graphic, batches per texture and clip, alpha, and the
// geometry cache.

#include "UiFixture.h"
#include "engine/platform/Application.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <vector>

namespace engine::testing {
namespace {

// Checked at compile time, so changing one of the two constants without the other stops the build.
static_assert(UiSystem::kRenderOrder == Application::kUiOrder, "the UI draws in the platform's UI slot");

// Keeps the vertices of every DrawQuads of the last frame.
class CapturingRenderer : public NullRenderer {
public:
    // One DrawQuads call. The texture is a borrowed pointer, null for a graphic without a sprite;
    // the vertices are the struct's own copy.
    struct Quads {
        const Texture2D* texture;
        std::vector<QuadVertex> vertices;
        std::optional<RectInt> clip;
    };
    void BeginFrame(Vector2Int size) override {
        NullRenderer::BeginFrame(size);
        // Clearing here leaves only the last frame to look at, however many frames a test runs.
        draws.clear();
    }
    void DrawQuads(const Texture2D* texture, std::span<const QuadVertex> vertices,
                   std::optional<RectInt> clip) override {
        NullRenderer::DrawQuads(texture, vertices, clip);
        // The span only refers to the caller's memory, so the vertices are copied to outlive the
        // call.
        draws.push_back({texture, {vertices.begin(), vertices.end()}, clip});
    }
    std::vector<Quads> draws;
};

// A graphic that counts how often its quads are built.
class CountingGraphic : public Graphic {
public:
    int builds = 0;

protected:
    void PopulateMesh(std::vector<QuadVertex>& quads) const override {
        // The override is const, so the count goes up through a cast; the component itself is
        // created non-const, which makes the write legal.
        ++const_cast<CountingGraphic*>(this)->builds;
        const Rect r = rectTransform().rect();
        const Color32 c = Color32::From(DrawColor());
        // The corners go round the rect from (x, y) by way of (x, yMax), the order in which
        // triangles 0-1-2 and 0-2-3 cover it exactly once.
        quads.push_back({{r.x, r.y}, {0, 0}, c});
        quads.push_back({{r.x, r.yMax()}, {0, 1}, c});
        quads.push_back({{r.xMax(), r.yMax()}, {1, 1}, c});
        quads.push_back({{r.xMax(), r.y}, {1, 0}, c});
    }
};

class Drawing : public UiFixture {
protected:
    Drawing() : canvas(MakeCanvas()) {
        world.SetService<Renderer>(renderer);
        // Opens the renderer's frame from inside the world's own frame. It has to run ahead of the
        // UI's drawing, hence the very low order: a later BeginFrame would clear the quads just
        // recorded. The lambda holds its own shared pointer, so the renderer lives as long as the
        // hook.
        world.AddFrameHook(
            FramePhase::Render,
            [r = renderer](World&) {
                r->BeginFrame({375, 812});
            },
            -1000);
    }

    // A 90 x 90 white texture with a 30-pixel border, as the generated panel sprite.
    static std::shared_ptr<Sprite> PanelSprite(std::shared_ptr<Texture2D> texture = nullptr) {
        // Each call without a texture makes a new one, so images that should share a batch must
        // share one sprite or be given the same texture.
        if (!texture) {
            texture = std::make_shared<Texture2D>(90, 90);
            texture->Fill({255, 255, 255, 255});
        }
        return Sprite::Create(texture, {0, 0, 90, 90}, {0.5f, 0.5f}, 100.0f, {30, 30, 30, 30});
    }

    Image& MakeImage(const std::string& name, GameObject& parent, Vector2 size, Vector2 position = {0, 0}) {
        return MakeUi(name, parent, size, position).AddComponent<Image>();
    }

    // The x coordinates of the distinct vertex columns of a draw, left to right.
    static std::vector<float> Columns(const std::vector<QuadVertex>& vertices) {
        // Neighbouring quads repeat the x of their common edge; positions closer than 0.001 px
        // count as one column, so float noise adds none.
        std::vector<float> xs;
        for (const QuadVertex& v : vertices)
            if (std::none_of(xs.begin(), xs.end(),
                             [&](float x) { return std::abs(x - v.position.x) < 0.001f; }))
                xs.push_back(v.position.x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }

    // Area covered by the quads (each as two triangles 0-1-2, 0-2-3).
    static float Area(const std::vector<QuadVertex>& v) {
        // Half the cross product of two sides. The absolute value makes the winding irrelevant,
        // and overlapping quads count twice, so an overlap shows up as too much area.
        auto tri = [](Vector2 a, Vector2 b, Vector2 c) {
            return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        };
        float area = 0;
        // Written as i + 3 < size so that an empty list gives 0 without an unsigned subtraction
        // wrapping round.
        for (size_t i = 0; i + 3 < v.size(); i += 4)
            area += tri(v[i].position, v[i + 1].position, v[i + 2].position) +
                    tri(v[i].position, v[i + 2].position, v[i + 3].position);
        return area;
    }

    // Declared before the canvas, so it is already built when the canvas is made and when the
    // constructor body registers it.
    std::shared_ptr<CapturingRenderer> renderer = std::make_shared<CapturingRenderer>();
    GameObject& canvas;
};

TEST_F(Drawing, ASlicedPanelKeepsItsBorderWidthsAndStretchesTheMiddle) {
    struct Case {
        Vector2 size;               // canvas units
        std::vector<float> columns; // pixels, the panel's left edge at 0
    };
    // The canvas has 3 units to a pixel, so 900 units are 300 px. At 45 units the two borders need
    // 60, so each shrinks by 45/60 to 22.5 units, or 7.5 px; the middle has no width left and
    // three columns remain instead of four.
    const Case cases[] = {
        {{900, 300}, {0, 10, 290, 300}}, // border 30 units = 10 px each side
        {{45, 300}, {0, 7.5f, 15}},      // narrower than both borders: they shrink together
    };
    for (const Case& c : cases) {
        Image& image = MakeImage("Panel", canvas, c.size);
        image.SetSprite(PanelSprite());
        image.SetType(ImageType::Sliced);
        world.RunFrames(1);
        ASSERT_EQ(renderer->draws.size(), 1u);
        std::vector<float> columns = Columns(renderer->draws[0].vertices);
        const float left = columns.front();
        // The panel is centred on a 375 px screen, so its left edge is at 37.5 px or more;
        // measuring from that edge lets the cases list plain widths.
        for (float& x : columns)
            x -= left;
        ASSERT_EQ(columns.size(), c.columns.size()) << c.size.x;
        for (size_t i = 0; i < columns.size(); ++i)
            EXPECT_NEAR(columns[i], c.columns[i], 0.01f) << c.size.x << " column " << i;
        // Nine square units make one square pixel: 900 x 300 / 9 = 30000 = 300 x 100. A gap or an
        // overlap between the pieces would change the sum.
        EXPECT_NEAR(Area(renderer->draws[0].vertices), c.size.x * c.size.y / 9, 0.05f);
        // The panel must be gone before the next case, which expects its own quads alone in the
        // single draw.
        image.gameObject().Destroy();
        world.RunFrames(1);
    }
}

TEST_F(Drawing, WithoutItsCentreASlicedPanelDrawsOnlyTheFrame) {
    Image& image = MakeImage("Frame", canvas, {900, 300});
    image.SetSprite(PanelSprite());
    image.SetType(ImageType::Sliced);
    image.SetFillCenter(false);
    world.RunFrames(1);
    ASSERT_EQ(renderer->draws.size(), 1u);
    // Nine pieces less the centre, with four vertices each.
    EXPECT_EQ(renderer->draws[0].vertices.size(), 8u * 4u);
}

TEST_F(Drawing, AFilledImageCoversItsFillAmountOfTheRect) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float centroidX; // sign of the covered part's centre of mass, relative to the rect's centre
    };
    // Clockwise from the bottom heads left, so that part lies left of the centre, and the
    // counter-clockwise half lies right. The radial amounts are multiples of an eighth, where the
    // cut meets a corner or the middle of an edge and the share of the area equals the amount:
    // 0.125 covers 2500 of 20000 square pixels.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.5f, -1},
        {FillMethod::Horizontal, 1, true, 0.25f, +1},
        {FillMethod::Radial360, static_cast<int>(RadialOrigin::Bottom), true, 0.125f, -1},
        {FillMethod::Radial360, static_cast<int>(RadialOrigin::Bottom), true, 0.5f, -1},
        {FillMethod::Radial360, static_cast<int>(RadialOrigin::Bottom), false, 0.5f, +1},
        {FillMethod::Radial360, static_cast<int>(RadialOrigin::Top), true, 0.875f, 0},
        {FillMethod::Radial360, static_cast<int>(RadialOrigin::Left), true, 1.0f, 0},
    };
    Image& image = MakeImage("Fill", canvas, {600, 300});
    image.SetType(ImageType::Filled);
    // 600 x 300 units in pixels.
    const float full = 200.0f * 100.0f;
    for (const Case& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        world.RunFrames(1);
        ASSERT_EQ(renderer->draws.size(), 1u);
        const auto& v = renderer->draws[0].vertices;
        EXPECT_NEAR(Area(v) / full, c.amount, 1e-3f) << "amount " << c.amount;
        // Sums the vertices' distances from the screen's middle, 187.5 px. They are not weighted
        // by area, so only the sign means anything; cases marked 0 skip the check.
        float sx = 0;
        for (const QuadVertex& q : v)
            sx += q.position.x - 187.5f;
        if (c.centroidX != 0) {
            EXPECT_GT(sx * c.centroidX, 0.0f) << "amount " << c.amount;
        }
    }
}

TEST_F(Drawing, GraphicsSharingATextureAndClipAreDrawnInOneCall) {
    auto sprite = PanelSprite();
    for (int i = 0; i < 3; ++i)
        MakeImage("Panel" + std::to_string(i), canvas, {200, 200}, {-300.0f + 300 * i, 600})
            .SetSprite(sprite);
    world.RunFrames(1);
    ASSERT_EQ(renderer->draws.size(), 1u);
    EXPECT_EQ(renderer->draws[0].vertices.size(), 3u * 4u);
    EXPECT_EQ(renderer->draws[0].texture, sprite->texture().get());

    // A plain image between them breaks the run; order is kept.
    MakeImage("Plain", canvas, {100, 100}).gameObject().SetSiblingIndex(1);
    world.RunFrames(1);
    // The order is now Panel0, Plain, Panel1, Panel2. The last two still share a call, but Panel0
    // cannot join them without being drawn out of order.
    ASSERT_EQ(renderer->draws.size(), 3u);
    EXPECT_EQ(renderer->draws[1].texture, nullptr);
}

TEST_F(Drawing, AMaskClipsItsChildrenToItsScreenRect) {
    GameObject& viewport = MakeUi("Viewport", canvas, {600, 300}, {0, 0});
    viewport.AddComponent<RectMask2D>();
    MakeImage("Inside", viewport, {300, 300});
    MakeImage("Outside", viewport, {90, 90}, {0, 900}); // wholly above the viewport: culled
    // At the same place as the culled image but outside the mask, which shows that the mask and
    // not the position removed the other one.
    MakeImage("Free", canvas, {90, 90}, {0, 900});
    world.RunFrames(1);
    // Both remaining images have no texture; the differing clip alone keeps them in separate
    // calls.
    ASSERT_EQ(renderer->draws.size(), 2u);
    ASSERT_TRUE(renderer->draws[0].clip.has_value());
    // The viewport is 200 x 100 px around (187.5, 406), so its bottom is at 356. The half pixel on
    // the left is rounded down and the width stays 200.
    EXPECT_EQ(*renderer->draws[0].clip, (RectInt{87, 356, 200, 100})); // 87.5 .. 287.5 px
    EXPECT_EQ(renderer->draws[0].vertices.size(), 4u);
    EXPECT_FALSE(renderer->draws[1].clip.has_value());
}

TEST_F(Drawing, ACanvasGroupFadesEverythingBelowIt) {
    GameObject& panel = MakeUi("Panel", canvas, {600, 600});
    panel.AddComponent<Image>().SetColor({1, 1, 1, 0.5f});
    MakeImage("Child", panel, {300, 300});
    // The group sits on the panel itself, so it fades the panel's own image as well as the child.
    auto& group = panel.AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    world.RunFrames(1);
    ASSERT_EQ(renderer->draws.size(), 1u);
    const auto& v = renderer->draws[0].vertices;
    // A parent is drawn before its children, so vertices 0 to 3 are the panel and 4 to 7 the
    // child. 0.25 x 255 is 63.75; the tolerance of 1 leaves the rounding open.
    EXPECT_NEAR(v[0].color.a, 64, 1); // 0.5 x 0.5
    EXPECT_NEAR(v[4].color.a, 128, 1);
    group.SetAlpha(0.0f);
    world.RunFrames(1);
    // At zero alpha nothing is submitted at all, not even transparent quads.
    EXPECT_TRUE(renderer->draws.empty());
}

TEST_F(Drawing, AnUnchangedGraphicBuildsItsQuadsOnceAndAMovedOneOnlyMovesThem) {
    GameObject& o = MakeUi("Counted", canvas, {300, 300});
    auto& graphic = o.AddComponent<CountingGraphic>();
    world.RunFrames(5);
    EXPECT_EQ(graphic.builds, 1);
    const float x = renderer->draws[0].vertices[0].position.x;

    o.transform().SetLocalPosition(o.transform().localPosition() + Vector3(30, 0, 0));
    world.RunFrames(1);
    EXPECT_EQ(graphic.builds, 1);
    // 30 units are 10 px: the cached quads are shifted without being built again.
    EXPECT_NEAR(renderer->draws[0].vertices[0].position.x, x + 10, 0.01f);

    // The colour is stored in each vertex, so a new colour needs new quads.
    graphic.SetColor(Color::Red());
    world.RunFrames(1);
    EXPECT_EQ(graphic.builds, 2);
    EXPECT_EQ(renderer->draws[0].vertices[0].color, (Color32{255, 0, 0, 255}));
    RectOf(o).SetSizeDelta({600, 300});
    // The second frame shows that the resize costs one build and does not leave the graphic
    // rebuilding every frame.
    world.RunFrames(2);
    EXPECT_EQ(graphic.builds, 3);
}

TEST_F(Drawing, HiddenAndDisabledGraphicsAreNotDrawn) {
    Image& a = MakeImage("A", canvas, {100, 100});
    Image& b = MakeImage("B", canvas, {100, 100});
    // Two ways of hiding: one switches off the component, the other the whole object.
    a.SetEnabled(false);
    b.gameObject().SetActive(false);
    world.RunFrames(1);
    EXPECT_TRUE(renderer->draws.empty());
    canvas.GetComponent<Canvas>()->SetEnabled(false);
    // With this image enabled again, only the disabled canvas can keep the frame empty.
    a.SetEnabled(true);
    world.RunFrames(1);
    EXPECT_TRUE(renderer->draws.empty());
}

TEST_F(Drawing, CanvasesAreDrawnInSortingOrder) {
    // Made before the main canvas's image, so order of creation would put the red quad first and
    // fail below.
    GameObject& top = MakeCanvas("Top", 10);
    Image& topImage = MakeImage("TopImage", top, {100, 100});
    topImage.SetColor(Color::Red());
    MakeImage("MainImage", canvas, {100, 100}).SetColor(Color::Blue());
    world.RunFrames(1);
    // Batches may run on from one canvas to the next when texture and clip agree; the order inside
    // the batch still follows the sorting order.
    ASSERT_EQ(renderer->draws.size(), 1u);
    ASSERT_EQ(renderer->draws[0].vertices.size(), 8u);
    EXPECT_EQ(renderer->draws[0].vertices[0].color, (Color32{0, 0, 255, 255}));
    EXPECT_EQ(renderer->draws[0].vertices[4].color, (Color32{255, 0, 0, 255}));
}

} // namespace
} // namespace engine::testing
