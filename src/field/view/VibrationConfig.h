#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "field/view/VibrationActions.h"

namespace tobrins::field::view {

// The "vibro" settings: per action, the haptic style on iOS and the duration on Android.
struct VibrationConfig {
    std::map<VibrationActions, IosActions> IOSVibrationSettings;
    std::map<VibrationActions, std::int64_t> AndroidVibrationSettings;

    // Keys are the field names, map keys the action names. An entry with an unknown action or a
    // bad value is logged and left out; a document that cannot be read at all gives an empty
    // config, logged, so nothing vibrates.
    static VibrationConfig Parse(std::string_view text);
};

}  // namespace tobrins::field::view
