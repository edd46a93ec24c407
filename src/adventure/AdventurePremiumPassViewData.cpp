/*
 * Writes one pass with its nested rewards as readable text, and builds the type's reflection code
 * once for the program.
 */
#include "adventure/AdventurePremiumPassViewData.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::adventure {

std::string AdventurePremiumPassViewData::ToString() const {
    std::string rewards;
    for (const AdventurePremiumPassRewardViewData& reward : Rewards) {
        // No separator before the first reward, so two rewards are joined by one comma.
        rewards += (rewards.empty() ? "" : ", ") + reward.ToString();
    }
    return "AdventurePremiumPassViewData { Id = " + Id + ", Zone = " + std::to_string(Zone) +
           ", Price = " + Price + ", Rewards = [" + rewards + "] }";
}

}  // namespace tobrins::adventure

TOBRINS_REFLECT_INSTANTIATE(tobrins::adventure::AdventurePremiumPassViewData)
