/*
 * Restarts a sound at each value change of the slider on the same object. Awake makes the
 * subscription and ties it to this component, because the callback holds this.
 */
#include "field/view/SliderSound.h"

#include "field/view/AudioSystem.h"
#include "field/view/ISoundController.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Slider.h"

namespace tobrins::field::view {

void SliderSound::Awake() {
    const auto* slider = Owner().GetComponent<platform::ui::Slider>();
    if (slider == nullptr) {
        platform::log::Logger::Warning("[Audio] {} has a slider sound but no slider; it stays silent",
                                       Owner().Name());
        return;
    }
    slider->OnValueChanged()
        .Subscribe([this](const float&) {
            // Looked up at each change, so the audio system may start after this component or be
            // gone by then.
            if (IAudioController* audio = AudioSystem::Instance()) {
                audio->Sound().StopAndPlay(soundType_);
            }
        })
        .AddTo(*this);
}

}  // namespace tobrins::field::view
