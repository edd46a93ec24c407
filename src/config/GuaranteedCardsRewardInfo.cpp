#include "config/GuaranteedCardsRewardInfo.h"

#include "config/EnumName.h"

namespace tobrins::config {

std::string GuaranteedCardsRewardInfo::ToString() const {
    return "GuaranteedCardsRewardInfo { " + MembersText() + ", RarityType = " + EnumName::Of(RarityType) +
           " }";
}

}  // namespace tobrins::config
