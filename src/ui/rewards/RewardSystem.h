#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/ChestRewards.h"
#include "meta/rewards/RewardPayout.h"
#include "meta/rewards/UniversalRewardConfig.h"
#include "platform/numeric/BigInteger.h"
#include "platform/task/Task.h"
#include "ui/popup/rewards/RewardItem.h"
#include "ui/rewards/RewardGetAnalyticsData.h"

namespace tobrins::balance {
class CardInfoProvider;
}
namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::config {
struct ContentConfig;
struct ShopConfig;
}  // namespace tobrins::config
namespace tobrins::meta::rewards {
class RewardPayment;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::ui::popup::rewards {
class UIViewTemplateProvider;
}
namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::userdata {
class IUserDataSaving;
}  // namespace tobrins::userdata

namespace tobrins::ui::rewards {

// Grants any reward of the configs: the reward payment pays it, and this shows its popup. Built
// once per game scene; keeps no state between grants.
class RewardSystem {
public:
    using BigInteger = platform::numeric::BigInteger;
    using Config = meta::rewards::UniversalRewardConfig;

    // What the popups need. A service left null is logged when a popup needs it.
    struct Services {
        // For the reward views.
        const balance::CardInfoProvider* CardViews = nullptr;
        popup::PopupController* Popups = nullptr;
        // The current mode's shop (its time potions).
        const config::ShopConfig* Shop = nullptr;
        // The records of the current mode and the player's global ones, saved before a list's popups.
        userdata::IUserDataSaving* ModeUserData = nullptr;
        userdata::IUserDataSaving* GlobalUserData = nullptr;
    };

    // Pays through payment, which outlives it.
    RewardSystem(meta::rewards::RewardPayment& payment, Services services);
    ~RewardSystem();
    RewardSystem(const RewardSystem&) = delete;
    RewardSystem& operator=(const RewardSystem&) = delete;

    // The sprites and templates the reward views are built from; before any grant.
    void Initialize(std::shared_ptr<const ::tobrins::common::ISpriteProvider> sprites,
                    std::shared_ptr<const popup::rewards::UIViewTemplateProvider> templates);

    // A config row as a reward of the given source.
    static Config ConvertToUniversal(const config::ContentConfig& rewardConfig, const std::string& source);

    // Pays one reward before it returns; with showRewardPopup the task shows its popup once awaited
    // and completes when the popup is done, else it is complete.
    platform::task::Task<> GiveRewardInternal(const Config& rewardConfig, bool useTimePotionNow,
                                              const std::optional<config::ChestRewards>& chestRewards,
                                              const std::function<void()>& onRewardIssued,
                                              bool showRewardPopup);

    // Pays now and starts its popup without waiting; false when nothing was paid.
    bool GiveRewardWithPopup(const Config& rewardConfig, bool useTimePotionNow);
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
    // The same for reward items, which the popup makes its views of as it reveals them.
    void ShowRewardPopup(std::vector<popup::rewards::RewardItem> items);
    platform::task::Task<> ShowRewardPopupAsync(std::vector<popup::rewards::RewardItem> items);
    // The analytics record of an amount and a config; sends nothing.
    static RewardGetAnalyticsData SendEvent(const BigInteger& calculatedValue, const Config& reward);

protected:
    // The popup of what was paid, shown only when the returned task is awaited.
    platform::task::Task<> PayoutPopupTask(std::shared_ptr<const meta::rewards::RewardPayout> payout);

    const Services& GetServices() const { return services_; }
    meta::rewards::RewardPayment& Payment() const { return *payment_; }
    const ::tobrins::common::ISpriteProvider* Sprites() const { return sprites_.get(); }
    const popup::rewards::UIViewTemplateProvider* Templates() const { return templates_.get(); }

private:
    // count barrels of tobrins or dynamites of the level, through the payment.
    void CreateLeveledEntities(std::int32_t count, const BigInteger& level, bool dynamite);

    meta::rewards::RewardPayment* payment_;
    Services services_;
    std::shared_ptr<const ::tobrins::common::ISpriteProvider> sprites_;
    std::shared_ptr<const popup::rewards::UIViewTemplateProvider> templates_;
};

}  // namespace tobrins::ui::rewards
