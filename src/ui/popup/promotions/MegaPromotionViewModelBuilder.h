#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "balance/MegaPromotionBonusReward.h"
#include "promotions/PromotionRewardViewData.h"
#include "promotions/PromotionViewData.h"
#include "promotions/PromotionViewInstanceData.h"
#include "ui/popup/promotions/MegaPromotionViewData.h"

namespace tobrins::balance {
class CardViewModel;
class PromotionsContentConvertService;
}  // namespace tobrins::balance
namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::promotions {
class MegaPromotionsInfoProvider;
class MegaPromotionsViewService;
class PromotionModeConfigs;
}  // namespace tobrins::promotions

namespace tobrins::ui::popup::promotions {

class PromotionRewardModelService;

// Builds what a mega popup shows: the group's offers that are still on sale and have a popup view,
// the bonus rewards as they stand in the saved slots with their cells, the page of them the strip
// shows, and the background.
class MegaPromotionViewModelBuilder {
public:
    // What the builder asks of the offers' views; every function is called when needed.
    struct Sources {
        // The view model of an offer; none when there is none to show.
        std::function<std::optional<tobrins::promotions::PromotionViewData>(const std::string& promotionId)>
            OfferViewModel;
        // The view an offer is drawn by in a popup; none when its kind has none there.
        std::function<std::optional<tobrins::promotions::PromotionViewInstanceData>(
            const std::string& promotionId)>
            OfferPopupView;
        // The card a card cell draws.
        std::function<std::optional<balance::CardViewModel>(
            const tobrins::promotions::PromotionRewardViewData&)>
            CardModel;
        // The backgrounds by name; none leaves the popup's own.
        std::shared_ptr<const tobrins::common::ISpriteProvider> Sprites;
    };

    MegaPromotionViewModelBuilder(const tobrins::promotions::MegaPromotionsViewService& views,
                                  const tobrins::promotions::MegaPromotionsInfoProvider& info,
                                  const tobrins::promotions::PromotionModeConfigs& configs,
                                  const balance::PromotionsContentConvertService& convert,
                                  const PromotionRewardModelService& rewards, Sources sources);
    MegaPromotionViewModelBuilder(const MegaPromotionViewModelBuilder&) = delete;
    MegaPromotionViewModelBuilder& operator=(const MegaPromotionViewModelBuilder&) = delete;

    MegaPromotionViewData GetMegaPromotionViewModel(const std::string& megaPromotionId) const;
    // The bonus rewards in config order, none without a bonus rewards config. With saved slots
    // that match them one to one each carries its slot's state and time and its cell; otherwise
    // they stand as converted, without cells.
    std::vector<balance::MegaPromotionBonusReward> GetCurrentBonusRewardData(
        const std::string& megaPromotionId) const;

private:
    const tobrins::promotions::MegaPromotionsViewService& views_;
    const tobrins::promotions::MegaPromotionsInfoProvider& info_;
    const tobrins::promotions::PromotionModeConfigs& configs_;
    const balance::PromotionsContentConvertService& convert_;
    const PromotionRewardModelService& rewards_;
    Sources sources_;
};

}  // namespace tobrins::ui::popup::promotions
