#include "field/view/AudioSystem.h"

#include "field/BarrelSpawner.h"
#include "platform/reactive/Disposable.h"
#include "userdata/ResourceBase.h"

namespace tobrins::field::view {

namespace {

void PlayOnInstalled(common::SoundType sound) {
    if (AudioSystem* audio = AudioSystem::Instance()) {
        audio->Sound().Play(sound);
    }
}

}  // namespace

void AudioSystem::SetInstance(AudioSystem* system) {
    Current() = system;
    // The resources and the barrel spawners publish their sounds; the installed system plays them,
    // and while none is installed they stay silent.
    static const platform::reactive::Disposable resourceSounds =
        userdata::ResourceBase::SoundStream().Subscribe(&PlayOnInstalled);
    static const platform::reactive::Disposable barrelSounds =
        BarrelSpawner::SoundStream().Subscribe(&PlayOnInstalled);
}

}  // namespace tobrins::field::view
