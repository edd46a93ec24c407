#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/Subscriber.h"
#include "config/JettonsShopConfig.h"
#include "meta/rewards/UniversalRewardConfig.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/Subject.h"

namespace tobrins::userdata {
class ModeRecords;
}  // namespace tobrins::userdata
namespace tobrins::meta::rewards {
class ResourceTaker;
class ResourceUtility;
}  // namespace tobrins::meta::rewards

namespace tobrins::meta::jettons {

class IJettonsShopPurchases;
class IJettonsShopRewards;
struct JettonsShopConfirmedPurchase;

// The jettons shop of the current mode: whether it is open to the player, buying its slots for
// jettons, gems or real money, and the extra rewards the jettons spent in it pay.
class JettonsShopService : public common::Subscriber {
public:
    static constexpr const char* RewardSource = "jettonsShop";
    static constexpr const char* ExtraRewardSource = "jettonsShopBonusReward";

    struct Dependencies {
        // The mode's shop config; nullptr when the mode has none. Read at each use (a reload
        // replaces it).
        std::function<const config::JettonsShopConfig*()> config;
        // The mode's records: the shop's progress and the saved level.
        userdata::ModeRecords* mode = nullptr;
        rewards::ResourceTaker* taker = nullptr;
        // Gives back a price when its reward could not be paid.
        rewards::ResourceUtility* resources = nullptr;
        IJettonsShopRewards* rewards = nullptr;
        IJettonsShopPurchases* purchases = nullptr;
        // The displayed level from which the right mini-game button, and with it the shop, opens.
        std::function<std::int32_t()> unlockLevel;
        // The level manager's level loads (the level index).
        platform::reactive::Observable<std::int32_t> levelLoads;
    };

    explicit JettonsShopService(Dependencies dependencies);
    ~JettonsShopService() override;

    // Publishes changes only.
    platform::reactive::ReadOnlyReactiveProperty<bool> IsMechanicUnlocked() const { return unlocked_; }
    // The bought slot, after its reward was paid.
    platform::reactive::Observable<config::JettonsShopSlot> Purchased() const { return purchased_; }
    // The claimed extra reward, after it was paid.
    platform::reactive::Observable<config::JettonsShopExtraReward> ExtraRewardGiven() const {
        return extraRewardGiven_;
    }

    // Pays for the slot and grants it, or starts its store purchase. A slot that is unknown, sold
    // out or whose reward cannot be paid is logged and nothing is paid. Never throws.
    void Buy(const std::string& slotId);
    // Pays the current extra reward and moves on to the next one, when the jettons spent reach it.
    // Otherwise logged, and nothing changes.
    void GiveExtraReward();

    // The slot has a limit and has been bought that often.
    bool IsSoldOut(const std::string& slotId) const;
    // There is a current extra reward and the jettons spent reach its threshold.
    bool CanGiveExtraReward() const;

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void UpdateUnlockState();
    void OnPurchased(const JettonsShopConfirmedPurchase& purchase);
    void BuyWithResource(const config::JettonsShopSlot& slot, const rewards::UniversalRewardConfig& reward);
    // Counts the purchase and pays the reward; false when the reward paid nothing.
    bool Grant(const config::JettonsShopSlot& slot, const rewards::UniversalRewardConfig& reward);
    std::optional<rewards::UniversalRewardConfig> ConvertReward(const config::ContentConfig& content,
                                                                const std::string& source,
                                                                const std::string& what) const;
    const config::JettonsShopSlot* FindSlot(const std::string& slotId) const;

    Dependencies deps_;
    platform::reactive::ReactiveProperty<bool> unlocked_{false};
    platform::reactive::Subject<config::JettonsShopSlot> purchased_;
    platform::reactive::Subject<config::JettonsShopExtraReward> extraRewardGiven_;
};

}  // namespace tobrins::meta::jettons
