/*
 * Keeps clips by key, with Add as the one way in, so clips given to the constructor pass the same
 * checks as later ones. Find remembers the keys it has reported missing, apart from the clips
 * themselves.
 */
#include "platform/audio/AudioClipTable.h"

#include <cmath>
#include <utility>

#include "platform/log/Logger.h"

namespace tobrins::platform::audio {
namespace {

const log::FeatureLog& AudioClipTableLog() {
    static const log::FeatureLog log{"Audio"};
    return log;
}

}  // namespace

AudioClipTable::AudioClipTable(const std::vector<AudioClip>& clips) {
    for (const AudioClip& clip : clips) {
        Add(clip);
    }
}

bool AudioClipTable::Add(AudioClip clip) {
    if (clip.key.empty()) {
        AudioClipTableLog().Warning("a clip without a key is left out of the clip table");
        return false;
    }
    // The finite test is needed besides the sign test, since NaN compares false with 0.
    if (!std::isfinite(clip.lengthSeconds) || clip.lengthSeconds < 0.0) {
        AudioClipTableLog().Warning("clip '{}' has the length {}; it is left out of the clip table", clip.key,
                                    clip.lengthSeconds);
        return false;
    }
    const auto found = clips_.find(clip.key);
    if (found != clips_.end()) {
        AudioClipTableLog().Warning("clip '{}' is in the clip table twice; the later one is kept", clip.key);
        // Assigning into the existing entry keeps its address, so pointers Find has handed out now
        // show the new clip.
        found->second = std::move(clip);
        return true;
    }
    std::string key = clip.key;
    clips_.emplace(std::move(key), std::move(clip));
    return true;
}

const AudioClip* AudioClipTable::Find(std::string_view key) const {
    const auto found = clips_.find(key);
    if (found != clips_.end()) {
        return &found->second;
    }
    // second is true only when the key is new to the set: three misses of one key log one warning.
    if (reportedMissing_.emplace(key).second) {
        AudioClipTableLog().Warning("no clip '{}' in the clip table; it stays silent", key);
    }
    return nullptr;
}

bool AudioClipTable::Contains(std::string_view key) const {
    return clips_.find(key) != clips_.end();
}

}  // namespace tobrins::platform::audio
