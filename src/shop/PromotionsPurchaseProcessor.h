#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "balance/BasePromotionReward.h"
#include "common/RareItemType.h"
#include "common/RarityType.h"
#include "meta/chests/ChestOpenData.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "promotions/PromotionViewData.h"
#include "shop/AbstractPurchaseProcessor.h"
#include "shop/PromotionBoughtData.h"
#include "shop/PromotionPurchase.h"
#include "shop/PurchaseInfo.h"

namespace tobrins::ads {
class INoAdsService;
}
namespace tobrins::balance {
class ChestPromotionReward;
class FreeTimeAccelerationInfo;
class PromotionsContentConvertService;
}  // namespace tobrins::balance
namespace tobrins::meta::dailyrewards {
class DailyRewardsService;
}
namespace tobrins::meta::rewards {
class ResourceGiver;
}
namespace tobrins::promotions {
class MegaPromotionsController;
class PromotionModeConfigs;
class PromotionSegmentationController;
struct BonusRewardEvent;
}  // namespace tobrins::promotions
namespace tobrins::userdata {
class CardContainer;
class ICrystalResourceProvider;
class IHardResourceProvider;
}  // namespace tobrins::userdata

namespace tobrins::shop {

// What one payout leaves for the purchase reward popup: the rewards in the order they are shown,
// then the chests, each opened into the player's data before anything is shown.
struct PromotionRewardsPresentation {
    enum class Look {
        // Bought content (or all bonus rewards of a mega offer at once): the item queue, then one
        // chest opening per chest.
        Bought,
        // One bonus reward of a mega offer: its own item look, chests in the chest-open popups.
        MegaBonus,
    };

    Look Kind = Look::Bought;
    std::vector<std::shared_ptr<balance::BasePromotionReward>> Rewards;
    std::vector<meta::chests::ChestOpenData> Chests;
};

// Sells the standard and special promotions and pays what they hold. A real-money price becomes a
// store purchase; a gem price is taken from the player's gems once the player confirms. Every paid
// reward goes into the player's data before the promotion closes as bought, and the rewards are
// then asked to be shown on RewardsPresentationRequested. It also pays the bonus rewards the mega
// offers hand out.
class PromotionsPurchaseProcessor final : public AbstractPurchaseProcessor {
public:
    static constexpr const char* PayoutSource = "promotions";
    static constexpr const char* MegaPayoutSource = "megaPromotions";

    // Each is the scene's and outlives the processor; the functions are the views' and the field's
    // parts, which this layer cannot reach.
    struct Services {
        const promotions::PromotionModeConfigs* Configs = nullptr;
        const promotions::PromotionSegmentationController* Segmentation = nullptr;
        const balance::PromotionsContentConvertService* ContentConvert = nullptr;
        promotions::MegaPromotionsController* MegaPromotions = nullptr;
        // Closes a standard promotion as bought (with what depends on it), and a special one.
        std::function<void(const std::string& promotionId)> SetPromotionBought;
        std::function<void(const std::string& promotionId)> SetSpecialPromotionBought;

        // Opens one chest of that id into the player's data, its contents rolled now (the chest
        // service's Grant); throws for a chest the mode does not know.
        std::function<meta::chests::ChestOpenData(const std::string& chestId)> OpenChest;
        meta::rewards::ResourceGiver* Giver = nullptr;
        userdata::IHardResourceProvider* Gems = nullptr;
        userdata::ICrystalResourceProvider* Crystals = nullptr;
        std::function<userdata::CardContainer&()> Cards;
        // A card of that rarity the player may get; none when there is none.
        std::function<std::optional<std::string>(common::RarityType)> RandomCardId;
        // Scrolls split over the rare item kinds the player has found; may be empty.
        std::function<std::vector<std::pair<common::RareItemType, platform::numeric::BigInteger>>(
            const platform::numeric::BigInteger& scrolls)>
            TypedScrolls;
        balance::FreeTimeAccelerationInfo* FreeTimeAcceleration = nullptr;
        ads::INoAdsService* NoAds = nullptr;
        meta::dailyrewards::DailyRewardsService* DailyRewards = nullptr;
        // A tobrin (or, with dynamite, a dynamite) of that level in a barrel on the field, without
        // animation; false when no barrel could be placed.
        std::function<bool(bool dynamite, std::int64_t level)> SpawnBarrel;

        // The gem offer for the gems the player lacks; true when the player took it up.
        std::function<platform::task::Task<bool>(platform::numeric::BigInteger missing)> OfferToBuyGems;
        // After the gem offer was taken up: closes the offer popups and opens the shop at its gems.
        std::function<platform::task::Task<>()> OpenShopAtGems;
        // The confirmation before paying with gems; true when confirmed, false when it closed
        // otherwise (or could not open).
        std::function<platform::task::Task<bool>(const promotions::PromotionViewData&)> ConfirmGemPurchase;
    };

    PromotionsPurchaseProcessor(IPurchaseStarter& manager, platform::reactive::Event<bool>& applicationPause,
                                IScreenBlackout& blackout, Services services);

    // Registers the processor and takes over paying the mega offers' bonus rewards.
    void Initialize() override;
    std::string Name() const override;

    // A press of an offer's price button. closeOffer closes the popup that showed it (the gem offer
    // leads away to the shop). A gem flow is not awaited by the caller: the task is for tests.
    platform::task::Task<> OnBuyButtonClicked(const promotions::PromotionViewData& data,
                                              std::function<void()> closeOffer);
    // Pays a promotion with gems after the confirmation: false, and nothing taken or paid, when the
    // player no longer holds the price.
    bool HardResourcePurchase(const promotions::PromotionViewData& data);
    // A paid store purchase of a promotion: pays the content it was bought for. A restored purchase
    // pays only the content's permanent no-ads again; it answers false when there was none.
    platform::task::Task<bool> ProcessPurchase(PurchaseInfo info) override;

    // After a real-money purchase of a known promotion, never for a restored one.
    platform::reactive::Observable<PromotionPurchase> PurchasedStream() const { return purchased_; }
    platform::reactive::Observable<PromotionBoughtData> PromotionBought() const { return promotionBought_; }
    platform::reactive::Observable<PromotionRewardsPresentation> RewardsPresentationRequested() const {
        return presentationRequested_;
    }

private:
    platform::task::Task<> OnHardResourcePromotionButtonClicked(promotions::PromotionViewData data,
                                                                std::function<void()> closeOffer);
    void SetPromotionBought(const std::string& promotionId, bool isForeRealMoney, std::int64_t price);
    // Pays every reward, opens the chests and asks for their presentation.
    void GiveAndShowPromotionRewards(
        const std::vector<std::shared_ptr<balance::BasePromotionReward>>& rewards);
    // Pays one reward; appends what shows it.
    void AddReward(const std::shared_ptr<balance::BasePromotionReward>& reward, const std::string& source,
                   std::vector<std::shared_ptr<balance::BasePromotionReward>>& shown);
    // The chests of one reward line, as often as its amount; a chest that cannot be opened is logged
    // and ends the line.
    void OpenChests(const balance::ChestPromotionReward& chest,
                    std::vector<meta::chests::ChestOpenData>& opened);
    void GiveMegaPromotionReward(const promotions::BonusRewardEvent& claimed);
    void GiveAndShowAllMegaPromotionRewards(const std::vector<promotions::BonusRewardEvent>& claimed);
    platform::numeric::BigInteger GemBalance() const;

    Services services_;
    // The promotions whose gem flow runs: a press while one runs starts nothing.
    std::set<std::string> gemFlows_;
    platform::reactive::Subject<PromotionPurchase> purchased_;
    platform::reactive::Subject<PromotionBoughtData> promotionBought_;
    platform::reactive::Subject<PromotionRewardsPresentation> presentationRequested_;
};

}  // namespace tobrins::shop
