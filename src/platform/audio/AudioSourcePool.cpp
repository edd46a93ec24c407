/*
 * Lends out a fixed set of sources, either to a caller that keeps one or for a single sound. Take
 * and PlayOn both let Pick choose the slot and Reset clear it, so the settings of the last user do
 * not carry over. The taken flag keeps a slot out of Pick until Return. An untaken source needs no
 * giving back: Pick sees it as free once its clip has ended or was stopped.
 */
#include "platform/audio/AudioSourcePool.h"

#include <algorithm>

#include "platform/audio/AudioOutput.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::audio {
namespace {

const log::FeatureLog& AudioSourcePoolLog() {
    static const log::FeatureLog log{"Audio"};
    return log;
}

}  // namespace

AudioSourcePool::AudioSourcePool(AudioOutput& output, std::string group, std::size_t size)
    : group_(std::move(group)) {
    if (size == 0) {
        AudioSourcePoolLog().Warning("the source pool of group '{}' was asked for no sources; it gets one",
                                     group_);
        size = 1;
    }
    slots_.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        Slot slot;
        slot.source = std::make_unique<AudioSource>(output);
        Reset(*slot.source);
        slots_.push_back(std::move(slot));
    }
}

AudioSource* AudioSourcePool::Take() {
    Slot* slot = Pick();
    if (slot == nullptr) {
        AudioSourcePoolLog().Warning("every source of group '{}' is taken; none is left to take", group_);
        return nullptr;
    }
    // Pick may have chosen a source that still plays; the Reset that follows cuts it off.
    slot->taken = true;
    Reset(*slot->source);
    return slot->source.get();
}

void AudioSourcePool::Return(AudioSource& source) {
    // Matched by address, since two sources of a pool can have equal settings.
    const auto found = std::find_if(slots_.begin(), slots_.end(),
                                    [&](const Slot& slot) { return slot.source.get() == &source; });
    if (found == slots_.end() || !found->taken) {
        AudioSourcePoolLog().Warning("a source given back to the pool of group '{}' was not taken from it",
                                     group_);
        return;
    }
    // Only the sound ends here; clip and settings stay on the source until the next Reset.
    found->source->Stop();
    found->taken = false;
}

AudioSource* AudioSourcePool::PlayOneShot(const AudioClip& clip, float volume) {
    return PlayOn(clip, volume, false);
}

AudioSource* AudioSourcePool::PlayLooped(const AudioClip& clip, float volume) {
    return PlayOn(clip, volume, true);
}

void AudioSourcePool::StopAll() {
    for (Slot& slot : slots_) {
        slot.source->Stop();
    }
}

std::size_t AudioSourcePool::PlayingCount() const {
    return static_cast<std::size_t>(std::count_if(slots_.begin(), slots_.end(),
                                                  [](const Slot& slot) { return slot.source->IsPlaying(); }));
}

AudioSourcePool::Slot* AudioSourcePool::Pick() {
    Slot* oldest = nullptr;
    for (Slot& slot : slots_) {
        if (slot.taken) {
            continue;
        }
        // A paused source is busy too, though it can still be cut off as the oldest.
        if (!slot.source->IsPlaying() && !slot.source->IsPaused()) {
            return &slot;
        }
        // With all slots playing and orders 4, 2 and 3, the slot with 2 is chosen.
        if (oldest == nullptr || slot.startedOrder < oldest->startedOrder) {
            oldest = &slot;
        }
    }
    return oldest;
}

void AudioSourcePool::Reset(AudioSource& source) const {
    // Dropping the clip goes first because it stops the source; the setters after it then send the
    // output no updates.
    source.SetClip(nullptr);
    source.SetVolume(1.0f);
    source.SetPitch(1.0f);
    source.SetLoop(false);
    source.SetOutputGroup(group_);
}

// The returned source is on loan: once its sound ends or is cut off, a later sound may use it, and
// the caller's pointer then controls that one.
AudioSource* AudioSourcePool::PlayOn(const AudioClip& clip, float volume, bool loop) {
    Slot* slot = Pick();
    if (slot == nullptr) {
        AudioSourcePoolLog().Warning("every source of group '{}' is taken; '{}' is not played", group_,
                                     clip.key);
        return nullptr;
    }
    AudioSource& source = *slot->source;
    Reset(source);
    source.SetClip(&clip);
    source.SetVolume(volume);
    source.SetLoop(loop);
    slot->startedOrder = nextOrder_++;
    // Starting comes last, because the output reads clip, volume, loop and group from the source
    // during this call.
    source.Play();
    return &source;
}

}  // namespace tobrins::platform::audio
