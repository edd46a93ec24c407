#pragma once

#include "ads/AdsGlobalConfigs.h"
#include "adventure/AdventureGlobalConfigs.h"
#include "config/CommonGlobalConfigs.h"
#include "config/ItemsGlobalConfigs.h"
#include "promotions/PromotionGlobalConfigs.h"

namespace tobrins::state {

// One complete set of the mode-independent configs, as one reload of the global configs produces
// it, made of the features' parts. A new set starts with an empty config in every stored member, so
// readers never meet a missing object; the cones variants and the six adventure variants stay
// empty until loaded.
struct GlobalConfigSet : config::CommonGlobalConfigs,
                         config::ItemsGlobalConfigs,
                         ads::AdsGlobalConfigs,
                         adventure::AdventureGlobalConfigs,
                         promotions::PromotionGlobalConfigs {};

}  // namespace tobrins::state
