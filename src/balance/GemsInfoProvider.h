#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "balance/PromotionGemsInfo.h"
#include "common/Subscriber.h"
#include "config/ShopCrystalConfig.h"
#include "config/ShopGemConfig.h"
#include "platform/json/OrderedMap.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "promotions/GlobalShopData.h"
#include "promotions/ShopGemWithPromotionConfig.h"
#include "promotions/ShopPromotionConfig.h"
#include "promotions/ShopPromotionData.h"
#include "promotions/WelcomeBonusRubyConfig.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::config {
struct ShopConfig;
}  // namespace tobrins::config
namespace tobrins::events {
class EventsService;
}
namespace tobrins::promotions {
class CriteriaInfo;
class ShopPromotionsConfig;
struct ShopPromotionSegmentConfig;
}  // namespace tobrins::promotions

namespace tobrins::balance {

class IShopPromotionsConfigProvider;

// Which gem packs and crystal packs the shop sells right now: the mode's shop gems, or, while a
// gem promotion runs, the slots of the promotion's segment. A timed promotion of the shop
// promotions config wins; without one, the welcome bonus runs until every one of its slots has
// reached its purchase limit. A promotion slot bought up to its limit is sold as its original shop
// slot again. The promotion state is saved in the global shop record, so it is shared by all modes.
//
// The promotion is looked at again every second of real time and after each purchase; what
// changed is announced once, in the late phase of the frame (LateTick).
class GemsInfoProvider final : public common::Subscriber {
public:
    using GemSlots = platform::json::OrderedMap<std::string, config::ShopGemConfig>;
    using CrystalSlots = platform::json::OrderedMap<std::string, config::ShopCrystalConfig>;

    static constexpr std::string_view DefaultLocaleKey = "MainShopCateforyView_HeaderMegaPromotion_Text";

    // promotions: the global configs; shop: the mode's shop config, which a reload fills anew in
    // place; persistent: the mode's progress record; globalShop: the player's shop record.
    GemsInfoProvider(const IShopPromotionsConfigProvider& promotions, const config::ShopConfig& shop,
                     userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                     userdata::IUserDataProxy<promotions::GlobalShopData>& globalShop,
                     const promotions::CriteriaInfo& criteria, events::EventsService& events);
    ~GemsInfoProvider() override;

    bool IsPromotionOrWelcomeBonusActive() const { return active_.Config() != nullptr; }
    bool IsWelcomeBonusActive() const { return active_.welcomeBonus != nullptr; }
    bool IsPromotionActive() const { return active_.timed != nullptr; }
    // End of the running timed promotion (server-clock Unix seconds); 0 for the welcome bonus or none.
    std::int64_t PromotionEndTime() const { return active_.timed != nullptr ? active_.timed->EndUtc : 0; }
    // The running promotion's header text key, or the default one.
    std::string LocaleKey() const;

    // Every gem pack of the mode's shop, in shop order.
    std::vector<config::ShopGemConfig> AllGems() const;
    // Slot id -> gem pack on sale now, in shop order.
    GemSlots ActiveGems() const;
    // Slot id -> crystal pack on sale now; none without a promotion.
    CrystalSlots Crystals() const;

    // The gem pack of a slot id, from the shop or from the promotions. An unknown id is logged and
    // answered with the shop's first pack (an empty pack when the shop has none).
    config::ShopGemConfig Item(const std::string& slotId) const;
    config::ShopGemConfig operator[](const std::string& slotId) const { return Item(slotId); }
    // The promotion's pack of a slot id; none for a shop slot or an unknown one.
    std::optional<promotions::ShopGemWithPromotionConfig> PromotionItem(const std::string& slotId) const;

    // Purchases counted on the slot in the running promotion, or in that promotion; 0 without a
    // saved state.
    std::int32_t GetPromotionSlotPurchaseCount(const std::string& slotId) const;
    std::int32_t GetPromotionSlotPurchaseCount(const std::string& slotId,
                                               const std::string& promotionId) const;

    // At most once a frame, after any change of what is on sale.
    platform::reactive::Observable<platform::reactive::Unit> ChangedStream() const {
        return changed_.AsObservable();
    }
    // When a promotion starts for the player, with the segment it is shown in.
    platform::reactive::Observable<PromotionGemsInfo> PromotionStarted() const {
        return promotionStarted_.AsObservable();
    }

    // A gem pack of that slot was bought; counted while a promotion runs.
    void OnGemsSlotPurchased(const std::string& slotId);

    // Called in the late phase of every frame.
    void LateTick();

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;
    void Unsubscribe() override;

private:
    // The running promotion: a timed one, the welcome bonus, or none. Copies of the config entries,
    // so a config reload cannot leave them dangling.
    struct ActivePromotion {
        std::shared_ptr<const promotions::ShopPromotionConfig> timed;
        std::shared_ptr<const promotions::WelcomeBonusRubyConfig> welcomeBonus;

        const promotions::BaseShopPromotionConfig* Config() const;
        std::shared_ptr<const promotions::BaseShopPromotionConfig> Shared() const;
        // Equal configs of the same kind: a reload with the same promotion changes nothing.
        bool operator==(const ActivePromotion& other) const;
    };

    platform::task::Task<> TimerLoop(platform::task::CancellationToken token);
    void StopTimer();

    const promotions::ShopPromotionsConfig& PromotionsConfig() const;
    std::int32_t PlayerLevelNumber() const;

    ActivePromotion GetActivePromotion();
    bool IsValid(const promotions::ShopPromotionConfig& promotion, std::int64_t now,
                 std::int32_t level) const;
    bool HasKnownSegment(const promotions::BaseShopPromotionConfig& promotion) const;
    bool IsWelcomeBonusConfigured() const;
    void UpdateActivePromotionIfRequired();
    void StartPromotion(const ActivePromotion& promotion);
    std::string GetActiveSegment(const promotions::BaseShopPromotionConfig& promotion) const;
    void ApplyPreviousSlotPurchasesToWelcomeBonus(promotions::ShopPromotionData& entry) const;
    void RunWelcomeBonusMigrationIfRequired();
    void UpdateWelcomeBonusCompleteIfRequired();
    bool IsWelcomeBonusEntryComplete(const promotions::ShopPromotionData& entry) const;
    void UpdateSlotPurchaseHistory(promotions::ShopPromotionData& entry, const std::string& slotId) const;
    bool IsPurchaseLimitReached(const std::string& slotId, const promotions::ShopPromotionData& entry) const;
    std::string GetValidSlotId(const std::string& slotId, const promotions::ShopPromotionData& entry) const;
    const promotions::ShopPromotionData* ActiveEntry() const;

    const IShopPromotionsConfigProvider& promotions_;
    const config::ShopConfig& shop_;
    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    userdata::IUserDataProxy<promotions::GlobalShopData>& globalShop_;
    const promotions::CriteriaInfo& criteria_;
    events::EventsService& events_;

    platform::reactive::Subject<platform::reactive::Unit> changed_;
    platform::reactive::Subject<PromotionGemsInfo> promotionStarted_;
    ActivePromotion active_;
    bool isChanged_ = false;
    // Promotions already reported for naming no segment of the config, so the log is not flooded.
    mutable std::set<std::string> reportedWithoutSegment_;

    std::unique_ptr<platform::task::CancellationTokenSource> timerStop_;
    platform::task::Task<> timer_;
};

}  // namespace tobrins::balance
