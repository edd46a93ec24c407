/*
 * Fills a subscription offer from its list of variants. SetData lets the base accept the data,
 * sorts the variants through Comparator, keeps the first in generalViewData_ and writes its daily
 * elixir and gem amounts into two optional texts. The static helpers look rewards up by type, and
 * the first match decides both a variant's length and its gifts. SetVipParts has to come before
 * SetData for the texts to be filled.
 */
#include "ui/promotions/VIPSubscriptionPromotionView.h"

#include <algorithm>

#include "common/UILocale.h"
#include "platform/log/Logger.h"

namespace tobrins::ui::promotions {

using config::UniversalRewardType;
using tobrins::promotions::PromotionRewardViewData;
using tobrins::promotions::PromotionViewData;

namespace {

// Points into rewards, so the result holds only while that vector lives unchanged; null when no
// reward has the type.
const PromotionRewardViewData* FirstVipRewardOfType(const std::vector<PromotionRewardViewData>& rewards,
                                                    UniversalRewardType type) {
    const auto found =
        std::find_if(rewards.begin(), rewards.end(),
                     [type](const PromotionRewardViewData& reward) { return reward.Type == type; });
    return found != rewards.end() ? &*found : nullptr;
}

}  // namespace

VIPSubscriptionPromotionView::VIPSubscriptionPromotionView(const VIPSubscriptionPromotionView& other)
    : MultyContentPromotionView(other),
      elixirLocale_(other.elixirLocale_),
      gemLocale_(other.gemLocale_),
      generalViewData_(other.generalViewData_) {}

// The copy constructor takes over the source's references as they are; they go through the clone
// map only here, after the base's own.
void VIPSubscriptionPromotionView::OnCloned(const platform::engine::CloneMap& map) {
    MultyContentPromotionView::OnCloned(map);
    elixirLocale_.Remap(map);
    gemLocale_.Remap(map);
}

void VIPSubscriptionPromotionView::SetVipParts(const VipParts& parts) {
    elixirLocale_.Reset(parts.ElixirLocale);
    gemLocale_.Reset(parts.GemLocale);
}

std::int64_t VIPSubscriptionPromotionView::GetDuraton(const PromotionViewData& content) {
    const PromotionRewardViewData* noAds =
        FirstVipRewardOfType(content.Rewards, UniversalRewardType::TemporaryNoAds);
    if (noAds == nullptr) {
        platform::log::Logger::Error("Duration not setted!");
        return -1;
    }
    return noAds->Amount;
}

std::map<UniversalRewardType, std::int32_t> VIPSubscriptionPromotionView::GetDailyRewardsAmounts(
    const PromotionViewData& content) {
    std::map<UniversalRewardType, std::int32_t> amounts;
    const PromotionRewardViewData* daily =
        FirstVipRewardOfType(content.Rewards, UniversalRewardType::DailyRewards);
    if (daily == nullptr || !daily->DailyRewards.has_value()) {
        return amounts;
    }
    // Both keys are set once there is a daily list, with 0 for a missing gift: 50 gems alone give
    // Gem 50 and Elixir 0.
    for (const UniversalRewardType type : {UniversalRewardType::Gem, UniversalRewardType::Elixir}) {
        const PromotionRewardViewData* inner = FirstVipRewardOfType(*daily->DailyRewards, type);
        amounts[type] = inner != nullptr ? static_cast<std::int32_t>(inner->Amount) : 0;
    }
    return amounts;
}

int VIPSubscriptionPromotionView::Comparator(const PromotionViewData& a, const PromotionViewData& b) {
    const std::int64_t first = GetDuraton(a);
    const std::int64_t second = GetDuraton(b);
    // Compared, not subtracted, as a 64-bit difference may not fit an int: 604800 against 2592000
    // gives -1. A variant without the no-ads reward counts as -1 and sorts before longer ones.
    return first < second ? -1 : (first > second ? 1 : 0);
}

std::int32_t VIPSubscriptionPromotionView::GetDays(std::int64_t seconds) {
    // The division drops the remainder: 604800 gives 7, 100000 gives 1, and a length of -1 gives
    // 0.
    constexpr std::int64_t kSecondsPerDay = 86400;
    return static_cast<std::int32_t>(seconds / kSecondsPerDay);
}

bool VIPSubscriptionPromotionView::SetData(const tobrins::promotions::PromotionMultyContentViewData& datas) {
    if (!MultyContentPromotionView::SetData(datas)) {
        return false;
    }
    // The sort must precede the read of Datas()[0], which is taken as the shortest variant.
    MutableDatas().Sort(&VIPSubscriptionPromotionView::Comparator);
    generalViewData_ = Datas()[0];
    const std::map<UniversalRewardType, std::int32_t> amounts = GetDailyRewardsAmounts(generalViewData_);
    // Without a daily reward the map is empty, and both texts then get 0.
    const auto amountOf = [&amounts](UniversalRewardType type) {
        const auto found = amounts.find(type);
        return found != amounts.end() ? found->second : 0;
    };
    if (tobrins::common::UILocale* elixir = elixirLocale_.Get(); elixir != nullptr) {
        elixir->SetParams({amountOf(UniversalRewardType::Elixir)});
    }
    if (tobrins::common::UILocale* gem = gemLocale_.Get(); gem != nullptr) {
        gem->SetParams({amountOf(UniversalRewardType::Gem)});
    }
    return true;
}

}  // namespace tobrins::ui::promotions
