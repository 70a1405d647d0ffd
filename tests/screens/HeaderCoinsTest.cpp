// The header's coin counter on the real main scene: whatever the balance, every digit is laid out, on
// one line and inside the counter's box.

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/AppUIManager.h"
#include "tests/screens/ScreensWorld.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace plimmo::test {
namespace {

// Sets the balance through the prices object, lets a frame run and reads back what the header's
// text laid out. Each test gets a fresh fixture, so a balance never carries over. SetUp proves the
// counter exists before Counter() dereferences it unchecked, and a failed ASSERT there skips the
// test body.
class HeaderCoinsTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.store->SetInt("accepted-terms", 1);
        s.store->SetInt("FBMulti", 0);
        s.Start({}, false);
        s.RunFrames(2);
        ASSERT_FALSE(s.ui().coinList.empty());
        ASSERT_TRUE(s.ui().coinList.front());
    }

    engine::Text& Counter() const { return *s.ui().coinList.front(); }

    ScreensWorld s;
};

TEST_F(HeaderCoinsTest, TheCounterLaysOutEveryDigitOfTheBalanceOnOneLineInsideItsBox) {
    const int balances[] = {500, 100000, 100000000, std::numeric_limits<int>::max()};
    for (int balance : balances) {
        // AddCoins takes a difference, so the target less the current balance lands exactly on it:
        // going from 100000 to 100000000 adds 99900000.
        ASSERT_TRUE(s.prices().AddCoins(balance - s.prices().coins()));
        s.RunFrames(1);
        const std::string digits = std::to_string(balance);
        ASSERT_EQ(Counter().text(), digits);
        const auto layout = Counter().Layout();
        EXPECT_EQ(layout->LineCount(), 1) << digits;
        // A digit left out for lack of room would pass the box checks below, so the quads are
        // counted first: 2147483647 needs ten.
        ASSERT_EQ(layout->quads.size(), digits.size()) << digits;
        const engine::Vector2 box = engine::RectTransform::Of(Counter().gameObject())->size();
        for (const engine::GlyphQuad& quad : layout->quads) {
            EXPECT_GE(quad.min.x, 0.0f) << digits;
            EXPECT_LE(quad.max.x, box.x) << digits;
            EXPECT_GE(quad.min.y, 0.0f) << digits;
            EXPECT_LE(quad.max.y, box.y) << digits;
        }
    }
}

TEST_F(HeaderCoinsTest, ASmallBalanceKeepsTheCounterAtItsFullSize) {
    // Read before the balance grows, as the reference for both comparisons.
    const int full = Counter().fontSize();
    EXPECT_EQ(Counter().fontSizeUsed(), full) << "500 fits at the designed size";
    ASSERT_TRUE(s.prices().AddCoins(100000000 - s.prices().coins()));
    s.RunFrames(1);
    EXPECT_LT(Counter().fontSizeUsed(), full) << "nine digits take a smaller size";
}

} // namespace
} // namespace plimmo::test
