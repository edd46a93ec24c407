#include "promotions/PromotionDelayedRewardsContentConfig.h"

#include "platform/reflect/InstantiateType.h"

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::promotions::DelayedRewardsPromotionContentItemsConfig)
