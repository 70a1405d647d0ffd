/*
 * Checks how the sound output is chosen and how an AudioDevice behaves on each kind of output.
 * Parsing and the environment lookup run in the test process, since they open no device. The three
 * checks that may open OpenAL are plain functions returning pass or fail, and a death test runs
 * each in a child process and reads its exit code. Logging is part of what is tested: falling back
 * to silence must be reported once, and normal playing must log nothing.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace engine {
namespace {

// Two seconds: long enough to still play when the test asks, however slowly the machine runs.
AudioClipPtr ToneClip() {
    // 88200 samples at 44100 per second make the 2 s. The wave climbs from -10000 to 9800 in steps
    // of 200 and starts over every 100 samples, which is a tone of 441 Hz.
    std::vector<std::int16_t> samples(88200);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>((i % 100) * 200 - 10000);
    return AudioClip::FromSamples("tone", 1, 44100, std::move(samples));
}

TEST(AudioDevice, OutputsAreNamedAsThePlimmoAudioVariableWritesThem) {
    struct Case {
        const char* text;
        std::optional<AudioOutput> output;
    };
    // Matching is exact and case-sensitive, so "Silent" names no output.
    for (const Case& c : {Case{"device", AudioOutput::Device}, Case{"null", AudioOutput::Null},
                          Case{"silent", AudioOutput::Silent}, Case{"Silent", std::nullopt},
                          Case{"", std::nullopt}, Case{"off", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AudioDevice::ParseOutput(c.text), c.output);
    }
}

TEST(AudioDevice, ThePlimmoAudioVariableChoosesTheOutput) {
    struct Case {
        std::map<std::string, std::string, std::less<>> variables;
        AudioOutput output;
        std::size_t logLines;
    };
    // The variables come from a map, so the test does not depend on the settings of the machine it
    // runs on. An unknown word such as "loud" falls back to the device and is reported, while an
    // unset variable is normal and logs nothing.
    const Case cases[] = {
        {{}, AudioOutput::Device, 0},
        {{{"PLIMMO_AUDIO", ""}}, AudioOutput::Device, 0},
        {{{"PLIMMO_AUDIO", "silent"}}, AudioOutput::Silent, 0},
        {{{"PLIMMO_AUDIO", "null"}}, AudioOutput::Null, 0},
        {{{"PLIMMO_AUDIO", "loud"}}, AudioOutput::Device, 1},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(AudioDevice::OutputFromEnvironment(Environment::FromMap(c.variables)), c.output);
        EXPECT_EQ(log.Lines().size(), c.logLines);
    }
}

TEST(AudioDevice, AForcedSilentDeviceOpensNothingAndSaysNothing) {
    LogCapture log;
    AudioDevice device(AudioOutput::Silent);
    EXPECT_TRUE(device.IsSilent());
    EXPECT_TRUE(log.Lines().empty());
}

// Each runs in a child process (OpenAL Soft reads its driver list once per process), with everything it
// made destroyed before the child exits with 0 for a pass.

bool NoDeviceRunsSilentAndSaysSoOnce() {
    // Has to be set before the first device is made, because the driver list is not read again
    // later. The child process also keeps the setting away from the other tests.
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    LogCapture log;
    AudioDevice device(AudioOutput::Device);
    AudioSource source(device);
    source.SetClip(ToneClip());
    source.Play();
    // A silent device still keeps time: this update moves the source on by 0.05 s, so its time
    // must lie above 0.04 s.
    device.Update(0.05f);
    const bool silentButTiming = device.IsSilent() && source.IsPlaying() && source.Time() > 0.04f;
    return silentButTiming && log.Lines().size() == 1 && log.Contains("no sound device: running silent") &&
           log.Contains("PLIMMO_AUDIO=silent");
}

bool LookingForADeviceLogsOnlyItsOwnLine() {
    LogCapture log;
    AudioDevice device(AudioOutput::Device);
    // Holds on any machine: one line if no device opened and the source of sound is silence, none
    // if one did.
    return log.Lines().size() == (device.IsSilent() ? 1u : 0u);
}

bool TheNullOutputPlaysThroughTheRealPath() {
    LogCapture log;
    AudioDevice device(AudioOutput::Null);
    if (device.Output() != AudioOutput::Null) return false;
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
    // Taken before the second device is made, since that one logs a line of its own.
    const bool quiet = log.Lines().empty();
    // A second device cannot take OpenAL while this one holds it.
    AudioDevice second(AudioOutput::Null);
    const bool secondSilent = second.IsSilent() && log.Count("a second audio device runs silent") == 1;
    // Drops the second device's line, so the final check covers just the calls after it: the first
    // device must go on playing without complaint.
    log.Clear();
    source.SetClip(ToneClip());
    source.Play();
    device.Update(1.0f / 60);
    return playing && paused && stopped && quiet && secondSilent && log.Lines().empty();
}

class OpenAlDeviceTest : public ::testing::Test {
protected:
    // In this style googletest starts the test program anew for the child instead of only forking
    // it. The child then begins with OpenAL untouched, whatever ran earlier in this process.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(OpenAlDeviceTest, WhenNoSoundDeviceOpensTheDeviceRunsSilentAndSaysSoOnce) {
    EXPECT_EXIT(std::exit(NoDeviceRunsSilentAndSaysSoOnce() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// Native libraries write straight to stderr, where LogCapture does not see them. The matcher is
// therefore applied to what the child wrote to stderr, while the exit code covers the engine's own
// log.
TEST_F(OpenAlDeviceTest, LookingForTheSystemsSoundDeviceWritesNothingButTheDevicesOwnLine) {
    // Whether or not this machine has a sound card, the libraries underneath must not print.
    EXPECT_EXIT(std::exit(LookingForADeviceLogsOnlyItsOwnLine() ? 0 : 1), ::testing::ExitedWithCode(0),
                ::testing::Not(::testing::ContainsRegex("ALSA|AL lib")));
}

TEST_F(OpenAlDeviceTest, OpenAlsNullOutputPlaysThroughTheRealPath) {
    EXPECT_EXIT(std::exit(TheNullOutputPlaysThroughTheRealPath() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace engine
