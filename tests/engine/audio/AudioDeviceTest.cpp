#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace engine {
namespace {

// Restores PLIMMO_AUDIO when a test that set it ends.
class ScopedOutputVariable {
public:
    explicit ScopedOutputVariable(const char* value) {
        if (const char* old = std::getenv(AudioDevice::kOutputVariable)) old_ = old;
        setenv(AudioDevice::kOutputVariable, value, 1);
    }
    ~ScopedOutputVariable() {
        if (old_)
            setenv(AudioDevice::kOutputVariable, old_->c_str(), 1);
        else
            unsetenv(AudioDevice::kOutputVariable);
    }

private:
    std::optional<std::string> old_;
};

AudioClipPtr ToneClip() {
    std::vector<std::int16_t> samples(4410);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>((i % 100) * 200 - 10000);
    return AudioClip::FromSamples("tone", 1, 44100, std::move(samples));
}

TEST(AudioDevice, OutputsAreNamedAsThePlimmoAudioVariableWritesThem) {
    struct Case {
        const char* text;
        std::optional<AudioOutput> output;
    };
    for (const Case& c : {Case{"device", AudioOutput::Device}, Case{"null", AudioOutput::Null},
                          Case{"silent", AudioOutput::Silent}, Case{"Silent", std::nullopt},
                          Case{"", std::nullopt}, Case{"off", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AudioDevice::ParseOutput(c.text), c.output);
    }
}

TEST(AudioDevice, ThePlimmoAudioVariableChoosesTheOutput) {
    LogCapture log;
    {
        ScopedOutputVariable variable("silent");
        EXPECT_EQ(AudioDevice::OutputFromEnvironment(), AudioOutput::Silent);
    }
    {
        ScopedOutputVariable variable("");
        EXPECT_EQ(AudioDevice::OutputFromEnvironment(), AudioOutput::Device);
    }
    EXPECT_TRUE(log.Lines().empty());
    ScopedOutputVariable variable("loud");
    EXPECT_EQ(AudioDevice::OutputFromEnvironment(), AudioOutput::Device);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("loud"));
}

TEST(AudioDevice, AForcedSilentDeviceOpensNothingAndSaysNothing) {
    LogCapture log;
    AudioDevice device(AudioOutput::Silent);
    EXPECT_TRUE(device.IsSilent());
    EXPECT_TRUE(log.Lines().empty());
}

// OpenAL Soft reads its driver list once per process, so each of these runs in a fresh child process.
class OpenAlDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(OpenAlDeviceTest, WhenNoSoundDeviceOpensTheDeviceRunsSilentAndSaysSoOnce) {
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
            LogCapture log;
            AudioDevice device(AudioOutput::Device);
            AudioSource source(device);
            source.SetClip(ToneClip());
            source.Play();
            device.Update(0.05f);
            const bool silentButTiming = device.IsSilent() && source.IsPlaying() && source.Time() > 0.04f;
            const bool oneLine = log.Lines().size() == 1 && log.Contains("no sound device: running silent") &&
                                 log.Contains("PLIMMO_AUDIO=silent");
            std::exit(silentButTiming && oneLine ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(OpenAlDeviceTest, LookingForTheSystemsSoundDeviceWritesNothingButTheDevicesOwnLine) {
    // Whether or not this machine has a sound card, the libraries underneath must not print.
    EXPECT_EXIT(
        {
            LogCapture log;
            AudioDevice device(AudioOutput::Device);
            std::exit(log.Lines().size() == (device.IsSilent() ? 1u : 0u) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), ::testing::Not(::testing::ContainsRegex("ALSA|AL lib")));
}

TEST_F(OpenAlDeviceTest, OpenAlsNullOutputPlaysThroughTheRealPath) {
    EXPECT_EXIT(
        {
            LogCapture log;
            AudioDevice device(AudioOutput::Null);
            if (device.Output() != AudioOutput::Null) std::exit(2);
            AudioSource source(device);
            source.SetClip(ToneClip());
            source.SetVolume(0.5f);
            source.SetPitch(0.8f);
            source.SetLoop(true);
            source.Play();
            source.PlayOneShot(ToneClip(), 0.5f);
            const bool playing = source.IsPlaying() && source.PlayingOneShots() == 1;
            source.Pause();
            const bool paused = source.IsPaused() && !source.IsPlaying();
            source.UnPause();
            device.SetMasterVolume(0.5f);
            device.Update(1.0f / 60);
            source.Stop();
            const bool stopped = !source.IsPlaying() && source.PlayingOneShots() == 0 && source.Time() == 0;
            // A second device cannot take OpenAL while this one holds it.
            AudioDevice second(AudioOutput::Null);
            const bool secondSilent = second.IsSilent();
            log.Clear();
            source.SetClip(ToneClip());
            source.Play();
            device.Update(1.0f / 60);
            std::exit(playing && paused && stopped && secondSilent && log.Lines().empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace engine
