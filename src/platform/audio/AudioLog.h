#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tobrins::platform::audio {

struct AudioLogEntry {
    std::string clipKey;
    // Unscaled frame-clock seconds when the clip started.
    double time = 0.0;
    bool loop = false;
    float volume = 1.0f;
    // The mixer group the source sends to; empty for none.
    std::string group;

    friend bool operator==(const AudioLogEntry&, const AudioLogEntry&) = default;
};

// What played, in order, so a headless run or a test can tell which sounds were heard.
class AudioLog {
public:
    void Add(AudioLogEntry entry) { entries_.push_back(std::move(entry)); }

    const std::vector<AudioLogEntry>& Entries() const { return entries_; }
    // The clip keys in the order they started.
    std::vector<std::string> Keys() const;
    std::size_t CountOf(std::string_view clipKey) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<AudioLogEntry> entries_;
};

}  // namespace tobrins::platform::audio
