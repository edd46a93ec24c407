/*
 * Moves a mode's level between the authored level catalogue, the saved level record and the field.
 * StartLevel empties the field, stores the new index, puts the authored level into the record and
 * calls LoadLevel, which fills the field from that record; WriteLevelToUserData goes the other
 * way. Initialize chooses between StartLevel and a plain LoadLevel by flags in the saved records.
 * The order of steps matters throughout, because Level() reads the live record and isLevelLoaded_
 * decides whether the field may be written back.
 */
#include "field/LevelManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/Constants.h"
#include "common/ExceptionExtensions.h"
#include "common/GlobalSerializerSettings.h"
#include "common/ServerTime.h"
#include "common/TypeNames.h"
#include "events/EventsService.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/ISoftResourceProvider.h"
#include "field/LevelDataContainer.h"
#include "field/LevelDataExtensions.h"
#include "field/LevelStateProvider.h"
#include "meta/surprise/SurpriseService.h"
#include "platform/json/Json.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/IUserDataSaving.h"

namespace tobrins::field {

using platform::task::Task;

namespace {

// The one mode whose saved level index is put back to the first level at every start.
constexpr std::string_view LevelResetEventId = "Event110";

// A filled rock or item left in a saved level: the game stopped between the fill and the reward.
// Shafts, gates and the portal stay filled until the player acts on them.
bool IsLeftFilled(const Entity& entity) {
    // The cast gives null for an entity that is not a FilledEntity, which then counts as not left
    // filled. A new filled type that waits for the player must be excluded here too, or
    // PlaceEntities announces it as filled on the next load.
    const auto* filled = dynamic_cast<const FilledEntity*>(&entity);
    return filled != nullptr && filled->IsFilled() && dynamic_cast<const Shaft*>(&entity) == nullptr &&
           dynamic_cast<const Portal*>(&entity) == nullptr && dynamic_cast<const Gate*>(&entity) == nullptr;
}

std::string IndentedJson(const platform::json::OrderedMap<std::string, std::int32_t>& counters) {
    platform::json::JsonSettings settings;
    settings.formatting = platform::json::Formatting::Indented;
    return platform::json::ToJson(counters, settings);
}

}  // namespace

LevelManager::LevelManager(Field& field, EntityStateChanged& entityStateChanged,
                           LevelDataContainer& levelDataContainer, const Records& records,
                           LevelStateProvider& levelStateProvider, events::EventsService& eventsService,
                           VersionUpgradeReload versionUpgradeReload,
                           meta::surprise::SurpriseService& surpriseService)
    : field_(field),
      entityStateChanged_(entityStateChanged),
      levelDataContainer_(levelDataContainer),
      records_(records),
      levelStateProvider_(levelStateProvider),
      eventsService_(eventsService),
      versionUpgradeReload_(std::move(versionUpgradeReload)),
      surpriseService_(surpriseService) {}

// Read from the record on each call, so during StartLevel it gives the old index up to the
// assignment and the new one after it.
std::int32_t LevelManager::Level() const {
    return records_.persistent.ReadOnly().Level();
}

std::string LevelManager::LevelConfigName() const {
    const auto& variant = eventsService_.Variant();
    return variant && variant->LevelConfigName ? *variant->LevelConfigName : std::string();
}

std::int32_t LevelManager::CurrentLevelsCount() const {
    return events::EventsService::IsMainMode() ? levelDataContainer_.GetMainLevelsCount()
                                               : levelDataContainer_.GetEventLevelsCount(LevelConfigName());
}

// With 10 levels, index 8 gives min(9, 9) = 9 and index 9 gives min(10, 9) = 9. A count of zero
// gives -1, which StartLevel rejects.
std::int32_t LevelManager::NextLevelIndex() const {
    return std::min(Level() + 1, CurrentLevelsCount() - 1);
}

std::string LevelManager::ProgressReport() const {
    return fmt::format(
        "IS MAIN: {}Total levels count main: {}Total levels count event: {}All levels wich completed: {}",
        events::EventsService::IsMainMode() ? "True" : "False", levelDataContainer_.GetMainLevelsCount(),
        levelDataContainer_.GetEventLevelsCount(LevelConfigName()),
        IndentedJson(records_.misc.ReadOnly().LevelCompletionCounters()));
}

Task<> LevelManager::Initialize(std::shared_ptr<const common::InitialArguments> /*arguments*/) {
    // Read before the first wait: the scene root clears the flag as soon as this call returns.
    if (records_.firstEnter.ReadOnly().IsFirstEnter()) {
        // This only fills the level record; the entities reach the field in one of the branches
        // below, so FirstEnterStream fires while no level is loaded yet.
        LevelData level = co_await LoadLevelData(FirstEnterLevelToLoad);
        records_.level.SetReadWrite(std::move(level));
        records_.modeSaving.ForceSave();
        records_.persistent.RequestSave();
        if (records_.forceSaveTutorial) {
            records_.forceSaveTutorial();
        }
        firstEnter_.OnNext(FirstEnterLevelToLoad);
    }

    // Done before the branches below because NextLevelIndex builds on the index: from a saved 4, a
    // forced move goes to level 1 and not to 5.
    if (!events::EventsService::IsMainMode() &&
        events::EventsService::CurrentEventId() == LevelResetEventId && Level() > 0) {
        records_.persistent.ReadWrite().Level = 0;
    }

    // The second flag limits the repair to one time. It is set after StartLevel has finished, so a
    // start that throws leaves it false. StartLevel also clears ForceNextLevelLoading, so a record
    // with both marks moves on by one level, not two.
    const bool isDamaged = records_.persistent.ReadOnly().IsUserDataDamagedBySpaceEvent() &&
                           !records_.persistent.ReadOnly().IsNextLevelLoadedAfterDamagedBySpaceEvent();
    if (isDamaged) {
        co_await StartLevel(NextLevelIndex());
        records_.persistent.ReadWrite().IsNextLevelLoadedAfterDamagedBySpaceEvent = true;
        records_.modeSaving.ForceSave();
    } else if (records_.persistent.ReadOnly().ForceNextLevelLoading()) {
        co_await StartNextLevel();
        records_.persistent.ReadWrite().ForceNextLevelLoading = false;
        records_.modeSaving.ForceSave();
    } else {
        co_await LoadLevel();
    }

    levelStart_.OnNext(Level());
    // The stream replays its past values, so the load that has just finished is logged although
    // the subscription comes after it.
    disposables_.Add(levelLoad_.Subscribe(
        [](std::int32_t level) { platform::log::Logger::Log("Loaded {} level.", level); }));
    managerInitialized_.OnNext(platform::reactive::Unit{});
}

Task<> LevelManager::StartNextLevel() {
    co_await StartLevel(NextLevelIndex());
}

Task<> LevelManager::StartLevel(std::int32_t levelIndex) {
    // Nothing is touched for an index no level can have: the player's level and field stay.
    if (levelIndex < 0) {
        throw std::out_of_range(fmt::format("There is no level of the index {}", levelIndex));
    }
    const std::int32_t previous = Level();
    if (levelIndex < previous) {
        log_.Error(
            "PRUVO2-6555 next level less than previous level.next level index: {}previous level index: {}{}",
            levelIndex, previous, ProgressReport());
    }
    levelCompletion_.OnNext(previous);
    // The counters are keyed by level number, not index: leaving index 4 adds one to "5". Every
    // start that passes the range check counts, a repair included.
    ++records_.misc.ReadWrite().LevelCompletionCounters[std::to_string(previous + 1)];

    // Must come before the new index is stored: the unload streams take theirs from Level() and
    // have to carry the level being left.
    UnloadLevel();

    records_.persistent.ReadWrite().Level = levelIndex;
    // The move a finished level marked is done now, in the same record as the new level, so no
    // save can hold one without the other and a restart never skips a level.
    records_.persistent.ReadWrite().ForceNextLevelLoading = false;
    if (events::EventsService::IsMainMode()) {
        eventsService_.EventData().PlayerLevelInMain = levelIndex;
        const bool isReloadNeeded =
            records_.balanceVersion.ReadWrite().CurrentMainBalanceVersion.SetNewTriggerAndCheckIsReloadNeeded(
                std::to_string(levelIndex));
        // Awaited before LoadLevelData, so the authored level comes from the reread catalogue.
        // With an empty callback the reload is skipped and the start goes on.
        if (isReloadNeeded && versionUpgradeReload_) {
            co_await versionUpgradeReload_();
        }
    }
    records_.globalSaving.RequestSave();

    LevelData level = co_await LoadLevelData(levelIndex);
    // LoadLevelData never returns a level without a state, so the pointer needs no check here. The
    // mark has to be set before the level is moved into the record.
    level.LevelState->WasSurpriseActivedOnLevelStart = surpriseService_.IsSurpriseActive();
    records_.level.SetReadWrite(std::move(level));
    records_.modeSaving.ForceSave();

    co_await LoadLevel();

    // Coins do not carry over from one level to the next.
    userdata::SoftResource& coins = records_.coins.SoftResource();
    // The balance is copied first, so the amount to take off stays fixed while the coins change:
    // 1500 minus 1500 leaves 0.
    const platform::numeric::BigInteger balance = coins.Value();
    coins.DecrementWithRedraw(balance, true);

    levelStart_.OnNext(Level());
    levelStartFirstTime_.OnNext(Level());
}

Task<LevelData> LevelManager::LoadLevelData(std::int32_t levelIndex) {
    LevelData level;
    if (events::EventsService::IsMainMode()) {
        level = co_await levelDataContainer_.LoadLevelData(levelIndex);
    } else {
        level = co_await levelDataContainer_.LoadLevelData(levelIndex, LevelConfigName());
    }
    if (level.LevelState == nullptr) {
        level.LevelState = std::make_shared<LevelState>();
    }
    std::vector<common::Int2> gates;
    for (const std::shared_ptr<Gate>& gate : level.Gates) {
        if (gate != nullptr) {
            gates.push_back(gate->GridPosition());
        }
    }
    // Gates at (3, 9), (5, 4) and (1, 4) become (5, 4), (1, 4), (3, 9): ordered by y alone, with
    // equal rows left as authored.
    std::stable_sort(gates.begin(), gates.end(),
                     [](const common::Int2& left, const common::Int2& right) { return left.y < right.y; });
    level.LevelState->OriginalGatesPositions = std::move(gates);
    co_return level;
}

Task<> LevelManager::LoadLevel() {
    const std::int32_t levelIndex = Level();
    beforeLevelLoad_.OnNext(levelIndex);

    const LevelData& level = records_.level.ReadOnly().Data();
    // Only a size of zero in both directions falls back to the maximum; a size such as 0 by 20 is
    // passed on as it is.
    field_.SetGridSize(level.FieldSize == common::Int2{0, 0} ? common::Constants::Grid::MaxSize
                                                             : level.FieldSize);

    if (level.LevelState == nullptr) {
        std::string levelText;
        try {
            levelText = platform::json::ToJson(level, common::GlobalSerializerSettings::WithType());
        } catch (const std::exception&) {
            // The text serves the error report alone, so a level that cannot be serialized is
            // reported without it and still loads.
            levelText.clear();
        }
        log_.Error("PRUVO2-6555 LevelState is empty.level index: {}{}\nLEVEL: {}", levelIndex,
                   ProgressReport(), levelText);
        auto state = std::make_shared<LevelState>();
        // The record takes its copy of the pointer before the move below empties it; both then
        // share one state.
        records_.level.ReadWrite().LevelState = state;
        levelStateProvider_.SetLevelState(std::move(state));
    } else {
        levelStateProvider_.SetLevelState(level.LevelState);
    }

    PlaceEntities(level);

    // Handlers of this stream run with a full field but IsLevelLoaded still false, so a
    // WriteLevelToUserData call from one of them leaves the record alone. The stream does not
    // replay: a later subscriber misses this load.
    entitiesLoaded_.OnNext(levelIndex);
    isLevelLoaded_.SetValue(true);
    levelLoad_.OnNext(levelIndex);
    // Nothing above waits; this statement is what makes the function a coroutine.
    co_return;
}

void LevelManager::PlaceEntities(const LevelData& level) {
    std::vector<std::shared_ptr<Entity>> leftFilled;
    std::string report;
    for (const std::shared_ptr<Entity>& entity : LevelDataExtensions::ReadEntities(level)) {
        if (entity == nullptr) {
            continue;
        }
        const bool isLeftFilled = IsLeftFilled(*entity);
        if (isLeftFilled) {
            const auto& filled = static_cast<const FilledEntity&>(*entity);
            report += fmt::format("{}[Type: {} Fill: {} Position: {}]", report.empty() ? "" : ", ",
                                  common::TypeNames::ShortName(typeid(filled)), filled.FillRatio(),
                                  entity->GridPosition());
        }
        // AddToField has to stay the first operand, as it must run for every entity; the other way
        // round, entities that are not left filled would never be placed. One the field refuses is
        // reported but not announced.
        if (field_.AddToField(entity) && isLeftFilled) {
            leftFilled.push_back(entity);
        }
    }
    if (report.empty()) {
        return;
    }
    // Thrown and caught on the spot to get an exception the report can be attached to; loading
    // continues afterwards.
    try {
        throw std::runtime_error("PRUVO2_4934 Fill error");
    } catch (...) {
        common::ExceptionExtensions::LogTobrinsException(
            common::ExceptionExtensions::AddData(std::current_exception(), "info", "[" + report + "]"));
    }
    // The player earned what these hold: they are announced as filled, as the mining would have, so
    // the filled-entity logic puts their rewards in their place before the level counts as loaded.
    const std::int64_t time = common::ServerTime::CurrentUtc();
    for (const std::shared_ptr<Entity>& entity : leftFilled) {
        // Checked again because handling an earlier entity may have taken this one off the field.
        if (field_.HasEntity(*entity)) {
            entityStateChanged_.Dispatch(entity, time);
        }
    }
}

void LevelManager::UnloadLevel() {
    const std::int32_t levelIndex = Level();
    beforeLevelUnload_.OnNext(levelIndex);
    // Cleared before the first removal, so a save in the middle of the unload cannot write a
    // half-empty field into the record.
    isLevelLoaded_.SetValue(false);
    entitiesUnloaded_.OnNext(levelIndex);
    const std::int64_t time = common::ServerTime::CurrentUtc();
    // A copy, because RemoveFromField changes the collection the loop would otherwise walk; it
    // also keeps the entities alive until the loop ends.
    const std::vector<std::shared_ptr<Entity>> entities(field_.GetAll<Entity>().begin(),
                                                        field_.GetAll<Entity>().end());
    for (const std::shared_ptr<Entity>& entity : entities) {
        field_.RemoveFromField(entity, time);
    }
    levelUnload_.OnNext(levelIndex);
}

void LevelManager::WriteLevelToUserData() {
    if (!isLevelLoaded_.Value()) {
        log_.Warning("The field is not written into the level record while no level is loaded");
        return;
    }
    // Built from nothing and put in place of the whole record, so a member added to LevelData must
    // be filled here as well or it is lost on the next write.
    LevelData level;
    const std::vector<std::shared_ptr<Entity>> entities(field_.GetAll<Entity>().begin(),
                                                        field_.GetAll<Entity>().end());
    LevelDataExtensions::WriteEntities(level, entities);
    level.FieldSize = field_.GridSize();
    // Without the state, the next LoadLevel would log an error and go on with an empty one.
    level.LevelState = levelStateProvider_.LevelState();
    records_.level.SetReadWrite(std::move(level));
}

}  // namespace tobrins::field
