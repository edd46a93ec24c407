#include "config/GuaranteedCardsRewardInfo.h"

#include "platform/reflect/InstantiateType.h"

#include "config/EnumName.h"

namespace tobrins::config {

std::string GuaranteedCardsRewardInfo::ToString() const {
    return "GuaranteedCardsRewardInfo { " + MembersText() + ", RarityType = " + EnumName::Of(RarityType) +
           " }";
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::GuaranteedCardsRewardInfo)
