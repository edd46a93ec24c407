#pragma once

#include <optional>
#include <string>

#include "config/UniversalRewardType.h"

namespace tobrins::config {

// Names, locale tokens and sprite names of the reward kinds. Kinds come from configs and saved
// files, so any number may arrive: the look-ups with no answer for a kind log an error and give
// nothing (or the empty text, or "unknown"), never throw.
struct UniversalRewardTypeExtensions {
    // The kind's name in analytics; "unknown" for kinds analytics does not know.
    static std::string ToAnalyticsName(UniversalRewardType type);
    // The locale token of the kind's name.
    static std::optional<std::string> ToName(UniversalRewardType type);
    static std::optional<std::string> ToIconName(UniversalRewardType type);
    // The icon in the chest-opening view; empty when the kind has none.
    static std::string ToChestIconName(UniversalRewardType type);
    // The locale token of the amount's format, which differs inside a live event for the mode's
    // own currencies; read at each call.
    static std::string ToFormatToken(UniversalRewardType type);
    static std::optional<std::string> ToDailyRewardIconName(UniversalRewardType type);
};

}  // namespace tobrins::config
