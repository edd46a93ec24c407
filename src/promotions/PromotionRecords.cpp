/*
 * Registers each promotion record type with the user data container while constructing, and keeps
 * the returned proxies by reference. RecordPart is initialised first, so Register can already be
 * used for the members.
 */
#include "promotions/PromotionRecords.h"

namespace tobrins::promotions {

PromotionRecords::PromotionRecords(userdata::UserDataContainerBase& container)
    : RecordPart(container),
      chainPromotion_(Register<promotions::ChainPromotionData>()),
      delayedRewardsPromotion_(Register<promotions::DelayedRewardsPromotionData>()),
      multiContentPromotion_(Register<promotions::MultiContentPromotionData>()),
      promotions_(Register<promotions::PromotionsData>()),
      promotionSegmentation_(Register<promotions::PromotionSegmentationData>()),
      rubyPromotion_(Register<promotions::RubyPromotionData>()) {}

}  // namespace tobrins::promotions
