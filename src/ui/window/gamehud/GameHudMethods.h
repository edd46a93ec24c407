#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/UIButtons.h"
#include "field/view/Marker.h"
#include "meta/cones/ConesProgressbarViewData.h"
#include "meta/piggybank/PiggyBankState.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/Unit.h"

namespace tobrins::platform::reactive {
class CompositeDisposable;
}
namespace tobrins::events {
class EventsService;
}
namespace tobrins::ui::common {
class UIUnlockService;
}
namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::ui::window::gamehud {

class BottomHudComponentWindow;
class JettonsHudButtonProxy;
class GameHudInterface;
class MarkersNotificationsService;
class MiddleHudComponentWindow;
class TobrinsSidebars;

// Keeps every button of the HUD in line with the services behind it: each button has one merged
// trigger of the streams that can change it, and each trigger builds the button's record afresh
// from what the services hold at that moment. What a click does is decided elsewhere; the records
// only carry the observers the clicks go to.
//
// The services are read through Sources, filled by the game scene's root. A feature whose service
// is not in the game leaves its source empty and its button stays hidden (or locked).
class GameHudMethods {
public:
    using UnitStream = platform::reactive::Observable<platform::reactive::Unit>;

    // What the buy-worker button shows.
    struct WorkerFacts {
        std::int32_t level = 0;
        float levelProgress = 0.0F;
        platform::numeric::BigInteger price;
        bool canBuy = false;
        std::int32_t count = 0;
        std::int32_t maxCount = 0;
    };

    // One offer of the promotion buttons.
    struct HudOffer {
        std::string id;
        // Unix seconds.
        std::int64_t endTime = 0;
        std::string iconName;
    };

    struct WheelFacts {
        bool hasFree = false;
        std::int32_t adsCount = 0;
        std::int32_t maxAdsCount = 0;
    };

    struct DoubleIncomeFacts {
        bool hasPermanentNoAds = false;
        bool isActive = false;
        float progress = 0.0F;
    };

    struct MailFacts {
        std::int32_t letters = 0;
        bool hasNotRead = false;
    };

    struct Sources {
        WindowController* windows = nullptr;
        common::UIUnlockService* unlocks = nullptr;
        GameHudInterface* hud = nullptr;

        // The player level of the current mode's records, 0-based.
        std::function<std::int32_t()> level;
        UnitStream levelLoaded;
        std::function<bool()> isLevelLoaded;

        std::function<bool()> isMagicLevelLocked;
        // Fires with the current value when subscribed.
        UnitStream magicLevelLockChanged;
        std::function<std::int32_t()> magicLevelUnlockLevel;

        std::function<WorkerFacts()> workers;
        // What can change the workers' price, count or level: the rare items, the topmost zone
        // (firing at once), the level's state, the coins, the cards.
        std::vector<UnitStream> workersChanged;
        // The field's added and removed entities that count for the workers (workers and barrels).
        UnitStream workerEntitiesChanged;

        // None when the wheel is not in the game.
        std::function<std::optional<WheelFacts>()> wheel;
        UnitStream wheelSlotsUpdated;

        std::function<DoubleIncomeFacts()> doubleIncome;

        // The piggy bank's state as its button takes it; its changes only.
        std::function<meta::piggybank::PiggyBankState()> piggyBankState;
        UnitStream piggyBankStateChanged;

        // The mail: how many letters this run lists, and whether one of them waits to be read.
        // None without the mail; no letters keep its button away.
        std::function<std::optional<MailFacts>()> mail;
        UnitStream mailChanged;

        // None while the mini-game is not in the game: its button stays away.
        std::function<bool()> isMiniGameAvailable;
        // Whether the jettons shop is open to the player (its changes only); none keeps its button
        // away.
        std::function<bool()> isJettonsShopUnlocked;
        UnitStream jettonsShopUnlockChanged;
        // The adventure mode may be offered now; none keeps its button away.
        std::function<bool()> isAdventureAvailable;
        // In a live event, the seconds until the available event ends.
        std::function<std::int64_t()> secondsToEventEnd;

        // The delayed-rewards offer and the ruby pass while they run (none keeps their buttons away),
        // and what changes them.
        // Their badges: red until the player has opened the offer, then green while something waits
        // to be claimed.
        struct DelayedRewardsFacts {
            std::string IconName;
            std::int64_t EndTime = 0;
            bool IsPurchased = false;
            bool HasBeenViewed = true;
            bool HasClaimable = false;
        };
        struct RubyPassFacts {
            bool HasBeenViewed = true;
            bool HasClaimable = false;
        };
        std::function<std::optional<DelayedRewardsFacts>()> delayedRewards;
        std::function<std::optional<RubyPassFacts>()> rubyPass;
        std::vector<UnitStream> delayedAndRubyChanged;

        // The running chain offer (none keeps its button away) and what changes it.
        struct ChainPromotionFacts {
            std::string PromotionId;
            std::string IconName;
            std::int64_t EndTime = 0;
        };
        std::function<std::optional<ChainPromotionFacts>()> chainPromotion;
        std::vector<UnitStream> chainPromotionChanged;

        // The offers of the promotion buttons, in button order, and what changes them.
        std::function<std::vector<HudOffer>()> offers;
        std::vector<UnitStream> offersChanged;
        // The badges of the offers by promotion id: the mega promotions', the special ones', the
        // subscriptions' and the gifts', the first of these that has one for an id.
        std::function<std::map<std::string, field::view::Marker::ViewData>()> offerBadges;

        UnitStream secondPassed;

        // The live events' state; none leaves the event button alone.
        ::tobrins::events::EventsService* events = nullptr;
        // Of the available event: the player's visits, the level it opens at and its icon.
        std::function<std::int32_t()> eventVisits;
        std::function<std::int32_t()> eventAvailabilityLevel;
        std::function<std::string()> eventIconKey;
        // What the cones bar draws; none hides the bar and its indicator. Drawn every second and
        // on each change.
        std::function<std::optional<meta::cones::ConesProgressbarViewData>()> cones;
        std::vector<UnitStream> conesChanged;

        // Whether the daily tasks are open, and the moment they open; none keeps their button away.
        std::function<bool()> isDailyTasksUnlocked;
        UnitStream dailyTasksUnlocked;

        // The buttons' badges; none leaves the badges this logic draws itself.
        const MarkersNotificationsService* markers = nullptr;
    };

    explicit GameHudMethods(Sources sources);
    virtual ~GameHudMethods();
    GameHudMethods(const GameHudMethods&) = delete;
    GameHudMethods& operator=(const GameHudMethods&) = delete;

    // The mini-game button's handle, which plays its animation when event jettons are handed over.
    JettonsHudButtonProxy& JettonsProxy() { return *jettonsProxy_; }

    // Wires every button once per scene; the subscriptions go into the caller's collection.
    virtual void Initialize(MiddleHudComponentWindow* middle, BottomHudComponentWindow* bottom,
                            TobrinsSidebars& sidebars, platform::reactive::CompositeDisposable& disposable);

    // Calls method at once and then on every value of any of the streams.
    static void Subscribe(std::function<void()> method, platform::reactive::CompositeDisposable& disposable,
                          const std::vector<UnitStream>& observables);
    static void SubscribeWithoutInvoke(std::function<void()> method,
                                       platform::reactive::CompositeDisposable& disposable,
                                       const std::vector<UnitStream>& observables);

    // The key of an offer's button: its id and its end time, so a new end time makes a new button.
    static std::string OfferKey(const HudOffer& offer);
    // The offers with their keys, in order; an offer whose key an earlier one holds is logged and
    // left out, so one promotion never shows twice nor takes the others' buttons with it.
    static std::vector<std::pair<std::string, HudOffer>> KeyedOffers(const std::vector<HudOffer>& offers);
    // The badge of an offer the player opens and claims from: red while unseen, green while
    // something is claimable, none otherwise.
    static std::optional<field::view::Marker::ViewData> SeenAndClaimableMarker(bool hasBeenViewed,
                                                                               bool hasClaimable);

private:
    void UpdateHud();
    void UpdateBackToGameButton();
    void UpdateWheelButton();
    void UpdateMagicLevelButton();
    void UpdateMail();
    void UpdatePromotionButtons();
    void UpdateConesHud();
    void UpdateChainPromotion();
    void UpdateDelayedRewards();
    void UpdateBuyWorkerButton();
    void UpdateShop();
    void UpdateCards();
    void UpdatePiggyBank();
    void UpdateMiniGameButton();
    void UpdateJettonsShopButton();
    void UpdateDoubleIncome();
    void UpdateDailyTasks();
    void UpdateRubyPromotion();
    void OnOfferwallButton();
    void UpdateEvent();
    void UpdateAdventure();
    void BindPlainClicks(platform::reactive::CompositeDisposable& disposable);

    std::int32_t ShownLevel() const;
    bool IsOpenAndActive(std::string_view windowType) const;
    bool IsUnlocked(config::UIButtons button) const;
    // A badge of the markers service, none without the service or before the badge has a value;
    // and the stream of its changes (none without the service).
    using MarkerProperty =
        platform::reactive::ReadOnlyReactiveProperty<std::optional<field::view::Marker::ViewData>>;
    using MarkerOfService = const MarkerProperty& (MarkersNotificationsService::*)() const;
    std::optional<field::view::Marker::ViewData> MarkerOf(MarkerOfService marker) const;
    UnitStream MarkerChanges(MarkerOfService marker) const;
    bool IsVisible(config::UIButtons button) const;
    std::int32_t UnlockLevel(config::UIButtons button) const;

    Sources sources_;
    std::unique_ptr<JettonsHudButtonProxy> jettonsProxy_;
    bool isMainMode_ = true;
    MiddleHudComponentWindow* middle_ = nullptr;
    BottomHudComponentWindow* bottom_ = nullptr;
    TobrinsSidebars* sidebars_ = nullptr;
};

}  // namespace tobrins::ui::window::gamehud
