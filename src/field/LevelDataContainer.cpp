/*
 * Chooses the level sets for the current mode and turns a requested level into a parsed record.
 * Reload must run first: it fills either the main pair or the event pair of providers and clears
 * the other, and the counts and loads then read from that pair. A load finds an asset reference in
 * the set of the player's version and hands it to LoadRecord, which waits for the text, parses it
 * through ReadLevelDocument and releases the asset. Counts use the latest version's set instead,
 * so a count can exceed what the player's version can load.
 */
#include "field/LevelDataContainer.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "common/GlobalSerializerSettings.h"
#include "config/IConfigGroupProvider.h"
#include "events/EventsService.h"
#include "field/ILevelSetSource.h"
#include "platform/json/DocumentScope.h"
#include "platform/json/Json.h"
#include "userdata/IRotationDataProvider.h"

namespace tobrins::field {

namespace {

// Fills the record from the asset's JSON text. The scope must stay open until the function
// returns, since both the warning and the errors of parsing and filling rely on it.
template <typename T>
void ReadLevelDocument(const platform::assets::TextAsset& asset, const std::string& key, T& record) {
    // Every message about the level, and the error of a level that cannot be read, names its file.
    const platform::json::DocumentScope scope(asset.File, asset.Text, key);
    const std::optional<platform::json::Value> document =
        platform::json::JsonParser::ParseDocument(asset.Text);
    // A missing document and a literal null are treated alike: a warning and no exception, so
    // LoadRecord returns the record as default-constructed.
    if (!document || document->IsNull()) {
        static const platform::log::FeatureLog log{"Levels"};
        log.Warning("{} is empty; the level is played without anything it would have set",
                    platform::json::DocumentScope::CurrentDocument());
        return;
    }
    platform::json::PopulateObject(*document, record, common::GlobalSerializerSettings::WithType());
}

}  // namespace

namespace assets = platform::assets;
using platform::task::Task;

// Keeps references only, so all four collaborators must outlive the container.
LevelDataContainer::LevelDataContainer(
    const ILevelSetSource& levelSets, userdata::IUserDataProxy<userdata::BalanceVersionData>& balanceVersions,
    userdata::IRotationDataProvider& rotations, const config::IConfigGroupProvider& configGroupProvider)
    : levelSets_(levelSets),
      balanceVersions_(balanceVersions),
      rotations_(rotations),
      configGroupProvider_(configGroupProvider) {}

const std::string& LevelDataContainer::CoreBalanceVersion() const {
    return balanceVersions_.ReadOnly().CurrentMainBalanceVersion.CurrentVersion;
}

const std::string& LevelDataContainer::EventBalanceVersion() const {
    return balanceVersions_.ReadOnly().CurrentEventBalanceVersion.CurrentVersion;
}

Task<> LevelDataContainer::Initialize(std::shared_ptr<const common::InitialArguments> /*arguments*/) {
    co_await Reload();
}

// Contains no co_await, so once started it runs through without suspending. In the main game the
// providers are replaced before they are checked: after a failure the event pair is already gone
// and a main provider may be null.
Task<> LevelDataContainer::Reload() {
    const std::string latestVersion = levelSets_.LatestVersion();
    if (events::EventsService::IsMainMode()) {
        const std::string version = CoreBalanceVersion();
        eventLevelDataProvider_.reset();
        eventLevelDataProviderLastVersion_.reset();
        levelDataProvider_ = GetMainLevelDataProvider(version);
        levelDataProviderLastVersion_ = GetMainLevelDataProvider(latestVersion);
        // Without the main levels no level can start: the start-up must not go on as if it could.
        if (levelDataProvider_ == nullptr) {
            throw std::runtime_error("Has no levels for " + version);
        }
        if (levelDataProviderLastVersion_ == nullptr) {
            throw std::runtime_error("Has no levels for " + latestVersion);
        }
    } else {
        // A missing event set is logged by the getter but does not throw here; the null provider
        // is handled by GetEventLevelsCount and LoadLevelData.
        const std::string version = EventBalanceVersion();
        levelDataProvider_.reset();
        levelDataProviderLastVersion_.reset();
        eventLevelDataProvider_ = GetEventLevelDataProvider(version);
        eventLevelDataProviderLastVersion_ = GetEventLevelDataProvider(latestVersion);
    }
    // With no co_await in the body, this statement is what makes the function a coroutine.
    co_return;
}

// Asks the source on every call and keeps nothing. A null result is passed on after logging, and
// the caller decides whether that is fatal: Reload and LoadAdventureLevelData throw.
std::shared_ptr<const config::LevelDataProvider> LevelDataContainer::GetMainLevelDataProvider(
    std::string_view version) const {
    std::shared_ptr<const config::LevelDataProvider> provider = levelSets_.MainLevelSet(version);
    if (provider == nullptr) {
        log_.Error("Has no levels for {}", version);
    }
    return provider;
}

std::shared_ptr<const common::EventLevelDataProvider> LevelDataContainer::GetEventLevelDataProvider(
    std::string_view version) const {
    std::shared_ptr<const common::EventLevelDataProvider> provider = levelSets_.EventLevelSet(version);
    if (provider == nullptr) {
        log_.Error("Has no levels for {}", version);
    }
    return provider;
}

// The returned pointer leads into the provider's map, so it must not be used after the provider is
// released.
const common::AssetReferenceArray<assets::TextAsset>* LevelDataContainer::MainLevels(
    const config::LevelDataProvider& provider) const {
    const config::AbTestGroup group = configGroupProvider_.GetAbTestGroupForConfig(LevelConfigNameInAbTests);
    if (const auto found = provider.Map.find(group); found != provider.Map.end()) {
        return &found->second;
    }
    // A group the content has no levels for would leave the player without a level to play.
    const auto fallback = provider.Map.find(config::AbTestGroup::A);
    // Also reached when the player's own group is A and has no entry, as the second search then
    // fails like the first.
    if (fallback == provider.Map.end()) {
        log_.Error("No main levels for the AB group {}, nor for the group A", config::ToString(group));
        return nullptr;
    }
    log_.Error("No main levels for the AB group {}; the levels of the group A are played",
               config::ToString(group));
    return &fallback->second;
}

// When no rotation is found, the string is returned as TryGetRotation left it, and the callers'
// map lookup decides what follows. Loads ask for the log entry, counts do not.
std::string LevelDataContainer::CurrentRotation(bool logMissing) const {
    std::string rotation;
    if (!rotations_.RotationData().ReadOnly().TryGetRotation(levelSets_.CurrentEventType(), rotation) &&
        logMissing) {
        log_.Error("Cannot find event levels for rotation {}", rotation);
    }
    return rotation;
}

std::int32_t LevelDataContainer::GetMainLevelsCount() const {
    if (!events::EventsService::IsMainMode() || levelDataProviderLastVersion_ == nullptr) {
        return 0;
    }
    // Goes through the same group choice as loading, but on the latest set. With 120 levels there
    // and 100 in the player's version, this returns 120 while loading index 110 throws
    // std::out_of_range.
    const auto* levels = MainLevels(*levelDataProviderLastVersion_);
    return levels == nullptr ? 0 : static_cast<std::int32_t>(levels->List.size());
}

std::int32_t LevelDataContainer::GetEventLevelsCount(std::string_view complexity) const {
    if (events::EventsService::IsMainMode() || eventLevelDataProviderLastVersion_ == nullptr) {
        return 0;
    }
    const auto rotation = eventLevelDataProviderLastVersion_->Map.find(CurrentRotation(false));
    if (rotation == eventLevelDataProviderLastVersion_->Map.end()) {
        return 0;
    }
    // Counts the entries under rotation and then complexity; a miss at either step gives 0.
    const auto levels = rotation->second.find(std::string(complexity));
    return levels == rotation->second.end() ? 0 : static_cast<std::int32_t>(levels->second.Map.size());
}

Task<LevelData> LevelDataContainer::LoadLevelData(std::int32_t levelIndex) const {
    if (levelDataProvider_ == nullptr) {
        throw std::logic_error("the main levels are asked for while none are held");
    }
    const auto* levels = MainLevels(*levelDataProvider_);
    // Indexes start at 0: with 40 levels, 39 is the last valid one and 40 throws. A null list is
    // reported as 0 levels.
    if (levels == nullptr || levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= levels->List.size()) {
        throw std::out_of_range(fmt::format("The main level index {} is outside the {} levels", levelIndex,
                                            levels == nullptr ? 0 : levels->List.size()));
    }
    co_return co_await LoadRecord<LevelData>(levels->List[static_cast<std::size_t>(levelIndex)]);
}

// The complexity is taken by value so that the text lives in the coroutine's own frame, whenever
// the body runs.
Task<LevelData> LevelDataContainer::LoadLevelData(std::int32_t levelIndex, std::string complexity) const {
    const std::string rotation = CurrentRotation(true);
    LevelReference reference;
    // The null test comes first because the main game holds no event set; such a call then fails
    // with the same error as an unknown level.
    if (eventLevelDataProvider_ == nullptr ||
        !eventLevelDataProvider_->Map.TryGetAssetReference(rotation, complexity, levelIndex, reference)) {
        const std::string message =
            fmt::format("Cannot find event level index {} for rotation {} and complexity {}", levelIndex,
                        rotation, complexity);
        log_.Error("{}", message);
        throw std::out_of_range(message);
    }
    co_return co_await LoadRecord<LevelData>(std::move(reference));
}

Task<adventure::AdventureLevelData> LevelDataContainer::LoadAdventureLevelData(bool loadOldMap) const {
    // The adventure map is shared by every mode, while the main set is only held in the main game.
    std::shared_ptr<const config::LevelDataProvider> provider = levelDataProvider_;
    // During an event the main set is looked up for this call alone. The local shared pointer
    // keeps it alive across the wait without storing it in the container.
    if (provider == nullptr) {
        provider = GetMainLevelDataProvider(CoreBalanceVersion());
    }
    if (provider == nullptr) {
        throw std::logic_error("the adventure map is asked for while no main levels are there");
    }
    co_return co_await LoadRecord<adventure::AdventureLevelData>(loadOldMap ? provider->AdventureLevel
                                                                            : provider->AdventureLevelNew);
}

// The reference is a by-value parameter, so this coroutine has its own reference object even if a
// Reload replaces the set during the wait.
template <typename T>
Task<T> LevelDataContainer::LoadRecord(LevelReference reference) {
    // The exception is held back so that success and failure share the single release below;
    // throwing straight out of the try block would skip it.
    std::exception_ptr failure;
    T record;
    try {
        const std::shared_ptr<assets::TextAsset> asset = co_await reference.LoadAssetAsync().Completion();
        ReadLevelDocument(*asset, reference.RuntimeKey(), record);
    } catch (...) {
        failure = std::current_exception();
    }
    reference.ReleaseAsset();
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return record;
}

}  // namespace tobrins::field
