#include "config/ChestCardsRewardInfo.h"

#include "platform/reflect/InstantiateType.h"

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

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::ChestCardsRewardInfo)
