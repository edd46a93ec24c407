#include "config/ChestCardsRewardInfo.h"

#include <fmt/format.h>

namespace tobrins::config {

std::string ChestCardsRewardInfo::ToString() const {
    return "ChestCardsRewardInfo { " + MembersText() + " }";
}

std::string ChestCardsRewardInfo::MembersText() const {
    return fmt::format("TotalCards = {}, BaseCards = {}, BonusCards = {}, MagicLevelBonus = {}", TotalCards,
                       BaseCards, BonusCards, MagicLevelBonus);
}

}  // namespace tobrins::config
