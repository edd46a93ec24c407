#pragma once

#include "common/SoundType.h"

namespace tobrins::field::view {

// Plays one-shot sounds by kind.
class SoundController {
public:
    virtual ~SoundController() = default;

    // SoundType::None plays nothing.
    virtual void Play(common::SoundType sound) = 0;

protected:
    SoundController() = default;
    SoundController(const SoundController&) = default;
    SoundController& operator=(const SoundController&) = default;
};

}  // namespace tobrins::field::view
