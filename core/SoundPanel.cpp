/*
 * Keeps the slider, the icon and the mute flag in step with the effects volume that AudioAssistant
 * holds. Binding happens once; after it, a slider change passes the volume on before updating icon
 * and flag, while a button click sets icon and flag first and then moves the slider.
 */
#include "core/SoundPanel.h"

#include "core/AudioAssistant.h"
#include "core/PlimmoApp.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace plimmo {

void SoundPanel::Start() {
    Init();
}

void SoundPanel::Init() {
    if (bound_) return;
    // Set before the lookup, so a second call cannot add the listeners twice; a panel with a
    // missing part is not searched again either.
    bound_ = true;
    Ref();
}

AudioAssistant* SoundPanel::Audio() const {
    PlimmoApp* root = app();
    return root ? root->AudioManager.get() : nullptr;
}

void SoundPanel::Ref() {
    engine::GameObject* button = gameObject().FindDeep("MuteButton");
    engine::GameObject* slider = gameObject().FindDeep("Slider");
    _mute = button ? button->GetComponent<engine::Button>() : nullptr;
    _soundImage = button ? button->GetComponent<engine::Image>() : nullptr;
    _soundSlider = slider ? slider->GetComponent<engine::Slider>() : nullptr;
    if (!_mute || !_soundImage || !_soundSlider) {
        engine::Log::Error("SoundPanel: \"" + gameObject().name() +
                           "\" needs a \"MuteButton\" with a Button and an Image and a \"Slider\" below it");
        return;
    }
    _mute->onClick.AddListener([this] { ClickedMute(); }, this);
    _soundSlider->onValueChanged.AddListener(
        [this](float value) {
            if (AudioAssistant* audio = Audio()) audio->ChangeSFXVolume(value);
            ChangedValue(value);
        },
        this);
    if (AudioAssistant* audio = Audio()) _soundSlider->SetValue(audio->sfxVolume());
}

void SoundPanel::ShowIcon(const std::shared_ptr<engine::Sprite>& icon) {
    if (_soundImage) _soundImage->SetSprite(icon);
}

void SoundPanel::ClickedMute() {
    if (_muteBool) {
        ShowIcon(speaker);
        _muteBool = false;
        const AudioAssistant* audio = Audio();
        // The stored volume decides, not the slider: at 0.05 the slider goes to 0.2, at 0.1 or 0.6
        // it is left where it is.
        if (audio && audio->sfxVolume() < kQuietBelow && _soundSlider) _soundSlider->SetValue(kUnmutedVolume);
    } else {
        ShowIcon(mute);
        _muteBool = true;
        if (_soundSlider) _soundSlider->SetValue(0.0f);
    }
}

void SoundPanel::ChangedValue(float value) {
    // The limit itself counts as silent: 0.01 snaps to 0, 0.02 shows the speaker.
    if (value <= kSilentBelow) {
        ShowIcon(mute);
        _muteBool = true;
        if (_soundSlider) _soundSlider->SetValue(0.0f);
    } else {
        ShowIcon(speaker);
        _muteBool = false;
    }
}

} // namespace plimmo
