#pragma once

#include <cstdint>
#include <map>

#include "config/UniversalRewardType.h"
#include "platform/ui/ComponentRef.h"
#include "promotions/PromotionMultyContentViewData.h"
#include "ui/promotions/MultyContentPromotionView.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::promotions {

// What the VIP offer's views share: its contents are the subscription variants, shortest first,
// and the daily gifts shown are those of the shortest.
class VIPSubscriptionPromotionView : public MultyContentPromotionView {
public:
    struct VipParts {
        tobrins::common::UILocale* ElixirLocale = nullptr;
        tobrins::common::UILocale* GemLocale = nullptr;
    };

    void SetVipParts(const VipParts& parts);

    bool SetData(const tobrins::promotions::PromotionMultyContentViewData& datas) override;
    // Nothing to count down: the subscription's own time is the popup's.
    void UpdateTimer(std::int64_t currentTimestamp) override { static_cast<void>(currentTimestamp); }

    // The shortest content of the last fill.
    const tobrins::promotions::PromotionViewData& GeneralViewData() const { return generalViewData_; }

    // The length of a variant in seconds: the amount of its temporary no-ads reward; -1, logged,
    // without one.
    static std::int64_t GetDuraton(const tobrins::promotions::PromotionViewData& content);
    // The gems and elixir a variant gives every day; empty without a daily reward.
    static std::map<config::UniversalRewardType, std::int32_t> GetDailyRewardsAmounts(
        const tobrins::promotions::PromotionViewData& content);
    // Shorter variants first.
    static int Comparator(const tobrins::promotions::PromotionViewData& a,
                          const tobrins::promotions::PromotionViewData& b);
    // Whole days of a length in seconds.
    static std::int32_t GetDays(std::int64_t seconds);

protected:
    VIPSubscriptionPromotionView() = default;
    VIPSubscriptionPromotionView(const VIPSubscriptionPromotionView& other);
    void OnCloned(const platform::engine::CloneMap& map) override;

private:
    platform::ui::ComponentRef<tobrins::common::UILocale> elixirLocale_;
    platform::ui::ComponentRef<tobrins::common::UILocale> gemLocale_;
    tobrins::promotions::PromotionViewData generalViewData_;
};

}  // namespace tobrins::ui::promotions
