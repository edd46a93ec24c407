/*
 * Writes one reward row as readable text and builds the type's reflection code once for the
 * program.
 */
#include "adventure/AdventurePremiumPassRewardViewData.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::adventure {

std::string AdventurePremiumPassRewardViewData::ToString() const {
    return "AdventurePremiumPassRewardViewData { Sprite = " + Sprite + ", Amount = " + Amount + " }";
}

}  // namespace tobrins::adventure

TOBRINS_REFLECT_INSTANTIATE(tobrins::adventure::AdventurePremiumPassRewardViewData)
