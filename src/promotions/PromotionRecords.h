/*
 * Gathers the saved promotion records of a mode behind one object, so that callers reach each
 * through a typed proxy. The constructor obtains the proxies by registering the record types, and
 * the accessors then only hand out the stored references.
 */
#pragma once

#include "promotions/ChainPromotionData.h"
#include "promotions/DelayedRewardsPromotionData.h"
#include "promotions/MultiContentPromotionData.h"
#include "promotions/PromotionSegmentationData.h"
#include "promotions/PromotionsData.h"
#include "promotions/RubyPromotionData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/RecordPart.h"

namespace tobrins::promotions {

// The promotions' records of one game mode.
class PromotionRecords : public userdata::RecordPart {
public:
    explicit PromotionRecords(userdata::UserDataContainerBase& container);

    // The accessor bears the name of its record type and hides it inside the class, which is why
    // the types are written with promotions:: throughout.
    userdata::IUserDataProxy<promotions::ChainPromotionData>& ChainPromotionData() { return chainPromotion_; }
    userdata::IUserDataProxy<promotions::DelayedRewardsPromotionData>& DelayedRewardsPromotionData() {
        return delayedRewardsPromotion_;
    }
    userdata::IUserDataProxy<promotions::MultiContentPromotionData>& MultiContentPromotionData() {
        return multiContentPromotion_;
    }
    userdata::IUserDataProxy<promotions::PromotionsData>& PromotionsData() { return promotions_; }
    userdata::IUserDataProxy<promotions::PromotionSegmentationData>& PromotionSegmentationData() {
        return promotionSegmentation_;
    }
    userdata::IUserDataProxy<promotions::RubyPromotionData>& RubyPromotionData() { return rubyPromotion_; }

private:
    // These references are bound once and cannot be reseated. Members are initialised in the order
    // declared here, so moving a line also changes the order in which the records are registered.
    userdata::UserDataProxy<promotions::ChainPromotionData>& chainPromotion_;
    userdata::UserDataProxy<promotions::DelayedRewardsPromotionData>& delayedRewardsPromotion_;
    userdata::UserDataProxy<promotions::MultiContentPromotionData>& multiContentPromotion_;
    userdata::UserDataProxy<promotions::PromotionsData>& promotions_;
    userdata::UserDataProxy<promotions::PromotionSegmentationData>& promotionSegmentation_;
    userdata::UserDataProxy<promotions::RubyPromotionData>& rubyPromotion_;
};

}  // namespace tobrins::promotions
