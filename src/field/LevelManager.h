#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/IAsyncInitializable.h"
#include "common/InitialArguments.h"
#include "field/LevelData.h"
#include "platform/log/Logger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/ReplaySubject.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "userdata/BalanceVersionData.h"
#include "userdata/FirstEnterData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/MiscData.h"
#include "userdata/PersistentData.h"

namespace tobrins::events {
class EventsService;
}
namespace tobrins::meta::surprise {
class SurpriseService;
}
namespace tobrins::userdata {
class IUserDataSaving;
}  // namespace tobrins::userdata

namespace tobrins::field {

class EntityStateChanged;
class Field;
class ISoftResourceProvider;
class LevelDataContainer;
class LevelStateProvider;

// The one service that puts a level on the field and takes it off again: the saved level of the
// mode when the game scene starts, a new authored level when the player goes through the portal, on
// the first entry into a mode and after a repair. It writes the field back into the level record when
// the game saves, and publishes every step of a level's life; each stream carries the level index of
// the moment. Replaying streams hand every past value to a new subscriber first.
class LevelManager final : public common::IAsyncInitializable<common::InitialArguments> {
public:
    // Rereads the configs and the level catalogue for a new balance version (the reload service's).
    using VersionUpgradeReload = std::function<platform::task::Task<>()>;

    // The level loaded on the very first entry into a mode.
    static constexpr std::int32_t FirstEnterLevelToLoad = 0;

    // The records a level's life reads and writes: the mode's, and the player's global ones.
    struct Records {
        userdata::IUserDataProxy<userdata::PersistentData>& persistent;
        userdata::IUserDataProxy<userdata::FirstEnterData>& firstEnter;
        userdata::IUserDataProxy<LevelData>& level;
        // Writes the mode's tutorial progress with the next save of everything.
        std::function<void()> forceSaveTutorial;
        // The mode's coins, which do not carry over to the next level.
        ISoftResourceProvider& coins;
        userdata::IUserDataSaving& modeSaving;
        userdata::IUserDataProxy<userdata::MiscData>& misc;
        userdata::IUserDataProxy<userdata::BalanceVersionData>& balanceVersion;
        userdata::IUserDataSaving& globalSaving;
    };

    LevelManager(Field& field, EntityStateChanged& entityStateChanged, LevelDataContainer& levelDataContainer,
                 const Records& records, LevelStateProvider& levelStateProvider,
                 events::EventsService& eventsService, VersionUpgradeReload versionUpgradeReload,
                 meta::surprise::SurpriseService& surpriseService);
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    // Loads the level of the mode (the first authored one on the first entry, the next one after a
    // repair or an interrupted portal sequence, else the saved one). The first-enter flag is read
    // before the first wait, so the caller may clear it as soon as this returns. The arguments are
    // not read.
    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments> arguments) override;

    // Starts the level at NextLevelIndex.
    platform::task::Task<> StartNextLevel();
    // Leaves the current level and starts the authored level of the index on a fresh record. An index
    // below the current one is logged and started all the same; a negative one fails before anything
    // changes.
    platform::task::Task<> StartLevel(std::int32_t levelIndex);
    // The authored level of the index for the current mode, its gate anchors noted by row.
    platform::task::Task<LevelData> LoadLevelData(std::int32_t levelIndex);
    // Puts the saved level of the mode onto the field.
    platform::task::Task<> LoadLevel();
    // Takes every entity off the field, all with one removal time. The level record stays as it is.
    void UnloadLevel();
    // Puts the field into the mode's level record, marked for the next save; saves nothing itself.
    // While no level is on the field the record is left alone: an empty field would overwrite the
    // player's level.
    void WriteLevelToUserData();

    // The levels of the current mode: the main levels, or those of the event variant's level list.
    std::int32_t CurrentLevelsCount() const;
    // After the last level, the last level is played again.
    std::int32_t NextLevelIndex() const;

    platform::reactive::Observable<std::int32_t> BeforeLevelLoadStream() const { return beforeLevelLoad_; }
    platform::reactive::Observable<std::int32_t> EntitiesLoadedStream() const { return entitiesLoaded_; }
    // False until the entities are on the field, false again from the start of an unload.
    platform::reactive::ReadOnlyReactiveProperty<bool> IsLevelLoaded() const {
        return isLevelLoaded_.AsReadOnly();
    }
    platform::reactive::Observable<std::int32_t> LevelLoadStream() const { return levelLoad_; }
    platform::reactive::Observable<std::int32_t> BeforeLevelUnloadStream() const {
        return beforeLevelUnload_;
    }
    platform::reactive::Observable<std::int32_t> EntitiesUnloadedStream() const { return entitiesUnloaded_; }
    platform::reactive::Observable<std::int32_t> LevelUnloadStream() const { return levelUnload_; }
    // The index of the level being left, when a new one starts.
    platform::reactive::Observable<std::int32_t> LevelCompletionStream() const { return levelCompletion_; }
    platform::reactive::Observable<std::int32_t> LevelStartStream() const { return levelStart_; }
    platform::reactive::Observable<std::int32_t> LevelStartFirstTimeStream() const {
        return levelStartFirstTime_;
    }
    platform::reactive::Observable<std::int32_t> FirstEnterStream() const { return firstEnter_; }
    platform::reactive::Observable<platform::reactive::Unit> ManagerInitializedStream() const {
        return managerInitialized_;
    }

private:
    std::int32_t Level() const;
    std::string LevelConfigName() const;
    // The completion counters as indented JSON and the level counts, for the error reports.
    std::string ProgressReport() const;
    void PlaceEntities(const LevelData& level);

    Field& field_;
    EntityStateChanged& entityStateChanged_;
    LevelDataContainer& levelDataContainer_;
    Records records_;
    LevelStateProvider& levelStateProvider_;
    events::EventsService& eventsService_;
    VersionUpgradeReload versionUpgradeReload_;
    meta::surprise::SurpriseService& surpriseService_;

    platform::reactive::CompositeDisposable disposables_;
    platform::reactive::ReplaySubject<std::int32_t> beforeLevelLoad_;
    platform::reactive::Subject<std::int32_t> entitiesLoaded_;
    platform::reactive::ReactiveProperty<bool> isLevelLoaded_{false};
    platform::reactive::ReplaySubject<std::int32_t> levelLoad_;
    platform::reactive::ReplaySubject<std::int32_t> beforeLevelUnload_;
    platform::reactive::Subject<std::int32_t> entitiesUnloaded_;
    platform::reactive::ReplaySubject<std::int32_t> levelUnload_;
    platform::reactive::ReplaySubject<std::int32_t> levelCompletion_;
    platform::reactive::ReplaySubject<std::int32_t> levelStart_;
    platform::reactive::ReplaySubject<std::int32_t> levelStartFirstTime_;
    platform::reactive::ReplaySubject<std::int32_t> firstEnter_;
    platform::reactive::ReplaySubject<platform::reactive::Unit> managerInitialized_;

    platform::log::FeatureLog log_{"Levels"};
};

}  // namespace tobrins::field
