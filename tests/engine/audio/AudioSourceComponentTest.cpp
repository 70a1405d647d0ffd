/*
 * Ties audio sources to a world: checks which device they share, that the world's frames move it
 * on, and that activation starts and stops them. The device is a service of the world; a program
 * can install one, otherwise the first component brings in a silent one. Each frame moves sound on
 * by 1/60 s of real time, so the tests run a counted number of frames and look at the source.
 */
#include "engine/audio/AudioSourceComponent.h"

#include "engine/audio/WorldAudio.h"
#include "engine/scene/World.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Mono at 1000 samples per second, so 0.5 s takes 500 samples. They are all zero, as these tests
// look at timing and not at sound.
AudioClipPtr ClipOf(float seconds) {
    return AudioClip::FromSamples("clip", 1, 1000,
                                  std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000)));
}

TEST(AudioSourceComponent, AWorldWithoutADeviceGetsOneSilentDeviceForAllItsSources) {
    test::HeadlessWorld world;
    GameObject& object = world.CreateObject("Audio");
    auto& first = object.AddComponent<AudioSourceComponent>();
    auto& second = object.AddComponent<AudioSourceComponent>();
    ASSERT_NE(world.Service<AudioDevice>(), nullptr);
    EXPECT_TRUE(world.Service<AudioDevice>()->IsSilent());
    EXPECT_EQ(object.GetComponents<AudioSourceComponent>(),
              (std::vector<AudioSourceComponent*>{&first, &second}));
}

TEST(AudioSourceComponent, AClipPlaysOutInTheFramesOfItsWorld) {
    test::HeadlessWorld world;
    auto& audio = world.CreateObject("Audio").AddComponent<AudioSourceComponent>();
    audio.source.SetClip(ClipOf(0.5f));
    audio.source.Play();
    world.RunFrames(27); // 0.45 s
    EXPECT_TRUE(audio.source.IsPlaying());
    // Six more frames make 33, or 0.55 s, which is past the end of the 0.5 s clip.
    world.RunFrames(6);
    EXPECT_FALSE(audio.source.IsPlaying());
}

TEST(AudioSourceComponent, GameTimeStoppedDoesNotStopTheSound) {
    test::HeadlessWorld world;
    world.time().SetTimeScale(0);
    auto& audio = world.CreateObject("Audio").AddComponent<AudioSourceComponent>();
    audio.source.SetClip(ClipOf(0.5f));
    audio.source.Play();
    world.RunFrames(33);
    EXPECT_FALSE(audio.source.IsPlaying()) << "sound runs on real time";
}

TEST(AudioSourceComponent, PlayOnAwakePlaysEachTimeItBecomesActiveAndDeactivatingStopsIt) {
    test::HeadlessWorld world;
    GameObject& object = world.CreateObject("Audio");
    // The object is inactive while it is set up. On an active one the component would wake as it
    // is added, before it has a clip to play.
    object.SetActive(false);
    auto& audio = object.AddComponent<AudioSourceComponent>();
    audio.source.SetClip(ClipOf(1.0f));
    audio.source.SetLoop(true);
    object.SetActive(true);
    EXPECT_TRUE(audio.source.IsPlaying());
    audio.source.PlayOneShot(ClipOf(1.0f));
    // Stops the one-shot along with the looping clip. No frame runs in this test, so activating
    // and deactivating must act on the source at once.
    object.SetActive(false);
    EXPECT_FALSE(audio.source.IsPlaying());
    EXPECT_EQ(audio.source.PlayingOneShots(), 0);
    audio.playOnAwake = false;
    object.SetActive(true);
    EXPECT_FALSE(audio.source.IsPlaying());
}

TEST(AudioSourceComponent, SourcesUseTheDeviceTheProgramInstalled) {
    test::HeadlessWorld world;
    auto device = std::make_shared<AudioDevice>(AudioOutput::Silent);
    // Comes before the first component, which would otherwise give the world a silent device of
    // its own. Installing the same device again must change nothing.
    WorldAudio::Install(world, device);
    WorldAudio::Install(world, device);
    auto& audio = world.CreateObject("Audio").AddComponent<AudioSourceComponent>();
    EXPECT_EQ(&WorldAudio::EnsureInstalled(world), device.get());
    audio.source.SetClip(ClipOf(0.5f));
    audio.source.Play();
    world.RunFrames(15); // 0.25 s: a second hook would have moved it on twice as far
    EXPECT_NEAR(audio.source.Time(), 0.25f, 1e-3f);
}

} // namespace
} // namespace engine
