#include "promotions/PromotionRecords.h"

// The proxies of the records are compiled with their records, once each.
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::ChainPromotionData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::DelayedRewardsPromotionData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::MultiContentPromotionData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::PromotionsData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::PromotionSegmentationData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::RubyPromotionData>;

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
