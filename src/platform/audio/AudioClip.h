#pragma once

#include <string>

namespace tobrins::platform::audio {

// A sound the content pack provides, known by its key. The length is what playback timing
// follows; the samples themselves are the output backend's business.
struct AudioClip {
    std::string key;
    double lengthSeconds = 0.0;

    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

}  // namespace tobrins::platform::audio
