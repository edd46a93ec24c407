#include "config/ElixirRewardInfo.h"

#include "platform/reflect/InstantiateType.h"

#include <fmt/format.h>

namespace tobrins::config {

std::string ElixirRewardInfo::ToString() const {
    return fmt::format(
        "ElixirRewardInfo {{ Min = {}, Max = {}, Total = {}, Base = {}, Bonus = {}, MagicLevelBonus = {} }}",
        Min.ToString(), Max.ToString(), Total.ToString(), Base.ToString(), Bonus.ToString(), MagicLevelBonus);
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::ElixirRewardInfo)
