#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsEventBase.h"
#include "common/Int2.h"
#include "platform/json/Value.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "userdata/PersistentData.h"

namespace tobrins::field {
class Entity;
class FilledEntity;
class Field;
class Gate;
class Portal;
}  // namespace tobrins::field

namespace tobrins::analytics::events {

// The player's currencies and cards as "level_achieved" tells them, read at the moment of sending.
struct LevelWallet {
    platform::numeric::BigInteger Hard;
    platform::numeric::BigInteger Elixir;
    platform::numeric::BigInteger Jettons;
    platform::numeric::BigInteger Crystals;
    platform::numeric::BigInteger ElixirCumulative;
    platform::numeric::BigInteger FromChest;
    platform::numeric::BigInteger FromEventReward;
    platform::numeric::BigInteger FromObject;
    platform::numeric::BigInteger FromShafts;
    platform::numeric::BigInteger FromShop;
    platform::numeric::BigInteger FromPromotions;
    platform::numeric::BigInteger FromCones;
    platform::numeric::BigInteger FromSurprise;
    // Card type name to the summed cumulative amount of the player's cards of one rarity.
    std::map<std::string, platform::numeric::BigInteger> CommonCards, UncommonCards, RareCards,
        LegendaryCards, MagicCards;
    // Card type name to level of every owned card of one rarity.
    std::map<std::string, std::int32_t> CommonCardsLevel, UncommonCardsLevel;
    // Card analytics name ("<type>Rune") to level of every owned rare or legendary card.
    std::map<std::string, std::int32_t> RareCardsLevel, LegendaryCardsLevel;
    // Item analytics name to level of every rare or legendary item of the global resources.
    std::map<std::string, std::int32_t> RareItems, LegendaryItems;
    // Card type name to level minus one (0 for level 0) of every owned magical card.
    std::map<std::string, std::int32_t> MagicCardsLevel;
};

// What the level events read of the scene besides the field and the records.
struct LevelEventsSources {
    // The index of the level just completed, before the saved index moves on.
    platform::reactive::Observable<std::int32_t> LevelCompletion;
    // Level numbers of a one-time remote command: their attribution copy goes at once.
    platform::reactive::Observable<std::int32_t> RemoteLevelCompletion;
    // The level manager is ready: the completions kept offline are reported.
    platform::reactive::Observable<platform::reactive::Unit> ManagerInitialized;
    // Entities that became reachable (gates and the portal among them).
    platform::reactive::Observable<std::shared_ptr<field::Entity>> Unlocked;
    platform::reactive::Observable<std::shared_ptr<field::Portal>> PortalActivated;

    std::function<std::int32_t()> NextLevelIndex;
    std::function<std::int32_t()> CurrentLevelsCount;
    std::function<bool()> IsInternetReachable;
    std::function<bool()> IsMainMode;
    // The remote switch that sends the attribution copies through the game server.
    std::function<bool()> SendLevelEventsToCustomServer;
    // Whether the attribution back end is loaded in this run.
    std::function<bool()> IsAppsFlyerLoaded;
    // Hands a milestone's level number to the game server's copy.
    std::function<void(std::int32_t)> SendLevelToServer;
    // The zone number of a cell; none outside every zone.
    std::function<std::optional<std::int32_t>(common::Int2)> ZoneNumber;
    // The place in the live event's rating as text, or null.
    std::function<platform::json::Value()> Place;
    // Minutes in the live event, or null in the main game.
    std::function<platform::json::Value()> EventDuration;
    std::function<double()> HoursSinceInstall;
    std::function<double()> TotalUsdSpent;
    // Whether the global completion counters hold the 1-based level number.
    std::function<bool(std::int32_t)> WasLevelNumberCompleted;
    std::function<LevelWallet()> Wallet;
};

// The player's progress through the levels: four events per gate and four for the portal as they
// become reachable, start being mined, fill and are activated; on each completion the milestone of
// the level reached, its once-only attribution copy and "level_achieved". Completions without a
// connection are kept in the mode's persistent record and reported once the level manager is ready
// with a connection, each with the milestone of its own level.
class LevelEvents final : public AnalyticsEventBase {
public:
    LevelEvents(IAnalytics& analytics, field::Field& field,
                userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                userdata::IUserDataProxy<userdata::StatisticsData>& statistics, LevelEventsSources sources);
    ~LevelEvents() override;

    static const std::vector<std::string>& WallEvents();
    static const std::vector<std::string>& PortalEvents();

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;
    void Unsubscribe() override;

private:
    struct Hooks {
        std::weak_ptr<field::FilledEntity> entity;
        platform::reactive::Event<field::FilledEntity&>::Token fillRatio = 0;
        platform::reactive::Event<field::FilledEntity&>::Token filled = 0;
        std::uint64_t activated = 0;
        bool isGate = false;
    };

    void OnEntityAdded(const std::shared_ptr<field::Entity>& entity);
    void OnEntityRemoved(const std::shared_ptr<field::Entity>& entity);
    void Unhook(Hooks& hooks);
    void OnFillRatioChanged(field::FilledEntity& entity, bool isGate);

    // levelNumber is the milestone's 1-based number; storedIndex the completed level's index.
    void OnLevelComplete(std::int32_t level, std::optional<std::int32_t> replayedFrom);
    void CheckNotSendedLevels();
    void TrySendToAppsflyer(std::int32_t levelNumber, const std::string& name);
    void SendAppsflyerEvent(std::int32_t levelNumber, const std::string& name);
    void TryForceSendAppsflyerEvent(std::int32_t levelNumber);
    void SendEntityEvent(const field::Entity& entity, const std::string& name);
    void SendLevelAchieved(std::int32_t level);

    std::int32_t PlayerLevel() const;

    field::Field& field_;
    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    userdata::IUserDataProxy<userdata::StatisticsData>& statistics_;
    LevelEventsSources sources_;
    bool isNeedCheckCashedLevels_ = true;
    std::map<const field::Entity*, Hooks> hooks_;
};

}  // namespace tobrins::analytics::events
