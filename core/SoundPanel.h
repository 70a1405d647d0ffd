#pragma once
// SoundPanel: the effects volume of the settings screen, a slider with a mute button beside it whose
// icon shows whether effects are heard. Its parts are found below the panel by name in its first frame
// (or at Init(), if that comes first):
//   "MuteButton"   the button (`_mute`) and its image (`_soundImage`), which shows `mute` or `speaker`
//   "Slider"       the slider (`_soundSlider`), 0..1, started at the stored effects volume
// Every slider change goes to AudioAssistant::ChangeSFXVolume, then ChangedValue. A value of 0.01 or
// less snaps to 0 and shows the mute icon; the mute button mutes (slider to 0) and unmutes (slider back
// to 0.2 when the volume is below 0.1). Without an app root or its audio service the slider only moves.

#include "core/PlimmoElement.h"
#include "engine/scene/Ref.h"

#include <memory>

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Sprite;
} // namespace engine

namespace plimmo {

class AudioAssistant;

class SoundPanel : public PlimmoElement {
public:
    static constexpr float kSilentBelow = 0.01f; // values at or below this mean muted
    static constexpr float kQuietBelow = 0.1f;   // unmuting from below this restores kUnmutedVolume
    static constexpr float kUnmutedVolume = 0.2f;

    std::shared_ptr<engine::Sprite> mute, speaker;
    engine::Ref<engine::Button> _mute;
    engine::Ref<engine::Slider> _soundSlider;
    engine::Ref<engine::GameObject> _muteSlicer; // kept for scenes that set it; nothing reads it
    engine::Ref<engine::Image> _soundImage;
    bool _muteBool = false;

    // Finds and binds the parts, once.
    void Init();
    void ClickedMute();
    void ChangedValue(float value);

protected:
    void Start() override;

private:
    void Ref();
    AudioAssistant* Audio() const;
    void ShowIcon(const std::shared_ptr<engine::Sprite>& icon);

    bool bound_ = false;
};

} // namespace plimmo
