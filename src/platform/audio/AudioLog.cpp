/*
 * Answers questions about the recorded starts by walking the entries in the order they were added.
 */
#include "platform/audio/AudioLog.h"

#include <algorithm>

namespace tobrins::platform::audio {

std::vector<std::string> AudioLog::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const AudioLogEntry& entry : entries_) {
        keys.push_back(entry.clipKey);
    }
    return keys;
}

// Repeats count: a clip started three times gives 3, an unknown key 0.
std::size_t AudioLog::CountOf(std::string_view clipKey) const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [&](const AudioLogEntry& e) { return e.clipKey == clipKey; }));
}

}  // namespace tobrins::platform::audio
