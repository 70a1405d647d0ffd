/*
 * Drives a picker that answers gallery requests with a preset path, and checks when the answer
 * comes. A request is stored and its callback runs inside a later Pump, so callers never get an
 * answer within their own call. At most one request waits at a time, and taking it frees the
 * picker before the callback runs, which lets an answer ask again.
 */
#include "engine/services/DesktopGalleryPicker.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(DesktopGalleryPicker, AnswersWithTheSetFileAtTheNextPumpNotDuringTheRequest) {
    DesktopGalleryPicker picker("/pictures/cat.png");
    std::vector<std::string> answers;
    EXPECT_EQ(
        picker.GetImageFromGallery([&](const std::string& p) { answers.push_back(p); }, "Pick", "image/png"),
        GalleryPermission::Granted);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(picker.IsMediaPickerBusy());

    EXPECT_TRUE(picker.Pump());
    EXPECT_EQ(answers, std::vector<std::string>{"/pictures/cat.png"});
    EXPECT_FALSE(picker.IsMediaPickerBusy());
    EXPECT_FALSE(picker.Pump());
    EXPECT_EQ(answers.size(), 1u);
}

TEST(DesktopGalleryPicker, WithoutAFileEveryRequestIsCancelled) {
    DesktopGalleryPicker picker("");
    std::vector<std::string> answers;
    picker.GetImageFromGallery([&](const std::string& p) { answers.push_back(p); }, "Pick", "image/png");
    picker.Pump();
    EXPECT_EQ(answers, std::vector<std::string>{""});
}

TEST(DesktopGalleryPicker, ARequestWhileOneWaitsIsRefusedAndNeverAnswered) {
    LogCapture log;
    DesktopGalleryPicker picker("a.png");
    std::vector<std::string> answers;
    picker.GetImageFromGallery([&](const std::string& p) { answers.push_back("first " + p); }, "One",
                               "image/png");
    picker.GetImageFromGallery([&](const std::string& p) { answers.push_back("second " + p); }, "Two",
                               "image/png");
    // The second pump would deliver the refused request if it had been queued behind the first
    // one.
    picker.Pump();
    picker.Pump();
    EXPECT_EQ(answers, std::vector<std::string>{"first a.png"});
    EXPECT_TRUE(log.Contains("\"Two\" refused"));
}

TEST(DesktopGalleryPicker, AnAnswerThatAsksAgainWaitsForTheFollowingPump) {
    DesktopGalleryPicker picker("a.png");
    int answers = 0;
    // A named std::function lets the lambda pass itself on by reference, so it has to stay alive
    // until the last pump. The counter stops the chain after one repeat: the first answer asks
    // again, the second does not.
    std::function<void(const std::string&)> askAgain = [&](const std::string&) {
        if (++answers == 1) picker.GetImageFromGallery(askAgain, "Again", "image/png");
    };
    picker.GetImageFromGallery(askAgain, "Pick", "image/png");
    picker.Pump();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(picker.IsMediaPickerBusy());
    picker.Pump();
    EXPECT_EQ(answers, 2);
}

} // namespace
} // namespace engine
