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

float AudioMixer::LinearToDecibels(float linear) {
    if (std::isnan(linear) || !(linear > 0.0f)) {
        return kMinDecibels;
    }
    return Clamped(20.0f * std::log10(linear));
}

float AudioMixer::DecibelsToLinear(float decibels) {
    if (std::isnan(decibels) || decibels <= kMinDecibels) {
        return 0.0f;
    }
    return std::pow(10.0f, Clamped(decibels) / 20.0f);
}

}  // namespace tobrins::platform::audio
