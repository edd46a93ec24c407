#pragma once

#include <memory>

#include "field/view/AudioSettings.h"

namespace tobrins::field::view {

// Where the audio system takes its settings from.
class IAudioDataLoader {
public:
    virtual ~IAudioDataLoader() = default;

    virtual std::shared_ptr<::tobrins::field::view::AudioSettings> AudioSettings() const = 0;

protected:
    IAudioDataLoader() = default;
    IAudioDataLoader(const IAudioDataLoader&) = default;
    IAudioDataLoader& operator=(const IAudioDataLoader&) = default;
};

}  // namespace tobrins::field::view
