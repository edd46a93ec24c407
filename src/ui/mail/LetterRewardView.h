#pragma once

#include <string>

#include "common/ChestVisualType.h"
#include "config/UniversalRewardType.h"

namespace tobrins::ui::mail {

// One reward tile of a letter.
struct LetterRewardView {
    // Locale key of the reward's name.
    std::string Name;
    // The amount as shown; empty for a chest.
    std::string Value;
    std::string BackgroundSprite;
    std::string Sprite;
    // Meaningful for chests only.
    tobrins::common::ChestVisualType ChestType = tobrins::common::ChestVisualType::Wooden;
    config::UniversalRewardType RewardType = config::UniversalRewardType::None;

    friend bool operator==(const LetterRewardView&, const LetterRewardView&) = default;
};

}  // namespace tobrins::ui::mail
