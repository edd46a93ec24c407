#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tobrins::platform::audio {

// Named mixer parameters in decibels, such as the volume of the music or of all sounds. A
// parameter exists once exposed; the output backend reads the levels from here.
//
// Sources send to groups by name. A group that was added hears its own volume parameter and those
// of the groups above it (one switch silences every group under "Sounds"); a group that was not
// added hears the parameter of its own name, when there is one.
class AudioMixer {
public:
    // The range of a level: -80 dB is silence, +20 dB the loudest boost.
    static constexpr float kMinDecibels = -80.0f;
    static constexpr float kMaxDecibels = 20.0f;

    // Makes the parameter known at the level (clamped); exposing it again sets the level.
    void ExposeParameter(std::string name, float decibels = 0.0f);
    bool HasParameter(std::string_view name) const;

    // Sets the level, clamped to the range. An unknown parameter or a NaN level is refused with a
    // warning and false.
    bool SetFloat(std::string_view name, float decibels);
    // The level, or nothing for an unknown parameter.
    std::optional<float> GetFloat(std::string_view name) const;

    // Adds the group under its parent (none when empty), following the volume parameter (none when
    // empty). Adding a group again replaces it. A group that is its own ancestor is refused with a
    // warning and false.
    bool AddGroup(std::string name, std::string parent = {}, std::string volumeParameter = {});
    bool HasGroup(std::string_view name) const;
    // The level a source of the group is heard at: the sum of the group's parameters up its chain,
    // within the range; 0 dB for a group that has none.
    float GroupDecibels(std::string_view group) const;

    // A linear volume (0..1, 1 is unchanged) as a level: 20 * log10(volume), and silence for 0
    // or less; the result stays within the range.
    static float LinearToDecibels(float linear);
    // The inverse: 10^(dB / 20), and 0 at the silent end of the range.
    static float DecibelsToLinear(float decibels);

private:
    struct Group {
        std::string parent;
        std::string volumeParameter;
    };

    std::map<std::string, float, std::less<>> parameters_;
    std::map<std::string, Group, std::less<>> groups_;
};

}  // namespace tobrins::platform::audio
