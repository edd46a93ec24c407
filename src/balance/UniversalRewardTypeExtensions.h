#pragma once

#include <optional>
#include <string>

#include "config/UniversalRewardType.h"

namespace tobrins::balance {

// Names, locale tokens and sprite names of the reward kinds. Kinds come from configs and saved
// files, so any number may arrive: the look-ups with no answer for a kind log an error and give
// nothing (or the empty text, or "unknown"), never throw.
struct UniversalRewardTypeExtensions {
    // The kind's name in analytics; "unknown" for kinds analytics does not know.
    static std::string ToAnalyticsName(config::UniversalRewardType type);
    // The locale token of the kind's name.
    static std::optional<std::string> ToName(config::UniversalRewardType type);
    static std::optional<std::string> ToIconName(config::UniversalRewardType type);
    // The icon in the chest-opening view; empty when the kind has none.
    static std::string ToChestIconName(config::UniversalRewardType type);
    // The locale token of the amount's format, which differs inside a live event for the mode's
    // own currencies; read at each call.
    static std::string ToFormatToken(config::UniversalRewardType type);
    static std::optional<std::string> ToDailyRewardIconName(config::UniversalRewardType type);
};

}  // namespace tobrins::balance
