/*
 * Plain maps from layer or type to its settings, filled by AudioSettings::GetParams and then read
 * by key.
 */
#pragma once

#include <map>

#include "common/MusicType.h"
#include "common/SoundType.h"
#include "field/view/AudioLayer.h"
#include "field/view/AudioMixerGroup.h"
#include "field/view/MusicEvent.h"
#include "field/view/SoundEvent.h"
#include "field/view/SoundPoolSettings.h"

namespace tobrins::field::view {

// The audio settings as the players look them up.
struct AudioParams {
    std::map<AudioLayer, AudioMixerGroup> Mixers;
    std::map<common::MusicType, MusicEvent> Musics;
    std::map<common::SoundType, SoundEvent> Sounds;
    // The type is qualified because the member has the same name and would otherwise hide it.
    std::map<AudioLayer, field::view::SoundPoolSettings> SoundPoolSettings;
};

}  // namespace tobrins::field::view
