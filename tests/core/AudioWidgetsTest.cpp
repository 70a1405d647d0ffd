#include "core/AudioAssistant.h"
#include "core/AudioButton.h"
#include "core/ButtonSound.h"
#include "core/PlimmoApp.h"
#include "core/SoundPanel.h"
#include "core/WModel.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/render/Sprite.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <vector>

namespace plimmo {
namespace {

// The app root with its audio service, whose effects source the widgets below play on.
class AudioWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.SetService(store);
        auto& rootObject = world.CreateObject("PlimmoApp");
        rootObject.SetActive(false);
        auto& scene = world.CreateObject("Model", &rootObject).AddComponent<WModel>();
        scene.SfxClips = {engine::AudioClip::FromSamples("Click", 1, 1000, std::vector<std::int16_t>(500)),
                          engine::AudioClip::FromSamples("Collect", 1, 1000, std::vector<std::int16_t>(500))};
        auto& audioObject = world.CreateObject("Audio", &rootObject);
        for (int i = 0; i < 3; ++i)
            audioObject.AddComponent<engine::AudioSourceComponent>().playOnAwake = false;
        audio = &audioObject.AddComponent<AudioAssistant>();
        audio->wModel = &scene;
        auto& root = rootObject.AddComponent<PlimmoApp>();
        root.clearPrefs = false;
        root.AudioManager = audio;
        rootObject.SetActive(true);
    }

    int Shots() const { return audio->sfx->source.PlayingOneShots(); }

    std::shared_ptr<engine::Store> store = std::make_shared<engine::Store>(engine::Store::InMemory());
    engine::test::HeadlessWorld world;
    AudioAssistant* audio = nullptr;
};

TEST_F(AudioWidgetsTest, AnAudioButtonClicksWhenItWorksOrWhenForcedAndFromCodeSilently) {
    struct Case {
        bool interactable, forcePlay;
        int clicks, shots;
    };
    const Case cases[] = {{true, false, 1, 1}, {false, false, 0, 0}, {false, true, 0, 1}, {true, true, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "interactable " << c.interactable << ", forced " << c.forcePlay);
        audio->sfx->source.Stop();
        auto& object = world.CreateObject("Button");
        object.AddComponent<engine::Image>();
        auto& button = object.AddComponent<AudioButton>();
        button.clipId = "Collect";
        button.SetInteractable(c.interactable);
        button.forcePlay = c.forcePlay;
        int clicks = 0;
        button.onClick.AddListener([&] { ++clicks; });
        engine::PointerEventData click;
        button.OnPointerClick(click);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(Shots(), c.shots);
        button.InvokeClick();
        EXPECT_EQ(clicks, c.clicks + 1);
        EXPECT_EQ(Shots(), c.shots);
    }
}

TEST_F(AudioWidgetsTest, ButtonSoundAddsAClickSoundInItsFirstFrame) {
    auto& object = world.CreateObject("Button");
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<ButtonSound>();
    button.onClick.Invoke();
    EXPECT_EQ(Shots(), 0);
    world.RunFrames(1);
    button.onClick.Invoke();
    EXPECT_EQ(Shots(), 1);
    EXPECT_EQ(button.onClick.listenerCount(), 1);
}

class SoundPanelTest : public AudioWidgetsTest {
protected:
    SoundPanel& MakePanel() {
        auto& panelObject = world.CreateObject("SoundPanel");
        auto& muteObject = world.CreateObject("MuteButton", &panelObject);
        icon = &muteObject.AddComponent<engine::Image>();
        muteObject.AddComponent<engine::Button>();
        slider = &world.CreateObject("Slider", &panelObject).AddComponent<engine::Slider>();
        auto& panel = panelObject.AddComponent<SoundPanel>();
        panel.mute = muteIcon;
        panel.speaker = speakerIcon;
        world.RunFrames(1);
        return panel;
    }

    void PressMute(SoundPanel& panel) { panel._mute->onClick.Invoke(); }

    std::shared_ptr<engine::Sprite> muteIcon = engine::Sprite::Create(nullptr);
    std::shared_ptr<engine::Sprite> speakerIcon = engine::Sprite::Create(nullptr);
    engine::Image* icon = nullptr;
    engine::Slider* slider = nullptr;
};

TEST_F(SoundPanelTest, TheSliderStartsAtTheStoredEffectsVolumeAndSetsIt) {
    auto& panel = MakePanel();
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
    slider->SetValue(0.7f);
    EXPECT_FLOAT_EQ(audio->sfxVolume(), 0.7f);
    EXPECT_FLOAT_EQ(audio->sfx->source.Volume(), 0.7f);
    EXPECT_EQ(icon->sprite(), speakerIcon);
    EXPECT_FALSE(panel._muteBool);
}

TEST_F(SoundPanelTest, ANearlySilentSliderSnapsToZeroAndTheMuteButtonBringsItBack) {
    auto& panel = MakePanel();
    slider->SetValue(0.005f);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_FLOAT_EQ(audio->sfxVolume(), 0.0f);
    EXPECT_EQ(icon->sprite(), muteIcon);
    EXPECT_TRUE(panel._muteBool);

    PressMute(panel);
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    EXPECT_FLOAT_EQ(audio->sfxVolume(), 0.2f);
    EXPECT_EQ(icon->sprite(), speakerIcon);
    EXPECT_FALSE(panel._muteBool);
}

TEST_F(SoundPanelTest, MutingSilencesAndUnmutingALoudEnoughVolumeLeavesTheSlider) {
    auto& panel = MakePanel();
    PressMute(panel);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_FLOAT_EQ(audio->sfxVolume(), 0.0f);
    EXPECT_EQ(icon->sprite(), muteIcon);
    // Unmuting with the stored volume at 0.3 (set behind the slider's back) keeps the slider where it is.
    audio->ChangeSFXVolume(0.3f);
    PressMute(panel);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(icon->sprite(), speakerIcon);
    EXPECT_FALSE(panel._muteBool);
}

} // namespace
} // namespace plimmo
