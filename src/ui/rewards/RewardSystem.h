#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/RareItemType.h"
#include "common/RarityType.h"
#include "config/ChestRewards.h"
#include "meta/rewards/IUniversalRewardEvaluator.h"
#include "meta/rewards/UniversalRewardConfig.h"
#include "platform/numeric/BigInteger.h"
#include "platform/task/Task.h"
#include "ui/rewards/RewardGetAnalyticsData.h"
#include "ui/rewards/RewardPayout.h"

namespace tobrins::ads {
class INoAdsService;
}
namespace tobrins::balance {
class IUniversalRewardFormulaInfo;
class FreeTimeAccelerationInfo;
class CardInfoProvider;
}  // namespace tobrins::balance
namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::config {
struct ContentConfig;
struct ShopConfig;
}  // namespace tobrins::config
namespace tobrins::events {
class EventsService;
}
namespace tobrins::field {
class Entity;
class ICardsResourceProvider;
}  // namespace tobrins::field
namespace tobrins::meta::dailyrewards {
class DailyRewardsService;
}
namespace tobrins::meta::downtime {
class TimeAccelerationService;
}
namespace tobrins::meta::rewards {
class ResourceGiver;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::ui::common {
class UIViewTemplateProvider;
}
namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::userdata {
class ICrystalResourceProvider;
class IKeyResourceProvider;
class IJettonsResourceProvider;
class IUserDataSaving;
}  // namespace tobrins::userdata

namespace tobrins::ui::rewards {

class IRewardChests;

// Pays any reward of the configs by kind, and shows its popup. Built once per game scene; keeps no
// state between grants: all a grant changes is in the player's records and the services it calls.
class RewardSystem : public meta::rewards::IUniversalRewardEvaluator {
public:
    using BigInteger = platform::numeric::BigInteger;
    using Config = meta::rewards::UniversalRewardConfig;

    // What the payout writes through and reads. A service left null is logged when a reward needs
    // it, and that reward pays nothing.
    struct Services {
        IRewardChests* Chests = nullptr;
        const balance::IUniversalRewardFormulaInfo* Formulas = nullptr;
        meta::rewards::ResourceGiver* Giver = nullptr;
        ads::INoAdsService* NoAds = nullptr;
        userdata::IJettonsResourceProvider* Jettons = nullptr;
        userdata::ICrystalResourceProvider* Crystals = nullptr;
        userdata::IKeyResourceProvider* Keys = nullptr;
        balance::FreeTimeAccelerationInfo* FreeTimeAcceleration = nullptr;
        // For the reward views.
        const balance::CardInfoProvider* CardViews = nullptr;
        // A card of the rarity, drawn among the unlocked ones (the card info provider's draw); none
        // when the rarity has no card at all.
        std::function<std::optional<std::string>(::tobrins::common::RarityType)> DrawRandomCard;
        // A number of scrolls split among the items (the scrolls info provider's split with soft
        // unlock), in the order to pay them.
        std::function<std::vector<std::pair<::tobrins::common::RareItemType, BigInteger>>(const BigInteger&)>
            SplitScrolls;
        const events::EventsService* Events = nullptr;
        popup::PopupController* Popups = nullptr;
        // Puts a barrel holding the entity on a free cell without animation; false when none is free.
        std::function<bool(std::shared_ptr<field::Entity>)> SpawnBarrel;
        field::ICardsResourceProvider* Cards = nullptr;
        // The current mode's shop (its time potions).
        const config::ShopConfig* Shop = nullptr;
        meta::downtime::TimeAccelerationService* TimeAcceleration = nullptr;
        meta::dailyrewards::DailyRewardsService* DailyRewards = nullptr;
        // The records of the current mode and the player's global ones, saved before a list's popups.
        userdata::IUserDataSaving* ModeUserData = nullptr;
        userdata::IUserDataSaving* GlobalUserData = nullptr;
        // Whether the adventure's looks of a region are loaded (the premium pass shows its ticket).
        std::function<bool(::tobrins::common::AdventureVisualTypes)> HasAdventureRegion;
    };

    explicit RewardSystem(Services services);
    ~RewardSystem() override;
    RewardSystem(const RewardSystem&) = delete;
    RewardSystem& operator=(const RewardSystem&) = delete;

    // The sprites and templates the reward views are built from; before any grant.
    void Initialize(std::shared_ptr<const ::tobrins::common::ISpriteProvider> sprites,
                    std::shared_ptr<const common::UIViewTemplateProvider> templates);

    // A config row as a reward of the given source.
    static Config ConvertToUniversal(const config::ContentConfig& rewardConfig, const std::string& source);

    // The amount: the value formula's result times the multiplier (rounded up to a whole factor when
    // reduceToInt). A formula that fails throws, before anything is written.
    BigInteger GetValue(const Config& config, bool reduceToInt) const override;
    BigInteger GetLevel(const Config& config) const override;
    // (count, level) of a tobrin or dynamite reward.
    std::pair<std::int32_t, BigInteger> GetCountAndLevelLeveledEntity(const Config& config) const;
    // count barrels of new tobrins or dynamites of the level; a barrel that finds no cell is logged.
    void CreateWorkerEntities(std::int32_t count, const BigInteger& level);
    void CreateDynamiteEntities(std::int32_t count, const BigInteger& level);

    // Pays one reward now. With spawnLeveledEntities false, tobrins and dynamites are only evaluated
    // (the caller puts them on the field after their popup). Nothing for an unsupported kind (logged)
    // and for a premium pass whose region is not loaded; onRewardIssued runs where the kind says.
    std::optional<RewardPayout> Pay(const Config& rewardConfig, bool useTimePotionNow,
                                    const std::optional<config::ChestRewards>& chestRewards,
                                    const std::function<void()>& onRewardIssued,
                                    bool spawnLeveledEntities = true);

    // Pays one reward before it returns; with showRewardPopup the task shows its popup once awaited
    // and completes when the popup is done, else it is complete.
    platform::task::Task<> GiveRewardInternal(const Config& rewardConfig, bool useTimePotionNow,
                                              const std::optional<config::ChestRewards>& chestRewards,
                                              const std::function<void()>& onRewardIssued,
                                              bool showRewardPopup);

    // Pays, starts the popup without waiting, and returns the analytics record (nothing for a kind it
    // does not support).
    std::optional<RewardGetAnalyticsData> GiveReward(const Config& rewardConfig);
    // Pays, waits for the popup, then yields the record.
    platform::task::Task<std::optional<RewardGetAnalyticsData>> GiveRewardAsync(
        Config rewardConfig, bool useTimePotionNow = false,
        std::optional<config::ChestRewards> chestRewards = std::nullopt,
        std::function<void()> onRewardIssued = {});
    // Pays the whole list, saves, then shows the popups one after another in list order.
    platform::task::Task<> GiveRewardsAsync(std::vector<Config> rewardConfigs);
    // The reward popup of one view or of several, fire and forget or awaited.
    void ShowRewardPopup(std::shared_ptr<platform::engine::GameObject> rewardView);
    void ShowRewardPopup(std::vector<std::shared_ptr<platform::engine::GameObject>> items);
    platform::task::Task<> ShowRewardPopupAsync(std::shared_ptr<platform::engine::GameObject> rewardView);
    platform::task::Task<> ShowRewardPopupAsync(
        std::vector<std::shared_ptr<platform::engine::GameObject>> items);
    // The analytics record of an amount and a config; sends nothing.
    static RewardGetAnalyticsData SendEvent(const BigInteger& calculatedValue, const Config& reward);

protected:
    // The popup of what was paid, shown only when the returned task is awaited.
    platform::task::Task<> PayoutPopupTask(std::shared_ptr<const RewardPayout> payout);

    const Services& GetServices() const { return services_; }
    const ::tobrins::common::ISpriteProvider* Sprites() const { return sprites_.get(); }
    const common::UIViewTemplateProvider* Templates() const { return templates_.get(); }

private:
    void CreateLeveledEntities(std::int32_t count, const BigInteger& level, bool dynamite);

    Services services_;
    std::shared_ptr<const ::tobrins::common::ISpriteProvider> sprites_;
    std::shared_ptr<const common::UIViewTemplateProvider> templates_;
};

}  // namespace tobrins::ui::rewards
