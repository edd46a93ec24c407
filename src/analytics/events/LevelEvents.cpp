/*
 * Reports level completions and the stages of gates and portals on the field, from unlocked
 * through started and open to activated. Each gate or portal added to the field gets its own
 * handlers, kept in hooks_ under its address until it is removed or the group unsubscribes. A
 * completed level may send a milestone event, an attribution event and "level_achieved". Levels
 * completed without a connection are saved instead, and replayed through the same path when the
 * manager is initialized with a connection present.
 */
#include "analytics/events/LevelEvents.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "analytics/events/LevelMilestones.h"
#include "field/AnalyticsFieldExtensions.h"
#include "field/Field.h"
#include "field/FieldExtensions.h"
#include "field/FilledEntity.h"
#include "field/Gate.h"
#include "field/Portal.h"

namespace tobrins::analytics::events {

namespace {

platform::json::Value LevelEventsMinesLevel(const field::ShaftsAnalyticsInfo& info) {
    // Made an object from the start, so a field without mines sends an empty object and not null.
    // The ids become text because JSON keys are strings.
    platform::json::Value map = platform::json::Value::MakeObject();
    for (const auto& [id, level] : info.MinesLevel) {
        map.Members().emplace_back(std::to_string(id), level);
    }
    return map;
}

template <typename T>
platform::json::Value LevelEventsMap(const std::map<std::string, T>& values) {
    platform::json::Value map = platform::json::Value::MakeObject();
    for (const auto& [key, value] : values) {
        map.Members().emplace_back(key, platform::json::Value(value));
    }
    return map;
}

// The items first, then the cards of the same rarity whose name no item has.
platform::json::Value LevelEventsItemsAndCards(const std::map<std::string, std::int32_t>& items,
                                               const std::map<std::string, std::int32_t>& cards) {
    platform::json::Value map = LevelEventsMap(items);
    for (const auto& [name, level] : cards) {
        // Appending does not look for an equal key, so the test keeps a name from appearing twice,
        // and the item's level wins: items {A: 3} with cards {A: 1, B: 2} give {A: 3, B: 2}.
        if (items.find(name) == items.end()) {
            map.Members().emplace_back(name, level);
        }
    }
    return map;
}

std::string LevelEventsText(const platform::numeric::BigInteger& value) {
    return fmt::format("{}", value);
}

}  // namespace

LevelEvents::LevelEvents(IAnalytics& analytics, field::Field& field,
                         userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                         userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                         LevelEventsSources sources)
    : AnalyticsEventBase(analytics, "LevelEvents"),
      field_(field),
      persistent_(persistent),
      statistics_(statistics),
      sources_(std::move(sources)) {}

LevelEvents::~LevelEvents() {
    // Entities on the field can outlive the group, and their handlers hold this, so they must be
    // removed before the group is gone. In a destructor the call reaches this class's own version.
    Unsubscribe();
}

// The order is part of the contract, here and in PortalEvents: the rest of the code picks names by
// position, 0 for unlocked, 1 for started, 2 for open and 3 for activated.
const std::vector<std::string>& LevelEvents::WallEvents() {
    static const std::vector<std::string> names{"wall_get", "wall_start", "wall_open", "wall_activated"};
    return names;
}

const std::vector<std::string>& LevelEvents::PortalEvents() {
    static const std::vector<std::string> names{"portal_get", "portal_start", "portal_open",
                                                "portal_activated"};
    return names;
}

void LevelEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(sources_.LevelCompletion.Subscribe([this](std::int32_t level) {
        Guard("OnLevelComplete", [&] { OnLevelComplete(level, std::nullopt); });
    }));
    disposable.Add(sources_.RemoteLevelCompletion.Subscribe([this](std::int32_t levelNumber) {
        Guard("TryForceSendAppsflyerEvent", [&] { TryForceSendAppsflyerEvent(levelNumber); });
    }));
    disposable.Add(sources_.ManagerInitialized.Subscribe([this](const platform::reactive::Unit&) {
        Guard("CheckNotSendedLevels", [&] { CheckNotSendedLevels(); });
    }));
    disposable.Add(field_.EntityAddStream().Subscribe([this](const std::shared_ptr<field::Entity>& entity) {
        Guard("OnEntityAdded", [&] { OnEntityAdded(entity); });
    }));
    disposable.Add(field_.EntityRemoveStream().Subscribe([this](const field::Field::Removal& removal) {
        Guard("OnEntityRemoved", [&] { OnEntityRemoved(removal.first); });
    }));
    disposable.Add(sources_.Unlocked.Subscribe([this](const std::shared_ptr<field::Entity>& entity) {
        if (entity == nullptr) {
            return;
        }
        const field::Entity& unlocked = *entity;
        // Compares the exact type, so a class derived from Portal or Gate matches neither branch.
        if (typeid(unlocked) == typeid(field::Portal)) {
            Guard("portal_get", [&] { SendEntityEvent(unlocked, PortalEvents()[0]); });
        } else if (typeid(unlocked) == typeid(field::Gate)) {
            Guard("wall_get", [&] { SendEntityEvent(unlocked, WallEvents()[0]); });
        }
    }));
    // Portal activation comes from this stream, while a gate's activation is watched on the gate
    // itself in OnEntityAdded.
    disposable.Add(sources_.PortalActivated.Subscribe([this](const std::shared_ptr<field::Portal>& portal) {
        if (portal != nullptr) {
            Guard("portal_activated", [&] { SendEntityEvent(*portal, PortalEvents()[3]); });
        }
    }));
}

void LevelEvents::Unsubscribe() {
    // The handlers are taken off first, because clearing the map alone would lose their ids and
    // leave them attached to the entities.
    for (auto& [key, hooks] : hooks_) {
        Unhook(hooks);
    }
    hooks_.clear();
}

void LevelEvents::OnEntityAdded(const std::shared_ptr<field::Entity>& entity) {
    if (entity == nullptr) {
        return;
    }
    const field::Entity& added = *entity;
    const bool isPortal = typeid(added) == typeid(field::Portal);
    const bool isGate = typeid(added) == typeid(field::Gate);
    if (!isPortal && !isGate) {
        return;
    }
    auto filled = std::static_pointer_cast<field::FilledEntity>(entity);
    // The address is only a key. The entry's own reference does not keep the entity alive, which
    // is why Unhook locks it before use.
    Hooks& hooks = hooks_[entity.get()];
    // If the same entity is added again, its earlier handlers go first; otherwise each stage would
    // be reported twice.
    Unhook(hooks);
    hooks.entity = filled;
    hooks.isGate = isGate;
    // An obstacle that arrives partly filled, say at 0.4, has already started, so it gets no start
    // handler and its id stays 0.
    if (filled->FillRatio() == 0.0f) {
        hooks.fillRatio = filled->FillRatioChanged().Add(
            [this, isGate](field::FilledEntity& changed) { OnFillRatioChanged(changed, isGate); });
    }
    if (isGate) {
        auto* gate = static_cast<field::Gate*>(filled.get());
        // The handler lives in the gate's own event, so a plain pointer is enough; a shared one
        // would make the gate keep itself alive.
        hooks.activated = gate->IsActivatedChanged().Add([this, gate](field::IActivatedEntity&) {
            Guard("wall_activated", [&] { SendEntityEvent(*gate, WallEvents()[3]); });
        });
    }
    hooks.filled = filled->IsFilledChanged().Add([this, isGate](field::FilledEntity& changed) {
        const std::string& name = isGate ? WallEvents()[2] : PortalEvents()[2];
        Guard(name, [&] { SendEntityEvent(changed, name); });
    });
}

void LevelEvents::OnEntityRemoved(const std::shared_ptr<field::Entity>& entity) {
    if (entity == nullptr) {
        return;
    }
    const auto found = hooks_.find(entity.get());
    if (found == hooks_.end()) {
        return;
    }
    // Must come before the erase, since the entry holds the only ids with which the handlers can
    // be removed.
    Unhook(found->second);
    hooks_.erase(found);
}

void LevelEvents::Unhook(Hooks& hooks) {
    // An entity that is already destroyed took its handlers with it, so nothing is left to remove.
    const auto entity = hooks.entity.lock();
    if (entity == nullptr) {
        return;
    }
    // An id of 0 means that no handler is attached.
    if (hooks.fillRatio != 0) {
        entity->FillRatioChanged().Remove(hooks.fillRatio);
    }
    if (hooks.filled != 0) {
        entity->IsFilledChanged().Remove(hooks.filled);
    }
    // The isGate test also guards the cast: portals share this structure but have no activation
    // handler here.
    if (hooks.isGate && hooks.activated != 0) {
        static_cast<field::Gate&>(*entity).IsActivatedChanged().Remove(hooks.activated);
    }
    // Clears the ids, so a second call does nothing.
    hooks = Hooks{};
}

// Reports the start of filling once. A change that leaves the ratio at 0 keeps waiting; going from
// 0 to 0.25 sends the start event and removes the handler, so going on to 0.5 sends nothing.
void LevelEvents::OnFillRatioChanged(field::FilledEntity& entity, bool isGate) {
    if (entity.FillRatio() == 0.0f) {
        return;
    }
    const auto found = hooks_.find(&entity);
    if (found != hooks_.end() && found->second.fillRatio != 0) {
        // This removes the handler that is running now. The flag was passed by value, so it stays
        // valid even if the handler's captures are destroyed. Setting the id to 0 keeps Unhook
        // from removing it again.
        entity.FillRatioChanged().Remove(found->second.fillRatio);
        found->second.fillRatio = 0;
    }
    const std::string& name = isGate ? WallEvents()[1] : PortalEvents()[1];
    Guard(name, [&] { SendEntityEvent(entity, name); });
}

std::int32_t LevelEvents::PlayerLevel() const {
    // The saved level is an index from 0 and reports count from 1, so index 4 is sent as 5.
    return persistent_.ReadOnly().Level() + 1;
}

void LevelEvents::SendEntityEvent(const field::Entity& entity, const std::string& name) {
    const field::ShaftsAnalyticsInfo shafts = field::AnalyticsFieldExtensions::GetShaftsAnalyticsInfo(field_);
    const bool isGate = typeid(entity) == typeid(field::Gate);
    AnalyticsEventInfo info(name, AnalyticsEventInfo::NonAppMetricaAnalytics());
    auto& parameters = info.Parameters;
    parameters.insert_or_assign("level", PlayerLevel());
    parameters.insert_or_assign("forge_level", shafts.ForgeLevel);
    parameters.insert_or_assign("mines_level", LevelEventsMinesLevel(shafts));
    parameters.insert_or_assign("mines", shafts.AutomatedMines);
    parameters.insert_or_assign("place", sources_.Place());
    parameters.insert_or_assign("event_duration", sources_.EventDuration());
    if (isGate) {
        const std::optional<std::int32_t> zone = sources_.ZoneNumber(entity.GridPosition());
        // A gate outside any known zone still sends "wall_id", as null; portals do not send it at
        // all.
        parameters.insert_or_assign("wall_id", zone ? platform::json::Value(*zone) : platform::json::Value());
    }
    parameters.insert_or_assign("tobrin_level", field::FieldExtensions::GetMaxWorkerLevel(field_));
    parameters.insert_or_assign("duration", statistics_.ReadOnly().TotalTimeInGameCurrent_Minutes());
    // Only an opened wall carries the wallet amounts and the lowest worker level, so the wallet is
    // not read for the other stages.
    const bool isOpen = name == WallEvents()[2];
    if (isOpen) {
        const LevelWallet wallet = sources_.Wallet();
        parameters.insert_or_assign("tobrin_min_level", field::FieldExtensions::GetMinWorkerLevel(field_));
        parameters.insert_or_assign("soft_cummulative", LevelEventsText(wallet.ElixirCumulative));
        parameters.insert_or_assign("soft2_currency", LevelEventsText(wallet.Crystals));
        parameters.insert_or_assign("soft_currency", LevelEventsText(wallet.Elixir));
    }
    // The obstacle's level goes with the started and open stages of both kinds, not with unlocked
    // or activated.
    const bool carriesObstacle =
        name == WallEvents()[1] || isOpen || name == PortalEvents()[1] || name == PortalEvents()[2];
    if (carriesObstacle) {
        if (const auto* filled = dynamic_cast<const field::FilledEntity*>(&entity)) {
            parameters.insert_or_assign("obstacle_level", filled->Level());
        }
    }
    Send(info);
}

// The level is an index from 0. A live completion leaves the second argument empty; a replay
// passes its stored index there.
void LevelEvents::OnLevelComplete(std::int32_t level, std::optional<std::int32_t> replayedFrom) {
    // A replay skips the connection test, so a connection lost halfway cannot put a level back
    // into the list that is being replayed.
    if (!replayedFrom && !sources_.IsInternetReachable()) {
        persistent_.ReadWrite().CashedInOfflineEvents.Levels.push_back(level);
        persistent_.RequestSave();
        return;
    }
    // Live, the saved index has not moved yet, so the next index is the completed one plus 1,
    // capped at the mode's last level; a replay works that out from its own stored index.
    std::int32_t nextIndex = 0;
    if (replayedFrom) {
        // Held at 0 or above, so a mode without levels gives index 0 and not -1.
        const std::int32_t lastIndex = std::max(0, sources_.CurrentLevelsCount() - 1);
        nextIndex = std::min(*replayedFrom + 1, lastIndex);
    } else {
        nextIndex = sources_.NextLevelIndex();
    }
    // With ten levels, a replay of index 4 gives next index 5 and looks up the milestone of level
    // number 6.
    const std::int32_t levelNumber = nextIndex + 1;
    if (const auto milestone = LevelMilestones::Find(levelNumber)) {
        AnalyticsEventInfo info(milestone->Name, AnalyticsEventInfo::Targets({common::AnalyticsName::Ostrel,
                                                                              common::AnalyticsName::Dump}));
        Send(info);
        TrySendToAppsflyer(levelNumber, milestone->Name);
    }
    // The mode's last level sends no "level_achieved": of ten levels, index 9 stops here. Its
    // milestone, if there is one, has been sent by then.
    if (level + 1 == sources_.CurrentLevelsCount()) {
        return;
    }
    SendLevelAchieved(level);
}

void LevelEvents::SendLevelAchieved(std::int32_t level) {
    const field::ShaftsAnalyticsInfo shafts = field::AnalyticsFieldExtensions::GetShaftsAnalyticsInfo(field_);
    // Read once, so all the amounts and cards below come from the same reading. On a replay they
    // are the values at the time of sending, not those at the time the level was completed.
    const LevelWallet wallet = sources_.Wallet();
    AnalyticsEventInfo info("level_achieved");
    auto& parameters = info.Parameters;
    parameters.insert_or_assign("forge_level", shafts.ForgeLevel);
    parameters.insert_or_assign("mines_level", LevelEventsMinesLevel(shafts));
    parameters.insert_or_assign("mines", shafts.AutomatedMines);
    parameters.insert_or_assign("hard_currency", LevelEventsText(wallet.Hard));
    parameters.insert_or_assign("soft_currency", LevelEventsText(wallet.Elixir));
    parameters.insert_or_assign("jettons", LevelEventsText(wallet.Jettons));
    parameters.insert_or_assign("soft2_currency", LevelEventsText(wallet.Crystals));
    parameters.insert_or_assign("soft_cummulative", LevelEventsText(wallet.ElixirCumulative));
    parameters.insert_or_assign("soft_cummulative_chest", LevelEventsText(wallet.FromChest));
    parameters.insert_or_assign("soft_cummulative_event", LevelEventsText(wallet.FromEventReward));
    parameters.insert_or_assign("soft_cummulative_objects", LevelEventsText(wallet.FromObject));
    parameters.insert_or_assign("soft_cummulative_mines", LevelEventsText(wallet.FromShafts));
    parameters.insert_or_assign("soft_cummulative_shop", LevelEventsText(wallet.FromShop));
    parameters.insert_or_assign("soft_cummulative_offer", LevelEventsText(wallet.FromPromotions));
    parameters.insert_or_assign("soft_cumul_cones", LevelEventsText(wallet.FromCones));
    parameters.insert_or_assign("soft_cumul_surprise", LevelEventsText(wallet.FromSurprise));
    parameters.insert_or_assign("common_cards", LevelEventsMap(wallet.CommonCards));
    parameters.insert_or_assign("uncommon_cards", LevelEventsMap(wallet.UncommonCards));
    parameters.insert_or_assign("rare_cards", LevelEventsMap(wallet.RareCards));
    parameters.insert_or_assign("legendary_cards", LevelEventsMap(wallet.LegendaryCards));
    parameters.insert_or_assign("magic_cards", LevelEventsMap(wallet.MagicCards));
    parameters.insert_or_assign("tobrin_level", field::FieldExtensions::GetMaxWorkerLevel(field_));
    parameters.insert_or_assign("tobrin_min_level", field::FieldExtensions::GetMinWorkerLevel(field_));
    parameters.insert_or_assign("duration", statistics_.ReadOnly().TotalTimeInGameCurrent_Minutes());
    parameters.insert_or_assign("event_duration", sources_.EventDuration());
    parameters.insert_or_assign("common_cards_level", LevelEventsMap(wallet.CommonCardsLevel));
    parameters.insert_or_assign("uncommon_cards_level", LevelEventsMap(wallet.UncommonCardsLevel));
    // Rare and legendary levels merge owned items with cards; the other rarities send card levels
    // alone.
    parameters.insert_or_assign("rare_cards_level",
                                LevelEventsItemsAndCards(wallet.RareItems, wallet.RareCardsLevel));
    parameters.insert_or_assign("legendary_cards_level",
                                LevelEventsItemsAndCards(wallet.LegendaryItems, wallet.LegendaryCardsLevel));
    parameters.insert_or_assign("magic_cards_level", LevelEventsMap(wallet.MagicCardsLevel));
    // The lookup takes a level number, hence the plus 1 on the index.
    parameters.insert_or_assign("dummy_flag", sources_.WasLevelNumberCompleted(level + 1) ? 1 : 0);
    Send(info);
}

// Sends a milestone to attribution at most once, and only from the main mode. The mark is set
// after all tests have passed, so a milestone turned down for its conditions stays unmarked and
// can pass on a later call.
void LevelEvents::TrySendToAppsflyer(std::int32_t levelNumber, const std::string& name) {
    if (WasSent(statistics_.ReadOnly(), name)) {
        return;
    }
    if (!sources_.IsMainMode()) {
        return;
    }
    const auto milestone = LevelMilestones::Find(levelNumber);
    if (!milestone || !milestone->Checks(sources_.HoursSinceInstall(), sources_.TotalUsdSpent())) {
        return;
    }
    // Through the game server only where the attribution back end is there to be told: a level
    // handed in without one would never be sent, yet would count as sent.
    if (sources_.SendLevelEventsToCustomServer() && !sources_.IsAppsFlyerLoaded()) {
        return;
    }
    // Marked before sending: if the send fails, the milestone counts as sent and is not repeated.
    MarkSent(statistics_, name);
    SendAppsflyerEvent(levelNumber, name);
}

// Takes one of two routes: the game server reports the level, or the event goes out directly from
// here.
void LevelEvents::SendAppsflyerEvent(std::int32_t levelNumber, const std::string& name) {
    if (sources_.SendLevelEventsToCustomServer()) {
        // Tested here as well because TryForceSendAppsflyerEvent arrives without the checks of
        // TrySendToAppsflyer.
        if (sources_.IsAppsFlyerLoaded()) {
            sources_.SendLevelToServer(levelNumber);
        }
        return;
    }
    AnalyticsEventInfo info(
        name, AnalyticsEventInfo::Targets({common::AnalyticsName::Dump, common::AnalyticsName::AppsFlyer}));
    Send(info);
}

// Skips the sent mark, the mode test and the milestone's conditions, and sets no mark itself. A
// number without a milestone does nothing.
void LevelEvents::TryForceSendAppsflyerEvent(std::int32_t levelNumber) {
    if (const auto milestone = LevelMilestones::Find(levelNumber)) {
        SendAppsflyerEvent(levelNumber, milestone->Name);
    }
}

void LevelEvents::CheckNotSendedLevels() {
    // The flag is cleared only once there is a connection, so an initialization while offline
    // leaves the saved levels for the next one.
    if (!isNeedCheckCashedLevels_ || !sources_.IsInternetReachable()) {
        return;
    }
    isNeedCheckCashedLevels_ = false;
    // A copy, so the loop does not depend on the saved list while the handlers touch the
    // persistent data.
    const std::vector<std::int32_t> stored = persistent_.ReadOnly().CashedInOfflineEvents().Levels;
    for (const std::int32_t level : stored) {
        Guard("OnLevelComplete", [&] { OnLevelComplete(level, level); });
    }
    // The list is cleared after the whole replay, and an empty list causes no save.
    if (!stored.empty()) {
        persistent_.ReadWrite().CashedInOfflineEvents.Levels.clear();
        persistent_.RequestSave();
    }
}

}  // namespace tobrins::analytics::events
