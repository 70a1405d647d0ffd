/*
 * Checks that creating a window without a display returns null and logs one line mentioning
 * --headless; the test skips itself if an environment variable points to a display or video
 * driver.
 */
#include "engine/render/WindowSurface.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowSurface, WithoutADisplayOneLogLineSaysToRunHeadless) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER"))
        GTEST_SKIP() << "a display is available here";
    LogCapture capture;
    EXPECT_EQ(WindowSurface::Create(), nullptr);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("--headless"));
}

} // namespace
} // namespace engine
