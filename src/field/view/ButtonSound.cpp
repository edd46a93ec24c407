/*
 * Finds the button on the same object when it wakes and subscribes to its clicks; without a button
 * it logs a warning and does nothing more.
 */
#include "field/view/ButtonSound.h"

#include "field/view/AudioSystem.h"
#include "field/view/ISoundController.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"

namespace tobrins::field::view {

void ButtonSound::Awake() {
    const auto* button = Owner().GetComponent<platform::ui::Button>();
    if (button == nullptr) {
        platform::log::Logger::Warning("[Audio] {} has a button sound but no button; it stays silent",
                                       Owner().Name());
        return;
    }
    button->OnClick()
        .Subscribe([this](const platform::reactive::Unit&) {
            // Looked up at each click, so an audio system that starts or goes later is taken into
            // account.
            if (IAudioController* audio = AudioSystem::Instance()) {
                audio->Sound().StopAndPlay(soundType_);
            }
        })
        .AddTo(*this);
}

}  // namespace tobrins::field::view
