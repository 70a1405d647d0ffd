/*
 * Plays clips on a silent device, which makes no sound but keeps time, so the rules of AudioSource
 * can be checked exactly and without hardware. Sources move on only when their device is updated;
 * a test starts something, advances the device in small steps and reads the source. A source has
 * one main clip, with a time, a loop and a pause, and any number of one-shots beside it. IsPlaying
 * and Time speak of the main clip alone, while Pause and Stop reach both.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>
#include <memory>

namespace engine {
namespace {

// A clip of the given length; the silent device only reads its length.
AudioClipPtr ClipOf(float seconds, const char* name = "clip") {
    // A low rate keeps the sample buffers small: 1 s is 1000 samples.
    constexpr int kRate = 1000;
    return AudioClip::FromSamples(name, 1, kRate,
                                  std::vector<std::int16_t>(static_cast<std::size_t>(seconds * kRate)));
}

// The source is attached to the device, so the device is declared first: it is built before the
// source and destroyed after it. The last two tests need another lifetime or no source and make
// their own device.
class SilentAudioSourceTest : public ::testing::Test {
protected:
    // Moves every source on in frames of 1/100 s, as the frame loop would.
    void Advance(float seconds) {
        // The half added before the cast rounds to the nearest frame. Without it a product just
        // under 90 would be cut to 89 frames.
        for (int frames = static_cast<int>(seconds * 100 + 0.5f); frames > 0; --frames)
            device.Update(0.01f);
    }

    AudioDevice device{AudioOutput::Silent};
    AudioSource source{device};
};

TEST_F(SilentAudioSourceTest, AClipPlaysForItsLengthThenStops) {
    source.SetClip(ClipOf(1.0f));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.9f, 1e-3f);
    Advance(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    // A clip that ran out must differ from a paused one: neither playing nor paused, with its time
    // back at 0.
    EXPECT_FALSE(source.IsPaused());
    EXPECT_EQ(source.Time(), 0.0f);
    EXPECT_NE(source.Clip(), nullptr) << "a clip that ended stays on its source";
}

TEST_F(SilentAudioSourceTest, PitchChangesHowLongAClipPlays) {
    struct Case {
        float pitch, endsAfter;
    };
    // A clip lasts its length divided by the pitch, so 1 s at 0.6 takes about 1.67 s. The checks
    // lie 0.05 s before and after that end.
    for (const Case c : {Case{1.0f, 1.0f}, Case{2.0f, 0.5f}, Case{0.6f, 1.0f / 0.6f}}) {
        SCOPED_TRACE(c.pitch);
        source.SetClip(ClipOf(1.0f));
        source.SetPitch(c.pitch);
        source.Play();
        Advance(c.endsAfter - 0.05f);
        EXPECT_TRUE(source.IsPlaying());
        Advance(0.1f);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(SilentAudioSourceTest, ALoopedClipKeepsPlayingAndItsTimeWraps) {
    source.SetClip(ClipOf(1.0f));
    source.SetLoop(true);
    source.Play();
    // Ten whole laps and 0.3 s of the eleventh.
    Advance(10.3f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.3f, 1e-3f);
}

TEST_F(SilentAudioSourceTest, EndingTheLoopOfAPlayingClipLetsItStopAtTheEndOfItsLap) {
    source.SetClip(ClipOf(1.0f));
    source.SetLoop(true);
    source.Play();
    Advance(1.5f);
    // The clip is 0.5 s into its second lap. Another 0.4 s brings it to 0.9 s, still playing, and
    // 0.2 s more takes it past the end. Counting the first lap as well would stop it right here.
    source.SetLoop(false);
    Advance(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentAudioSourceTest, OneShotsOverlapEachOtherAndLeaveTheClipAlone) {
    source.SetClip(ClipOf(1.0f, "loop"));
    source.SetLoop(true);
    source.Play();
    const auto shot = ClipOf(0.5f, "shot");
    source.PlayOneShot(shot);
    Advance(0.25f);
    source.PlayOneShot(shot, 0.5f);
    EXPECT_EQ(source.PlayingOneShots(), 2);
    // The shots run from 0 to 0.5 s and from 0.25 to 0.75 s, so one is left at 0.55 s and none at
    // 0.85 s. The looping clip has kept its own time throughout.
    Advance(0.3f); // the first ended, the second is halfway
    EXPECT_EQ(source.PlayingOneShots(), 1);
    Advance(0.3f);
    EXPECT_EQ(source.PlayingOneShots(), 0);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Clip()->Name(), "loop");
    EXPECT_NEAR(source.Time(), 0.85f, 1e-3f);
}

TEST_F(SilentAudioSourceTest, AOneShotOnASourceWithoutAClipPlaysOnItsOwn) {
    source.PlayOneShot(ClipOf(0.2f));
    EXPECT_EQ(source.PlayingOneShots(), 1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Clip(), nullptr);
    // A null clip is ignored and adds no one-shot.
    source.PlayOneShot(nullptr);
    EXPECT_EQ(source.PlayingOneShots(), 1);
}

TEST_F(SilentAudioSourceTest, VolumeAndPitchAreKeptWithinTheirRanges) {
    struct Case {
        float set, volume, pitch;
    };
    // The same number goes to both setters because their ranges differ: volume ends at 1, while
    // pitch may go above it, so 1.5 is cut for one and kept for the other. Negative values become
    // 0 in both.
    for (const Case c : {Case{0.25f, 0.25f, 0.25f}, Case{-1.0f, 0.0f, 0.0f}, Case{1.5f, 1.0f, 1.5f},
                         Case{7.0f, 1.0f, AudioSource::kMaxPitch}}) {
        SCOPED_TRACE(c.set);
        source.SetVolume(c.set);
        source.SetPitch(c.set);
        EXPECT_EQ(source.Volume(), c.volume);
        EXPECT_EQ(source.Pitch(), c.pitch);
    }
}

TEST_F(SilentAudioSourceTest, MutingKeepsTheVolumeAndTheClipPlaying) {
    source.SetClip(ClipOf(1.0f));
    source.SetVolume(0.4f);
    source.Play();
    source.SetMute(true);
    Advance(0.5f);
    EXPECT_TRUE(source.Mute());
    EXPECT_TRUE(source.IsPlaying());
    // Muting is kept apart from the volume, so the setting is still there to return to.
    EXPECT_EQ(source.Volume(), 0.4f);
}

TEST_F(SilentAudioSourceTest, PauseHoldsTheClipAndItsOneShotsUntilUnPause) {
    source.SetClip(ClipOf(1.0f));
    source.Play();
    source.PlayOneShot(ClipOf(0.5f));
    Advance(0.3f);
    source.Pause();
    // Longer than the clip and the one-shot together, so a clock that kept running would have
    // ended both.
    Advance(2.0f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    EXPECT_NEAR(source.Time(), 0.3f, 1e-3f);
    // A held one-shot does not count as playing, but it is not lost: the count is 1 again after
    // UnPause.
    EXPECT_EQ(source.PlayingOneShots(), 0);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlayingOneShots(), 1);
    Advance(0.3f);
    EXPECT_NEAR(source.Time(), 0.6f, 1e-3f);
    EXPECT_EQ(source.PlayingOneShots(), 0) << "the one-shot had 0.2 s left when it was held";
}

TEST_F(SilentAudioSourceTest, PlayStartsTheClipAgainFromItsBeginning) {
    source.SetClip(ClipOf(1.0f));
    source.Play();
    Advance(0.5f);
    source.Pause();
    // Play on a paused source starts over instead of resuming, so the time is 0 and not 0.5;
    // UnPause is the call that resumes.
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
}

TEST_F(SilentAudioSourceTest, AnotherClipStopsThePlayingOneButTheSameClipDoesNot) {
    const auto first = ClipOf(1.0f);
    source.SetClip(first);
    source.Play();
    source.PlayOneShot(ClipOf(1.0f));
    source.SetClip(first);
    EXPECT_TRUE(source.IsPlaying());
    // This clip has the same name, length and samples as the first, so what counts is that it is
    // another object. The one-shot does not belong to the main clip and plays on.
    source.SetClip(ClipOf(1.0f));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayingOneShots(), 1);
    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentAudioSourceTest, StopSilencesTheClipAndEveryOneShot) {
    source.SetClip(ClipOf(1.0f));
    source.Play();
    source.PlayOneShot(ClipOf(1.0f));
    source.PlayOneShot(ClipOf(1.0f));
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayingOneShots(), 0);
    EXPECT_EQ(source.Time(), 0.0f);
}

TEST_F(SilentAudioSourceTest, SourcesOfOneDeviceKeepTheirOwnTime) {
    AudioSource other(device);
    source.SetClip(ClipOf(1.0f));
    other.SetClip(ClipOf(1.0f));
    source.Play();
    Advance(0.4f);
    // Starts 0.4 s after the first source, and the updates of their shared device must keep that
    // distance.
    other.Play();
    Advance(0.4f);
    EXPECT_NEAR(source.Time(), 0.8f, 1e-3f);
    EXPECT_NEAR(other.Time(), 0.4f, 1e-3f);
}

TEST(AudioSourceWithoutDevice, ASourceThatOutlivesItsDeviceFallsQuietAndKeepsItsSettings) {
    // Held by pointer so that it can be destroyed before the source, the reverse of the fixture's
    // order. From then on the source must accept calls without reaching for the device: Play does
    // nothing, and the volume is still answered from its own settings.
    auto device = std::make_unique<AudioDevice>(AudioOutput::Silent);
    AudioSource source(*device);
    source.SetClip(ClipOf(1.0f));
    source.SetVolume(0.3f);
    source.Play();
    source.PlayOneShot(ClipOf(1.0f));
    device.reset();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayingOneShots(), 0);
    source.Play();
    source.PlayOneShot(ClipOf(1.0f));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Volume(), 0.3f);
}

TEST(SilentAudioDevice, MasterVolumeIsKeptWithinZeroAndOne) {
    AudioDevice device(AudioOutput::Silent);
    EXPECT_EQ(device.MasterVolume(), 1.0f);
    device.SetMasterVolume(0.5f);
    EXPECT_EQ(device.MasterVolume(), 0.5f);
    // Out of range values are cut to the nearest end, so 3 becomes 1.
    device.SetMasterVolume(3.0f);
    EXPECT_EQ(device.MasterVolume(), 1.0f);
}

} // namespace
} // namespace engine
