#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "events/EventState.h"
#include "field/view/Marker.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Unit.h"
#include "promotions/PromotionChainContentConfig.h"

namespace tobrins::ui::window::gamehud {

// The badges of the HUD's feature buttons: one observable value per button, recomputed whenever a
// fact behind it changes, and the badges of the promotion buttons built on request. It decides
// nothing about whether a button is shown, only whether it carries a badge and what the badge
// looks like.
//
// The facts come through Sources, filled by the game scene. A feature whose service is not in the
// game leaves its reader empty: its badge then takes the hidden default and keeps it.
class MarkersNotificationsService {
public:
    using ViewData = field::view::Marker::ViewData;
    using Value = std::optional<ViewData>;
    using UnitStream = platform::reactive::Observable<platform::reactive::Unit>;
    using BigInteger = platform::numeric::BigInteger;

    struct DoubleIncomeFacts {
        bool isActiveNow = false;
        bool canWatchAd = false;
        bool isVipActive = false;
    };
    struct ShopFacts {
        bool isFreeChestAvailable = false;
        bool isFreeChestsCountMaximum = false;
        bool isAdChestAvailable = false;
    };
    // One card of the player's collection.
    struct CardFacts {
        bool isNewMarkerVisible = false;
        // Enough copies and elixir for the next level.
        bool hasEnoughToUpgrade = false;
    };
    struct EventFacts {
        ::tobrins::events::EventState state = ::tobrins::events::EventState::NoAvailableEvents;
        std::int32_t visits = 0;
        // The global pool of event jettons.
        BigInteger eventJettons;
    };
    // The daily jettons refills, read by the mini-game and the jettons shop badges.
    struct JettonsRefillFacts {
        bool isAdsCountMaximum = false;
        bool hasFreeReward = false;
        bool hasAdsReward = false;
    };
    struct MiniGameFacts {
        JettonsRefillFacts refills;
        BigInteger jettons;
        // The saved level index of the mode, 0-based.
        std::int32_t level = 0;
    };
    struct JettonsShopFacts {
        bool isUnlocked = false;
        std::int32_t slotsCount = 0;
        // The jettons each extra reward of the config asks to have been spent, in order.
        std::vector<BigInteger> extraRewardThresholds;
        std::int32_t extraRewardIndex = 0;
        BigInteger jettonsSpent;
        JettonsRefillFacts refills;
    };
    struct MagicLevelFacts {
        bool isLevelUpAvailable = false;
        bool canUpgradeLegendaryItem = false;
        bool canUpgradeRareItemWithScrollsAndCrystals = false;
        bool canUpgradeRareItemWithScrolls = false;
    };
    struct ChainFacts {
        // Free when no chain runs or it has no current link.
        ::tobrins::promotions::ChainContentItemPriceType currentLinkPrice =
            ::tobrins::promotions::ChainContentItemPriceType::Free;
        bool nextItemPresented = false;
        bool areAdsDisabled = false;
        bool wasShown = false;
    };
    // The delayed-rewards offer and the ruby pass.
    struct OfferFacts {
        bool isActive = false;
        bool wasViewed = false;
        // Delayed rewards: a content item is unlocked; ruby: some content can be claimed.
        bool hasClaimable = false;
    };
    struct AdventureFacts {
        bool wasShown = false;
        BigInteger compasses;
        bool hasUnlockedEntity = false;
        // -1 while the compass bonus is off.
        BigInteger initialCompassesCount{-1};
        std::set<std::int32_t> claimedRewards;
        // The compass thresholds of the bonus config, in its order.
        std::vector<std::int32_t> bonusThresholds;
    };

    // What each badge reads and what recomputes it. A reader left empty keeps its badge hidden.
    // Watches are values compared once per frame: a change recomputes the badge.
    struct Trigger {
        std::vector<UnitStream> streams;
        std::vector<std::function<std::int64_t()>> watches;
    };

    struct Sources {
        // The update phase of every frame: value watches and the mini-game's wait.
        UnitStream frame;
        // Fires every second: the mail badge.
        UnitStream second;

        std::function<DoubleIncomeFacts()> doubleIncome;
        Trigger doubleIncomeTrigger;
        std::function<bool()> hasNotReadLetters;
        std::function<ShopFacts()> shop;
        Trigger shopTrigger;
        std::function<std::vector<CardFacts>()> cards;
        Trigger cardsTrigger;
        std::function<EventFacts()> event;
        Trigger eventTrigger;
        // Whether the mini-game service has its current mini-game; until then the badge waits.
        std::function<bool()> hasCurrentMiniGame;
        std::function<MiniGameFacts()> miniGame;
        Trigger miniGameTrigger;
        std::function<JettonsShopFacts()> jettonsShop;
        Trigger jettonsShopTrigger;
        std::function<MagicLevelFacts()> magicLevel;
        Trigger magicLevelTrigger;
        std::function<ChainFacts()> chain;
        Trigger chainTrigger;
        std::function<OfferFacts()> delayedRewards;
        Trigger delayedRewardsTrigger;
        std::function<AdventureFacts()> adventure;
        Trigger adventureTrigger;
        std::function<bool()> hasCompletedDailyTasks;
        Trigger dailyTasksTrigger;
        std::function<OfferFacts()> rubyPromotion;
        Trigger rubyPromotionTrigger;

        // The VIP subscription, read by the promotion badges.
        std::function<bool()> isVipActive;
    };

    explicit MarkersNotificationsService(Sources sources);
    ~MarkersNotificationsService();
    MarkersNotificationsService(const MarkersNotificationsService&) = delete;
    MarkersNotificationsService& operator=(const MarkersNotificationsService&) = delete;

    // Subscribes every trigger, sets the offerwall badge and computes every badge once.
    void Initialize();
    void ManualUpdate();
    // Ends the subscriptions and any pending wait of the mini-game badge.
    void Dispose();

    using Property = platform::reactive::ReadOnlyReactiveProperty<Value>;
    const Property& MiniGame() const { return miniGame_; }
    const Property& DoubleIncome() const { return doubleIncome_; }
    const Property& Mail() const { return mail_; }
    const Property& Shop() const { return shop_; }
    const Property& Cards() const { return cards_; }
    const Property& Event() const { return event_; }
    const Property& MagicLevel() const { return magicLevel_; }
    const Property& Chain() const { return chain_; }
    const Property& DelayedRewards() const { return delayedRewards_; }
    const Property& DailyTasks() const { return dailyTasks_; }
    const Property& Adventure() const { return adventure_; }
    const Property& Offerwall() const { return offerwall_; }
    const Property& JettonsShopViewData() const { return jettonsShop_; }
    const Property& RubyPromotion() const { return rubyPromotion_; }

    // The badges of the promotion buttons, by promotion id.
    // Mega promotions: the number of each promotion's rewards that are open, and which are active.
    std::map<std::string, ViewData> GetDataForMegaPromotions(
        const std::map<std::string, std::int32_t>& openRewardsById,
        const std::set<std::string>& activeMegaPromotionsIDs) const;
    std::map<std::string, ViewData> GetDataForSpecialPromotions(const std::vector<std::string>& ids) const;
    std::map<std::string, ViewData> GetDataForVIPPromotions(const std::vector<std::string>& activeIds) const;
    std::map<std::string, ViewData> GetDataForVIPGiftPromotions(const std::vector<std::string>& ids) const;

    void SendDoubledIncomeMarker();
    void SendMailMarker();
    void SendShopMarker();
    void SendCardsMarker();
    void SendEventMarker();
    // Waits, frame by frame, for the current mini-game when there is none yet.
    void SendMiniGameMarker();
    void SendJettonsShopMarker();
    void SendMagicLevelMarker();
    void SendChainMarker();
    void SendDelayedRewardsPromotionMarker();
    void SendAdventureMarker();
    void SendDailyTasksMarker();
    void SendRubyPromotionMarker();

    // How many mini-game badge computations wait for the current mini-game.
    std::int32_t PendingMiniGameWaits() const { return pendingMiniGameWaits_; }

    // The badge every reader left empty gives.
    static ViewData Hidden();

private:
    void Subscribe(const Trigger& trigger, void (MarkersNotificationsService::*send)());
    void OnFrame();
    void ComputeMiniGameMarker();
    bool IsVipActive() const;

    Sources sources_;
    platform::reactive::CompositeDisposable disposable_;
    std::int32_t pendingMiniGameWaits_ = 0;
    // The value watches: the last value seen and what a change recomputes.
    struct Watch {
        std::function<std::int64_t()> read;
        std::int64_t last = 0;
        void (MarkersNotificationsService::*send)() = nullptr;
    };
    std::vector<Watch> watches_;

    platform::reactive::ReactiveProperty<Value> miniGame_;
    platform::reactive::ReactiveProperty<Value> doubleIncome_;
    platform::reactive::ReactiveProperty<Value> mail_;
    platform::reactive::ReactiveProperty<Value> shop_;
    platform::reactive::ReactiveProperty<Value> cards_;
    platform::reactive::ReactiveProperty<Value> event_;
    platform::reactive::ReactiveProperty<Value> magicLevel_;
    platform::reactive::ReactiveProperty<Value> chain_;
    platform::reactive::ReactiveProperty<Value> delayedRewards_;
    platform::reactive::ReactiveProperty<Value> dailyTasks_;
    platform::reactive::ReactiveProperty<Value> adventure_;
    platform::reactive::ReactiveProperty<Value> offerwall_;
    platform::reactive::ReactiveProperty<Value> jettonsShop_;
    platform::reactive::ReactiveProperty<Value> rubyPromotion_;
};

}  // namespace tobrins::ui::window::gamehud
