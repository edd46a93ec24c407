#include "config/ChestScrollsRewardInfo.h"

#include "platform/reflect/InstantiateType.h"

#include <fmt/format.h>

namespace tobrins::config {

std::string ChestScrollsRewardInfo::ToString() const {
    return fmt::format(
        "ChestScrollsRewardInfo {{ ScrollTotal = {}, ScrollsBase = {}, ScrollsBonus = {}, DropChance = {}, "
        "MagicLevelBonus = {} }}",
        ScrollTotal.ToString(), ScrollsBase.ToString(), ScrollsBonus.ToString(), DropChance, MagicLevelBonus);
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::ChestScrollsRewardInfo)
