#include "config/ElixirRewardInfo.h"

#include <fmt/format.h>

namespace tobrins::config {

std::string ElixirRewardInfo::ToString() const {
    return fmt::format(
        "ElixirRewardInfo {{ Min = {}, Max = {}, Total = {}, Base = {}, Bonus = {}, MagicLevelBonus = {} }}",
        Min.ToString(), Max.ToString(), Total.ToString(), Base.ToString(), Bonus.ToString(), MagicLevelBonus);
}

}  // namespace tobrins::config
