#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace tobrins::platform::audio {

// The clips of the content pack by key.
class AudioClipTable {
public:
    AudioClipTable() = default;
    // Adds each clip as Add does.
    explicit AudioClipTable(const std::vector<AudioClip>& clips);

    // Adds the clip, replacing one of the same key (with a warning). A clip without a key or with a
    // length that is negative or not finite is left out with a warning; returns whether it was taken.
    bool Add(AudioClip clip);

    // The clip, or nullptr for a key the table lacks. A sound that is missing is asked for at every
    // play, so only the first miss of each key is logged. The pointer stays valid while the table
    // lives; a later Add of the same key changes the clip it points at.
    const AudioClip* Find(std::string_view key) const;
    // Asks without logging a miss.
    bool Contains(std::string_view key) const;

    std::size_t Size() const { return clips_.size(); }

private:
    std::map<std::string, AudioClip, std::less<>> clips_;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace tobrins::platform::audio
