/*
 * Keeps decibel levels by name and adds them up along a chain of groups. Levels enter through
 * ExposeParameter and SetFloat, which clamp them and keep NaN out, so GroupDecibels can sum what
 * it finds without checking. AddGroup refuses a parent chain that leads back to the new group,
 * which is what lets the upward walk in GroupDecibels end.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Logger.h"

namespace tobrins::platform::audio {
namespace {

float Clamped(float decibels) {
    return std::clamp(decibels, AudioMixer::kMinDecibels, AudioMixer::kMaxDecibels);
}

}  // namespace

void AudioMixer::ExposeParameter(std::string name, float decibels) {
    if (std::isnan(decibels)) {
        log::Logger::Warning("Audio> mixer parameter '{}' exposed at NaN dB; it starts at 0 dB", name);
        decibels = 0.0f;
    }
    parameters_.insert_or_assign(std::move(name), Clamped(decibels));
}

bool AudioMixer::HasParameter(std::string_view name) const {
    return parameters_.find(name) != parameters_.end();
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) {
        log::Logger::Warning("Audio> the mixer has no parameter '{}'; the level {} dB is not set", name,
                             decibels);
        return false;
    }
    if (std::isnan(decibels)) {
        log::Logger::Warning("Audio> mixer parameter '{}' refused NaN dB; it stays {} dB", name,
                             found->second);
        return false;
    }
    found->second = Clamped(decibels);
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool AudioMixer::AddGroup(std::string name, std::string parent, std::string volumeParameter) {
    // The walk ends at a parent that is empty or not added yet. With "Music" already under
    // "Sounds", adding "Sounds" under "Music" meets its own name on the second step.
    for (std::string_view above = parent; !above.empty();) {
        if (above == name) {
            log::Logger::Warning("Audio> the mixer group '{}' would sit under itself; it is not added", name);
            return false;
        }
        const auto found = groups_.find(above);
        above = found == groups_.end() ? std::string_view() : std::string_view(found->second.parent);
    }
    // The walk above views the text of parent, so parent may be moved from only once the loop is
    // over.
    groups_.insert_or_assign(std::move(name), Group{std::move(parent), std::move(volumeParameter)});
    return true;
}

bool AudioMixer::HasGroup(std::string_view name) const {
    return groups_.find(name) != groups_.end();
}

float AudioMixer::GroupDecibels(std::string_view group) const {
    if (groups_.find(group) == groups_.end()) {
        return GetFloat(group).value_or(0.0f);
    }
    float decibels = 0.0f;
    for (std::string_view current = group; !current.empty();) {
        const auto found = groups_.find(current);
        if (found == groups_.end()) {
            break;
        }
        // A volume parameter that was never exposed adds nothing, the same as 0 dB.
        if (const std::optional<float> level = GetFloat(found->second.volumeParameter)) {
            // Silence anywhere in the chain wins outright. Summed instead, -80 dB under a parent
            // at +20 dB would come to -60 dB and be heard.
            if (*level <= kMinDecibels) {
                return kMinDecibels;
            }
            decibels += *level;
        }
        current = found->second.parent;
    }
    return Clamped(decibels);
}

float AudioMixer::LinearToDecibels(float linear) {
    if (std::isnan(linear) || !(linear > 0.0f)) {
        return kMinDecibels;
    }
    // Half the volume, 0.5, comes to about -6 dB.
    return Clamped(20.0f * std::log10(linear));
}

float AudioMixer::DecibelsToLinear(float decibels) {
    // The formula alone would give 0.0001 at -80 dB, not a true zero.
    if (std::isnan(decibels) || decibels <= kMinDecibels) {
        return 0.0f;
    }
    return std::pow(10.0f, Clamped(decibels) / 20.0f);
}

}  // namespace tobrins::platform::audio
