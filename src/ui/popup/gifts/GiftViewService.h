#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "balance/CardViewModel.h"
#include "config/ContentConfig.h"
#include "config/GiftConfig.h"
#include "meta/gift/OpeningSourceType.h"
#include "meta/rewards/UniversalRewardConfig.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "ui/popup/gifts/GiftViewData.h"
#include "userdata/GiftData.h"

namespace tobrins::ui::popup::gifts {

// Builds what the gift popup shows: the reward tiles and what the button does.
class GiftViewService {
public:
    // What the view data is read from; the roots hand in the rewards, the cards, the record and the
    // promotions.
    struct Sources {
        // The amount a reward pays (its formula times its multiplier).
        std::function<platform::numeric::BigInteger(const meta::rewards::UniversalRewardConfig&)> rewardValue;
        std::function<balance::CardViewModel(const std::string& cardId)> cardModel;
        // The stored state of a gift (None when it is not stored).
        std::function<userdata::GiftState(const std::string& giftId)> giftState;
        // The gift's end in Unix seconds; 0 when it is not stored.
        std::function<std::int64_t(const config::GiftConfig&)> endTimestamp;
        // Claims the gift, not awaited.
        std::function<void(const std::string& giftId)> issue;
        // Opens the promotion's popup.
        std::function<void(const std::string& promotionId)> showPromotion;
    };

    explicit GiftViewService(Sources sources);
    GiftViewService(const GiftViewService&) = delete;
    GiftViewService& operator=(const GiftViewService&) = delete;

    // The tiles of the gift's contents (kinds the popup cannot show are logged and left out) and its
    // button: a claim once the gift is ready for issue, else its promotion's popup. Announces the
    // opening.
    GiftViewData GetRewardsView(const config::GiftConfig& config, meta::gift::OpeningSourceType sourceType);
    GiftResourceViewData GetResourceViewData(const config::ContentConfig& content) const;

    // (gift id, opening source).
    platform::reactive::Observable<std::pair<std::string, std::int32_t>> GiftPopupOpenedStream() const {
        return opened_.AsObservable();
    }

private:
    Sources sources_;
    platform::reactive::Subject<std::pair<std::string, std::int32_t>> opened_;
};

}  // namespace tobrins::ui::popup::gifts
