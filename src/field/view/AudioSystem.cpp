#include "field/view/AudioSystem.h"

#include "platform/reactive/Disposable.h"
#include "userdata/ResourceBase.h"

namespace tobrins::field::view {

void AudioSystem::SetInstance(AudioSystem* system) {
    Current() = system;
    // The resources publish the sounds of their redraws; the installed system plays them, and
    // while none is installed they stay silent.
    static const platform::reactive::Disposable resourceSounds =
        userdata::ResourceBase::SoundStream().Subscribe([](common::SoundType sound) {
            if (AudioSystem* audio = Instance()) {
                audio->Sound().Play(sound);
            }
        });
}

}  // namespace tobrins::field::view
