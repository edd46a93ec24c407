#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tobrins::field::view {

// What the field vibrates for. The names are the keys of the "vibro" settings.
enum class VibrationActions : std::int32_t {
    ObstacleMined = 0,
    BigObstacleMined = 1,
};

// The haptic styles of the iOS settings.
enum class IosActions : std::int32_t {
    Selection = 0,
    Error = 1,
    Success = 2,
    Warning = 3,
    Heavy = 4,
    Medium = 5,
    Light = 6,
};

std::string_view NameOf(VibrationActions action);
std::optional<VibrationActions> VibrationActionNamed(std::string_view name);
std::optional<IosActions> IosActionNamed(std::string_view name);

}  // namespace tobrins::field::view
