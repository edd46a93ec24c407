#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/ComponentRef.h"
#include "promotions/PromotionViewData.h"
#include "ui/promotions/PromotionRewardCells.h"
#include "ui/promotions/SingleContentPromotionView.h"

namespace tobrins::balance {
class CardViewModel;
}
namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::ui::promotions {

class PromotionCardReward;
class PromotionChestReward;
class PromotionDoubleReward;
class PromotionNoAdsReward;
class PromotionSingleReward;

// An offer view made from the offer's data: title with the time left, bonus label, background,
// prices, and a cell for each reward made from the template's cell templates. A cell without a
// template is left out.
class PromotionConfigurableView : public SingleContentPromotionView {
public:
    struct ConfigurableParts {
        tobrins::common::UILocale* BonusText = nullptr;
        platform::engine::GameObject* PromotionBonus = nullptr;
        platform::engine::GameObject* RewardRoot = nullptr;
        platform::ui::Image* Background = nullptr;
        PromotionNoAdsReward* TemporaryNoAdsTemplate = nullptr;
        PromotionNoAdsReward* NoAdsTemplate = nullptr;
        PromotionDoubleReward* DoubleTemplate = nullptr;
        PromotionSingleReward* SingleReward = nullptr;
        PromotionCardReward* CardTemplate = nullptr;
        PromotionChestReward* ChestTemplate = nullptr;
    };

    PromotionConfigurableView() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetConfigurableParts(const ConfigurableParts& parts);
    // The card a card cell draws; without it, or without a model, the cell shows no card.
    using CardModelSource = std::function<std::optional<balance::CardViewModel>(
        const tobrins::promotions::PromotionRewardViewData&)>;
    void SetCardModelSource(CardModelSource source) { cardModels_ = std::move(source); }

    void Fill(const tobrins::promotions::PromotionViewData& data) override;
    void UpdateTimer(std::int64_t currentTimestamp) override;

    // The reward cells of the last fill, in order.
    std::vector<platform::engine::GameObject*> RewardCells() const;

protected:
    PromotionConfigurableView(const PromotionConfigurableView& other);

    // Replaces the cells of an earlier fill with one for each reward of this one.
    void SetupRewards(const tobrins::promotions::PromotionViewData& data);

    tobrins::common::UILocale* BonusText() const { return bonusText_.Get(); }
    platform::engine::GameObject* PromotionBonus() const { return promotionBonus_.lock().get(); }
    void SetEndTimestamp(std::int64_t endTimestamp) { endTimestamp_ = endTimestamp; }
    // The bonus badge shows only with a bonus to show.
    void ShowBonusBadge(const std::string& bonusText);

private:
    platform::ui::ComponentRef<tobrins::common::UILocale> bonusText_;
    std::weak_ptr<platform::engine::GameObject> promotionBonus_;
    platform::ui::ComponentRef<platform::ui::Image> background_;
    platform::ui::ComponentRef<PromotionNoAdsReward> temporaryNoAdsTemplate_;
    platform::ui::ComponentRef<PromotionNoAdsReward> noAdsTemplate_;
    platform::ui::ComponentRef<PromotionDoubleReward> doubleTemplate_;
    platform::ui::ComponentRef<PromotionSingleReward> singleReward_;
    platform::ui::ComponentRef<PromotionCardReward> cardTemplate_;
    platform::ui::ComponentRef<PromotionChestReward> chestTemplate_;
    CardModelSource cardModels_;
    std::int64_t endTimestamp_ = 0;
    PromotionRewardCells rewardCells_;
};

}  // namespace tobrins::ui::promotions
