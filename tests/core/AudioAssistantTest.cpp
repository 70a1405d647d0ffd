#include "core/AudioAssistant.h"

#include "core/WModel.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/base/Log.h"
#include "engine/store/Store.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plimmo {
namespace {

// A clip of `seconds` of silence at 1000 frames a second, known by `name`.
engine::AudioClipPtr Clip(const std::string& name, float seconds = 2.0f) {
    return engine::AudioClip::FromSamples(name, 1, 1000,
                                          std::vector<std::int16_t>(static_cast<size_t>(seconds * 1000)));
}

class AudioAssistantTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.SetService(store);
        auto& modelObject = world.CreateObject("Model");
        scene = &modelObject.AddComponent<WModel>();
        scene->SfxClips = {Clip("Click", 0.2f), Clip("liquiMain")};
        scene->MusicClips = {Clip("Theme"), Clip("Calm"), Clip("Theme")};
    }

    // The service object as the scene builds it: three sources without play-on-awake, then the assistant.
    AudioAssistant& MakeAssistant() {
        auto& object = world.CreateObject("Audio");
        object.SetActive(false);
        for (int i = 0; i < 3; ++i)
            object.AddComponent<engine::AudioSourceComponent>().playOnAwake = false;
        auto& assistant = object.AddComponent<AudioAssistant>();
        assistant.wModel = scene;
        object.SetActive(true);
        return assistant;
    }

    engine::AudioSource& Music(AudioAssistant& a) { return a.music->source; }
    engine::AudioSource& Sfx(AudioAssistant& a) { return a.sfx->source; }
    engine::AudioSource& Looped(AudioAssistant& a) { return a.LoopedSfx->source; }

    std::shared_ptr<engine::Store> store = std::make_shared<engine::Store>(engine::Store::InMemory());
    engine::test::HeadlessWorld world;
    WModel* scene = nullptr;
};

TEST_F(AudioAssistantTest, AFreshStoreGetsTheDefaultVolumesAndTheMusicPlaysAtAQuarter) {
    auto& audio = MakeAssistant();
    EXPECT_TRUE(store->HasKey("Music Volume"));
    EXPECT_TRUE(store->HasKey("SFX Volume"));
    EXPECT_FLOAT_EQ(store->GetFloat("Music Volume"), 0.5f);
    EXPECT_FLOAT_EQ(store->GetFloat("SFX Volume"), 0.4f);
    EXPECT_FLOAT_EQ(Music(audio).Volume(), 0.25f);
    EXPECT_FLOAT_EQ(Sfx(audio).Volume(), 0.4f);
    EXPECT_FLOAT_EQ(Looped(audio).Volume(), 0.4f);
    EXPECT_FALSE(audio.mute);
}

TEST_F(AudioAssistantTest, StoredVolumesAndMuteAreAppliedAtCreation) {
    store->SetFloat("Music Volume", 0.8f);
    store->SetFloat("SFX Volume", 0.1f);
    store->SetInt("Mute", 1);
    scene->music_volume_max = 0.25f;
    auto& audio = MakeAssistant();
    EXPECT_FLOAT_EQ(Music(audio).Volume(), 0.2f);
    EXPECT_FLOAT_EQ(Sfx(audio).Volume(), 0.1f);
    EXPECT_FLOAT_EQ(Looped(audio).Volume(), 0.1f);
    EXPECT_TRUE(audio.mute);
}

TEST_F(AudioAssistantTest, ChangingAVolumeStoresItAndSetsItsSources) {
    auto& audio = MakeAssistant();
    audio.ChangeMusicVolume(0.6f);
    audio.ChangeSFXVolume(0.7f);
    EXPECT_FLOAT_EQ(store->GetFloat("Music Volume"), 0.6f);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(Music(audio).Volume(), 0.3f);
    EXPECT_FLOAT_EQ(store->GetFloat("SFX Volume"), 0.7f);
    EXPECT_FLOAT_EQ(Sfx(audio).Volume(), 0.7f);
    EXPECT_FLOAT_EQ(Looped(audio).Volume(), 0.7f);
}

TEST_F(AudioAssistantTest, AShotOverlapsOnTheEffectsSourceAndLeavesTheLoopAlone) {
    auto& audio = MakeAssistant();
    audio.PlayLooped("liquiMain");
    audio.Shot("Click");
    audio.Shot("Click");
    EXPECT_EQ(Sfx(audio).PlayingOneShots(), 2);
    EXPECT_TRUE(Looped(audio).IsPlaying());
    EXPECT_EQ(Looped(audio).PlayingOneShots(), 0);
    engine::LogCapture log;
    audio.Shot("NoSuchClip");
    EXPECT_EQ(Sfx(audio).PlayingOneShots(), 2);
}

TEST_F(AudioAssistantTest, TheSameLoopAskedForAgainIsNotRestartedButIsAfterStopping) {
    auto& audio = MakeAssistant();
    audio.PlayLooped("liquiMain");
    EXPECT_TRUE(Looped(audio).Loop());
    world.RunFrames(30);
    const float playedFor = Looped(audio).Time();
    ASSERT_GT(playedFor, 0.4f);
    audio.PlayLooped("liquiMain");
    EXPECT_FLOAT_EQ(Looped(audio).Time(), playedFor);

    audio.StopLooped();
    EXPECT_FALSE(Looped(audio).IsPlaying());
    EXPECT_EQ(audio.CurrentLoop, "");
    audio.PlayLooped("liquiMain");
    EXPECT_TRUE(Looped(audio).IsPlaying());
    EXPECT_FLOAT_EQ(Looped(audio).Time(), 0.0f);
    EXPECT_EQ(audio.CurrentLoop, "liquiMain");
}

TEST_F(AudioAssistantTest, AnotherLoopReplacesTheOneThatPlays) {
    scene->SfxClips.push_back(Clip("PourGlue"));
    auto& audio = MakeAssistant();
    audio.PlayLooped("liquiMain");
    audio.PlayLooped("PourGlue");
    EXPECT_EQ(Looped(audio).Clip()->Name(), "PourGlue");
    EXPECT_EQ(audio.CurrentLoop, "PourGlue");
}

TEST_F(AudioAssistantTest, TheLoopedPitchMovesAFifthOfTheWayTowardsItsTarget) {
    struct Case {
        float from, multiplier, to;
    };
    const Case cases[] = {
        {1.0f, 0.4f, 1.0f},  {0.6f, 0.0f, 0.6f},  {1.0f, 0.0f, 0.92f},
        {0.6f, 0.4f, 0.68f}, {0.6f, 2.0f, 0.68f}, {0.8f, 0.2f, 0.8f},
    };
    auto& audio = MakeAssistant();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " with " << c.multiplier);
        Looped(audio).SetPitch(c.from);
        audio.MultiplyLoopedPitch(c.multiplier);
        EXPECT_NEAR(Looped(audio).Pitch(), c.to, 1e-5f);
    }
}

TEST_F(AudioAssistantTest, RemapMapsOneRangeOntoAnother) {
    EXPECT_FLOAT_EQ(AudioAssistant::Remap(0.2f, 0.0f, 0.4f, 0.6f, 1.0f), 0.8f);
    EXPECT_FLOAT_EQ(AudioAssistant::Remap(5.0f, 0.0f, 10.0f, 100.0f, 0.0f), 50.0f);
}

TEST_F(AudioAssistantTest, NewMusicFadesTheOldTrackOutThenTheLastClipOfThatNameIn) {
    auto& audio = MakeAssistant();
    audio.PlayMusic("Theme");
    // Nothing played before: no fade-out, the clip starts at once and fades in from silence.
    EXPECT_EQ(Music(audio).Clip(), scene->MusicClips[2]);
    EXPECT_TRUE(Music(audio).IsPlaying());
    EXPECT_FLOAT_EQ(Music(audio).Volume(), 0.0f);
    world.RunFrames(9); // 0.15 s: halfway through the fade-in, which rises to 0.3 of the volume
    EXPECT_NEAR(Music(audio).Volume(), 0.15f * 0.25f, 1e-4f);
    world.AdvanceRealSeconds(0.2f);
    EXPECT_FLOAT_EQ(Music(audio).Volume(), 0.25f);

    audio.PlayMusic("Calm");
    EXPECT_EQ(Music(audio).Clip(), scene->MusicClips[2]);
    EXPECT_NEAR(Music(audio).Volume(), 0.1f * 0.25f, 1e-4f);
    world.RunFrames(3);
    EXPECT_NEAR(Music(audio).Volume(), (0.1f - 3 * engine::test::HeadlessWorld::kFrameTime) * 0.25f, 1e-4f);
    world.AdvanceRealSeconds(0.1f);
    EXPECT_EQ(Music(audio).Clip(), scene->MusicClips[1]);
    world.AdvanceRealSeconds(0.35f);
    EXPECT_FLOAT_EQ(Music(audio).Volume(), 0.25f);
    EXPECT_EQ(audio.currentTrack, "Calm");
}

TEST_F(AudioAssistantTest, TheTrackThatWasAskedForLastIsNotFadedAgain) {
    auto& audio = MakeAssistant();
    audio.PlayMusic("Theme");
    world.AdvanceRealSeconds(0.5f);
    audio.PlayMusic("Theme");
    EXPECT_FLOAT_EQ(Music(audio).Volume(), 0.25f);
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(Music(audio).Volume(), 0.25f);
}

TEST_F(AudioAssistantTest, MutingStoresAndFlushesAndStopsTheMusicAndUnmutingStartsTheTrackAgain) {
    auto& audio = MakeAssistant();
    audio.PlayMusic("Theme");
    world.AdvanceRealSeconds(0.5f);
    store->Save();

    audio.MuteButton();
    EXPECT_TRUE(audio.mute);
    EXPECT_EQ(store->GetInt("Mute"), 1);
    EXPECT_FALSE(store->HasUnsavedChanges());
    world.AdvanceRealSeconds(0.2f);
    EXPECT_FALSE(Music(audio).IsPlaying());
    EXPECT_EQ(Music(audio).Clip(), nullptr);
    EXPECT_EQ(audio.currentTrack, "Theme");

    audio.MuteButton();
    EXPECT_FALSE(audio.mute);
    EXPECT_EQ(store->GetInt("Mute"), 0);
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_TRUE(Music(audio).IsPlaying());
    EXPECT_EQ(Music(audio).Clip(), scene->MusicClips[2]);
}

TEST_F(AudioAssistantTest, MusicAskedForWhileMutedStaysSilent) {
    store->SetInt("Mute", 1);
    auto& audio = MakeAssistant();
    audio.PlayMusic("Calm");
    world.AdvanceRealSeconds(0.5f);
    EXPECT_FALSE(Music(audio).IsPlaying());
    EXPECT_EQ(audio.currentTrack, "Calm");
}

TEST_F(AudioAssistantTest, MissingSourcesAreReportedInOneLineAndStaySilent) {
    engine::LogCapture log;
    auto& object = world.CreateObject("Audio");
    object.SetActive(false);
    object.AddComponent<engine::AudioSourceComponent>().playOnAwake = false;
    auto& audio = object.AddComponent<AudioAssistant>();
    audio.wModel = scene;
    object.SetActive(true);
    EXPECT_EQ(log.Count("needs three audio sources"), 1);
    audio.Shot("Click");
    audio.PlayLooped("liquiMain");
    audio.MultiplyLoopedPitch(0.2f);
    audio.StopLooped();
    EXPECT_FALSE(audio.sfx);
    EXPECT_FALSE(audio.LoopedSfx);
}

} // namespace
} // namespace plimmo
