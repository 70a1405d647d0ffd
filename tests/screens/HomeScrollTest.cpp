// Home scrolled by a finger on the real main scene: up and down over the whole list, from a card as much
// as from a row's title, and sideways inside a row; neither drag opens the card it starts on.

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/AppUIManager.h"
#include "screens/HomePanel.h"
#include "screens/PlimmoButton.h"
#include "screens/PlimmoCategoryHolder.h"
#include "tests/screens/ScreensWorld.h"

#include <gtest/gtest.h>

namespace plimmo::test {
namespace {

class HomeScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.store->SetInt("accepted-terms", 1);
        s.store->SetInt("FBMulti", 0); // lands on home, no welcome slime
        s.Start({}, false);
        s.RunFrames(60); // the tab bar's slide is over
        ASSERT_GT(List().content()->rect().height, List().viewRect().rect().height) << "home must scroll";
    }

    engine::ScrollRect& List() const {
        return *s.Ui("Pages/HomePanel/Categories").GetComponent<engine::ScrollRect>();
    }
    // The row at the top of the list, and its row's own scroll view.
    PlimmoCategoryHolder& TopRow() const {
        return *List().content()->gameObject().GetChild(0).GetComponent<PlimmoCategoryHolder>();
    }
    engine::ScrollRect& TopRowStrip() const {
        return *TopRow().gameObject().Find("Scroll View")->GetComponent<engine::ScrollRect>();
    }
    engine::Vector2 CentreOfSecondCard() const {
        const engine::Rect r = engine::RectTransform::Of(TopRow().Cards().at(1)->gameObject())->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    // A finger down at `from`, moved to `to` in eight frames, lifted there.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        s.input->FeedTouchDown(0, from);
        s.RunFrames(1);
        for (int i = 1; i <= 8; ++i) {
            s.input->FeedTouchMove(0, from + (to - from) * (i / 8.0f));
            s.RunFrames(1);
        }
        s.input->FeedTouchUp(0, to);
        s.RunFrames(1);
    }

    bool SomethingOpened() const { return s.ui().slimeOpen() || s.ui()._fadeImage->enabled(); }

    ScreensWorld s;
};

TEST_F(HomeScrollTest, AnUpwardSwipeStartingOnACardScrollsHomeAndLeavesTheRowAndTheCard) {
    const float listY = List().content()->anchoredPosition().y;
    const float rowX = TopRowStrip().content()->anchoredPosition().x;
    const engine::Vector2 start = CentreOfSecondCard();
    Drag(start, start + engine::Vector2(0, 150)); // 150 px: 450 canvas units
    EXPECT_GT(List().content()->anchoredPosition().y, listY + 300.0f) << "the list moved up";
    EXPECT_FLOAT_EQ(TopRowStrip().content()->anchoredPosition().x, rowX);
    EXPECT_FALSE(SomethingOpened()) << "a swipe is not a tap";
}

TEST_F(HomeScrollTest, ASidewaysSwipeOnACardScrollsItsRowAndNotHome) {
    const float listY = List().content()->anchoredPosition().y;
    const float rowX = TopRowStrip().content()->anchoredPosition().x;
    const engine::Vector2 start = CentreOfSecondCard();
    Drag(start, start + engine::Vector2(-150, 0));
    EXPECT_LT(TopRowStrip().content()->anchoredPosition().x, rowX - 300.0f) << "the row moved left";
    EXPECT_FLOAT_EQ(List().content()->anchoredPosition().y, listY);
    EXPECT_FALSE(SomethingOpened());
}

TEST_F(HomeScrollTest, ATapOnACardStillOpensItsSlime) {
    const engine::Vector2 at = CentreOfSecondCard();
    s.input->FeedTouchDown(0, at);
    s.RunFrames(1);
    s.input->FeedTouchUp(0, at);
    s.RunFrames(1);
    EXPECT_TRUE(SomethingOpened());
}

} // namespace
} // namespace plimmo::test
