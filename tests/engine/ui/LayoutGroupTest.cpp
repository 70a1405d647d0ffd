// Layout groups, layout elements and content size fitters: where children end up and how big.

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

namespace engine::testing {
namespace {

// Tests build a group, add children, run a rebuild and then compare rects measured from the
// group's top-left corner. Nothing is laid out while the objects are being set up, so the forced
// rebuild or the frame has to come after the last change and before the first expectation.
class LayoutGroups : public UiFixture {
protected:
    // A group object of `size` at the canvas centre, its children in canvas units relative to its top-left.
    GameObject& Group(Vector2 size) { return MakeUi("Group", MakeCanvas(), size); }

    // A negative argument means the value is not given. With none given the child gets no
    // LayoutElement, and GetComponent for one would find nothing; with at least one given, the
    // others reach the element as -1. The 10 x 10 start size differs from the sizes the tests
    // expect, so a child the group failed to size shows up.
    GameObject& Child(GameObject& group, float preferredWidth = -1, float preferredHeight = -1,
                      float flexibleWidth = -1) {
        GameObject& c = MakeUi("Child" + std::to_string(group.childCount()), group, {10, 10});
        if (preferredWidth >= 0 || preferredHeight >= 0 || flexibleWidth >= 0) {
            auto& e = c.AddComponent<LayoutElement>();
            e.SetPreferredWidth(preferredWidth);
            e.SetPreferredHeight(preferredHeight);
            e.SetFlexibleWidth(flexibleWidth);
        }
        return c;
    }

    // The child's rect relative to the group's top-left corner, y measured downwards.
    static Rect FromTopLeft(GameObject& group, GameObject& child) {
        // The child's local position counts from the group's pivot with y upwards, and so does the
        // group's own rect, so subtracting the two cancels the pivot. In a 400 x 1000 group with a
        // centred pivot, x is -200 and yMax 500; a corner at (-190, 470) comes out as (10, 30).
        // This holds for direct, unscaled children.
        const Rect g = RectOf(group).rect();
        const auto corners = RectOf(child).GetLocalCorners();
        // Corner 1 is the top-left one. Adding it to the position takes the child's own pivot out
        // of the result.
        const Vector3 topLeft = child.transform().localPosition() + corners[1];
        const Vector2 size = RectOf(child).size();
        return {topLeft.x - g.x, g.yMax() - topLeft.y, size.x, size.y};
    }

    // The fields are compared one by one, so a failure tells which of them is off and `what` tells
    // for which child.
    static void Expect(const Rect& actual, const Rect& expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
        EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
        EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
        EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
    }
};

// Rows are as wide as the group less its side padding, 400 - 10 - 20 = 370. Their tops follow from
// the heights above them: 30, then 30 + 100 + 5 = 135, then 135 + 50 + 5 = 190.
TEST_F(LayoutGroups, AVerticalGroupStacksPreferredHeightsWithPaddingAndSpacing) {
    GameObject& group = Group({400, 1000});
    auto& layout = group.AddComponent<VerticalLayoutGroup>();
    layout.SetPadding({.left = 10, .right = 20, .top = 30, .bottom = 40});
    layout.SetSpacing(5);
    // The content needs 300 of the 1000 units. Expansion is off so that the rows keep their
    // preferred heights in spite of the 700 left over.
    layout.SetChildForceExpandHeight(false);
    GameObject& a = Child(group, -1, 100);
    GameObject& b = Child(group, -1, 50);
    GameObject& hidden = Child(group, -1, 500);
    // If the hidden child still counted, its 500 units and one more spacing would push the third
    // row from 190 down to 695.
    hidden.SetActive(false);
    GameObject& c = Child(group, -1, 70);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(group));

    Expect(FromTopLeft(group, a), {10, 30, 370, 100}, "first row");
    Expect(FromTopLeft(group, b), {10, 135, 370, 50}, "second row");
    Expect(FromTopLeft(group, c), {10, 190, 370, 70}, "third row, the inactive child skipped");
    // The group reports what its active children need, 300, and not the 1000 it has.
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(RectOf(group)), 30 + 100 + 5 + 50 + 5 + 70 + 40, 0.01f);
}

TEST_F(LayoutGroups, ExtraRoomGoesToFlexibleChildrenInProportion) {
    GameObject& group = Group({1000, 100});
    auto& layout = group.AddComponent<HorizontalLayoutGroup>();
    layout.SetChildForceExpandWidth(false);
    layout.SetSpacing(10);
    // The explicit 0 matters: this child takes no part in the sharing and stays at its preferred
    // 200.
    GameObject& fixed = Child(group, 200, -1, 0);
    GameObject& one = Child(group, 100, -1, 1);
    GameObject& three = Child(group, 100, -1, 3);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(group));
    // 1000 - 20 spacing - 400 preferred = 580 extra, split 1 : 3.
    Expect(FromTopLeft(group, fixed), {0, 0, 200, 100}, "fixed");
    // One share is 580 / 4 = 145, so the widths are 100 + 145 = 245 and 100 + 3 x 145 = 535. The
    // last child ends at 465 + 535 = 1000, which uses up the group's width exactly.
    Expect(FromTopLeft(group, one), {210, 0, 245, 100}, "flexible 1");
    Expect(FromTopLeft(group, three), {465, 0, 535, 100}, "flexible 3");
}

TEST_F(LayoutGroups, WithoutRoomChildrenShrinkFromPreferredTowardsMinimum) {
    GameObject& group = Group({300, 100});
    auto& layout = group.AddComponent<HorizontalLayoutGroup>();
    layout.SetChildForceExpandWidth(false);
    GameObject& a = Child(group, 200);
    GameObject& b = Child(group, 200);
    // Child has no parameter for a minimum, so it is set afterwards. The element exists because a
    // preferred width was given.
    a.GetComponent<LayoutElement>()->SetMinWidth(100);
    b.GetComponent<LayoutElement>()->SetMinWidth(100);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(group));
    // Half-way between the minimum (200 in all) and the preferred (400).
    Expect(FromTopLeft(group, a), {0, 0, 150, 100}, "a");
    Expect(FromTopLeft(group, b), {150, 0, 150, 100}, "b");
}

// With size control off, the children's own rects count. The stack is 50 + 100 = 150 high and sits
// at the bottom of 500, so it starts at 350. Right alignment applies per child: 500 - 100 = 400
// and 500 - 200 = 300.
TEST_F(LayoutGroups, UncontrolledChildrenKeepTheirSizeAndFollowTheAlignment) {
    GameObject& group = Group({500, 500});
    auto& layout = group.AddComponent<VerticalLayoutGroup>();
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildAlignment(TextAnchor::LowerRight);
    GameObject& a = MakeUi("A", group, {100, 50});
    GameObject& b = MakeUi("B", group, {200, 100});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(group));
    Expect(FromTopLeft(group, a), {400, 350, 100, 50}, "a");
    Expect(FromTopLeft(group, b), {300, 400, 200, 100}, "b");
}

TEST_F(LayoutGroups, AnIgnoringElementIsLeftWhereItIs) {
    GameObject& group = Group({400, 400});
    group.AddComponent<VerticalLayoutGroup>().SetChildForceExpandHeight(false);
    // The ignored child comes first on purpose of the check: if it still took a slot, the row
    // would start 50 units lower.
    GameObject& badge = Child(group, 50, 50);
    badge.GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    RectOf(badge).SetAnchoredPosition({123, 45});
    GameObject& row = Child(group, -1, 60);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(group));
    // The comparison is exact because the rebuild must not write this position at all.
    EXPECT_EQ(RectOf(badge).anchoredPosition(), Vector2(123, 45));
    Expect(FromTopLeft(group, row), {0, 0, 400, 60}, "the row takes the first place");
}

// Cells repeat every 110 units across and 70 down, which gives columns at 5, 115 and 225 and rows
// at 7 and 77. The corner is that of the block of occupied cells, not of the group: with LowerLeft
// the first child is at y 77 although the group is 500 high. Filling vertically, five children in
// three columns make two rows, so the third child already opens the second column.
TEST_F(LayoutGroups, GridCellsFillRowsFromTheStartCorner) {
    struct Case {
        GridCorner corner;
        GridAxis axis;
        std::vector<Vector2> cells; // top-left of each child's cell, x right, y down
    };
    // 5 children, 3 columns of 100 x 50 with spacing 10 x 20, padding 5 left, 7 top.
    const Case cases[] = {
        {GridCorner::UpperLeft, GridAxis::Horizontal, {{5, 7}, {115, 7}, {225, 7}, {5, 77}, {115, 77}}},
        {GridCorner::UpperRight, GridAxis::Horizontal, {{225, 7}, {115, 7}, {5, 7}, {225, 77}, {115, 77}}},
        {GridCorner::LowerLeft, GridAxis::Horizontal, {{5, 77}, {115, 77}, {225, 77}, {5, 7}, {115, 7}}},
        {GridCorner::UpperLeft, GridAxis::Vertical, {{5, 7}, {5, 77}, {115, 7}, {115, 77}, {225, 7}}},
    };
    for (const Case& c : cases) {
        // Group makes a new canvas in each pass, so the world of the previous case is shut down
        // first. References to its objects must not outlive the pass.
        world.Shutdown();
        GameObject& group = Group({335, 500});
        auto& grid = group.AddComponent<GridLayoutGroup>();
        grid.SetPadding({.left = 5, .right = 0, .top = 7, .bottom = 0});
        grid.SetCellSize({100, 50});
        grid.SetSpacing({10, 20});
        grid.SetStartCorner(c.corner);
        grid.SetStartAxis(c.axis);
        grid.SetConstraint(GridConstraint::FixedColumnCount);
        grid.SetConstraintCount(3);
        std::vector<GameObject*> children;
        // These children carry no LayoutElement, as the size comes from the grid's cell size and
        // replaces their 10 x 10.
        for (int i = 0; i < 5; ++i)
            children.push_back(&Child(group));
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(group));
        for (int i = 0; i < 5; ++i)
            Expect(FromTopLeft(group, *children[i]), {c.cells[i].x, c.cells[i].y, 100, 50},
                   "corner " + std::to_string(static_cast<int>(c.corner)) + " axis " +
                       std::to_string(static_cast<int>(c.axis)) + " child " + std::to_string(i));
    }
}

TEST_F(LayoutGroups, AFlexibleGridFitsAsManyColumnsAsTheWidthTakesAndCentresThem) {
    GameObject& group = Group({350, 500});
    auto& grid = group.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 100});
    grid.SetSpacing({10, 10});
    grid.SetChildAlignment(TextAnchor::UpperCenter);
    for (int i = 0; i < 7; ++i)
        Child(group);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(group));
    // Three columns take 320 and a fourth would need 430, more than 350. Seven children in three
    // columns then need three rows.
    EXPECT_EQ(grid.CellCount(), Vector2Int(3, 3));
    // 3 columns need 320 of 350: 15 on each side.
    Expect(FromTopLeft(group, group.GetChild(0)), {15, 0, 100, 100}, "first cell");
    // The seventh child is alone in the last row, yet starts at 15 like the first: the block is
    // centred as a whole, not row by row. Its top is 2 x 110 = 220 down.
    Expect(FromTopLeft(group, group.GetChild(6)), {15, 220, 100, 100}, "seventh cell");
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(RectOf(group)), 320, 0.01f);
}

TEST_F(LayoutGroups, AContentSizeFitterGrowsTheContentWithItsRows) {
    GameObject& canvas = MakeCanvas();
    GameObject& content = MakeUi("Content", canvas, {600, 0}, {0, 0}, {0.5f, 1.0f});
    // The pivot lies on the top edge, where the anchor is too, so the content grows downwards as
    // its height changes. With the pivot in the middle, half of the 2030 units would end up above
    // the canvas.
    RectOf(content).SetPivot({0.5f, 1.0f});
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetPadding({.left = 0, .right = 0, .top = 20, .bottom = 20});
    layout.SetChildForceExpandHeight(false);
    content.AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    for (int i = 0; i < 20; ++i)
        Child(content, -1, 90);
    // No rebuild is forced here, so this also covers the ordinary path, where a frame picks up the
    // new rows and the fitter.
    world.RunFrames(1); // layout runs in the Render phase
    EXPECT_NEAR(RectOf(content).size().y, 20 * 90 + 19 * 10 + 40, 0.01f);
    // Hanging from the top of the canvas, the last row starts 20 + 19 x 100 units down.
    EXPECT_NEAR(RectOf(content.GetChild(19)).screenRect().yMax(), (2436.0f - 20 - 19 * 100) / 3, 0.01f);
}

} // namespace
} // namespace engine::testing
