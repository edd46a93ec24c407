/*
 * Replaces a damaged saved level with the authored level of the current balance version.
 * CheckAndValidateLevels runs the main check, then the event check, and sets the LevelsChecked
 * flag only when neither threw. Each check reads the save files through LoadData and returns early
 * when a record is absent or the level lacks the damage it looks for. Otherwise LoadLevelData
 * finds the authored level in the version's configs and parses it, and ReplaceLevel writes it over
 * the saved one. The steps below report a hard failure by throwing, and CheckAndValidateLevels
 * turns that into a log line.
 */
#include "startup/roots/LevelValidationManager.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/EventLevelDataProvider.h"
#include "common/GlobalSerializerSettings.h"
#include "events/EventTypeExtension.h"
#include "field/LevelData.h"
#include "field/LevelDataProvider.h"
#include "platform/assets/TextAsset.h"
#include "platform/device/AtomicFile.h"
#include "platform/json/DocumentScope.h"
#include "platform/json/Json.h"
#include "platform/json/JsonParser.h"
#include "platform/log/Logger.h"
#include "state/AddressablesService.h"
#include "state/FullVersionConfigProvider.h"
#include "state/GlobalUserDataContainer.h"
#include "userdata/EventData.h"
#include "userdata/PersistentData.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::startup {

namespace {

using platform::task::Task;

void LevelValidationError(const std::string& message) {
    platform::log::Logger::Error("LevelValidationManager {}", message);
}

// The reference is taken by value, so the coroutine's frame keeps its own copy while the load is
// suspended. The level is a value of its own, which lets the asset be released before the level is
// returned.
Task<field::LevelData> LoadAuthoredLevel(
    platform::assets::AssetReference<platform::assets::TextAsset> reference) {
    // A failure is held here instead of leaving at once, so that ReleaseAsset runs after a failed
    // load or parse as well as after a good one; only then is it thrown again.
    std::exception_ptr failure;
    field::LevelData level;
    try {
        const std::shared_ptr<platform::assets::TextAsset> asset =
            co_await reference.LoadAssetAsync().Completion();
        const platform::json::DocumentScope scope(asset->File, asset->Text, reference.RuntimeKey());
        const std::optional<platform::json::Value> document =
            platform::json::JsonParser::ParseDocument(asset->Text);
        // Text that does not parse, or whose root is not an object (an array, say), is refused.
        // Otherwise a default-constructed level could be returned and saved over the player's one.
        if (!document || !document->IsObject()) {
            throw std::runtime_error("the authored level " + reference.RuntimeKey() + " holds no level");
        }
        platform::json::PopulateObject(*document, level, common::GlobalSerializerSettings::WithType());
    } catch (...) {
        failure = std::current_exception();
    }
    reference.ReleaseAsset();
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return level;
}

}  // namespace

LevelValidationManager::LevelValidationManager(state::AddressablesService& addressablesService,
                                               userdata::UserDataSaver& userDataSaver,
                                               state::GlobalUserDataContainer& globalUserDataContainer)
    : addressablesService_(addressablesService),
      userDataSaver_(userDataSaver),
      globalUserDataContainer_(globalUserDataContainer) {}

Task<> LevelValidationManager::CheckAndValidateLevels() {
    if (globalUserDataContainer_.Statistics().ReadOnly().LevelsChecked) {
        co_return;
    }
    // Both checks share one try block: if the main check throws, the event check is skipped, and
    // with the flag unset both run again at the next start. A main level replaced before the event
    // check failed stays replaced.
    std::exception_ptr failure;
    try {
        co_await CheckMainLevel();
        co_await CheckEventLevel();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        LevelValidationError(platform::log::DescribeException(failure));
        co_return;
    }
    // Also reached when there was nothing to repair, because the checks return normally for an
    // absent record or an undamaged level.
    globalUserDataContainer_.Statistics().ReadWrite().LevelsChecked = true;
}

// An empty directoryName means the save directory itself. The file name serves only the existence
// test: the saver is given the type T and at most the directory, so fileName has to be the file
// the saver uses for T. On false, result is a default T, whatever it held before.
template <typename T>
bool LevelValidationManager::LoadData(std::string_view directoryName, std::string_view fileName, T& result) {
    result = T();
    const std::filesystem::path root = userdata::UserDataSaver::GlobalDirectoryPath();
    const std::filesystem::path directory = directoryName.empty() ? root : root / std::string(directoryName);
    std::error_code error;
    // With the error_code overloads a file system error reads as "not there" instead of throwing,
    // so the caller skips its repair and the run still counts as completed.
    if (!std::filesystem::is_directory(directory, error) ||
        !std::filesystem::is_regular_file(directory / std::string(fileName), error)) {
        return false;
    }
    if (directoryName.empty()) {
        result = *userDataSaver_.Load(result).GetResult();
    } else {
        result = *userDataSaver_.Load<T>(directoryName);
    }
    return true;
}

Task<> LevelValidationManager::CheckMainLevel() {
    field::LevelData saved;
    if (!LoadData(MainDirectory, common::Constants::Paths::Data::LevelData, saved)) {
        co_return;
    }
    if (saved.KeysInRocks.empty() && saved.CrownsInRocks.empty()) {
        co_return;
    }
    // The index of the authored level comes from the persistent record. Without that record there
    // is no level to go back to, and the saved one is left alone.
    userdata::PersistentData persistent;
    if (!LoadData(MainDirectory, common::Constants::Paths::Data::PersistentData, persistent)) {
        co_return;
    }
    const std::string version =
        globalUserDataContainer_.BalanceVersionData().ReadOnly().CurrentMainBalanceVersion.CurrentVersion;
    // In main mode LoadLevelData passes on only the version and the index, so the empty complexity
    // and the event type have no effect here. The load finishes before ReplaceLevel starts, so a
    // failed load leaves the saved file untouched.
    const field::LevelData authored =
        co_await LoadLevelData(version, true, persistent.Level, "", common::EventType::Main);
    ReplaceLevel(MainDirectory, authored);
    platform::log::Logger::Log(
        "LevelValidationManager The main level held keys or crowns in rocks; it is the authored level {} "
        "again",
        persistent.Level);
}

Task<> LevelValidationManager::CheckEventLevel() {
    // The event record lies directly in the save directory, hence the empty name, while the
    // event's level lies in a directory named after the event id. A record without an event id
    // compares unequal to BrokenEventId and ends the check.
    userdata::EventData event;
    if (!LoadData("", common::Constants::Paths::Data::EventData, event) || event.EventId != BrokenEventId) {
        co_return;
    }
    // A missing variant and a variant without a config name both give an empty complexity, which
    // the level lookup then receives as it is.
    const std::string complexity =
        event.Variant.has_value() ? event.Variant->LevelConfigName.value_or(std::string()) : std::string();
    field::LevelData saved;
    if (!LoadData(BrokenEventId, common::Constants::Paths::Data::LevelData, saved) || saved.Portals.empty()) {
        co_return;
    }
    common::EventType eventType = event.LoadedEventType;
    if (eventType == common::EventType::Main || eventType == common::EventType::None) {
        platform::log::Logger::Warning(
            "LevelValidationManager The event record names no event type; the {} levels are looked up",
            events::EventTypeExtension::Name(common::EventType::Desert));
        // Changes only the local copy used for the lookup; the saved event record keeps its type.
        eventType = common::EventType::Desert;
    }
    const std::string version =
        globalUserDataContainer_.BalanceVersionData().ReadOnly().CurrentEventBalanceVersion.CurrentVersion;
    // The index is fixed at 0 for the event, unlike the main check, which reads it from a record.
    const field::LevelData authored = co_await LoadLevelData(version, false, 0, complexity, eventType);
    ReplaceLevel(BrokenEventId, authored);
    platform::log::Logger::Log(
        "LevelValidationManager The level of {} held a portal; it is the authored level of {} again",
        BrokenEventId, complexity);
}

// Loads the level for the mode, then rebuilds the original gate positions from its gates. For
// gates with y of 3, 1 and 1 the positions are stored as 1, 1, 3, and the two equal ones keep
// their order from Gates.
Task<field::LevelData> LevelValidationManager::LoadLevelData(std::string version, bool isMainMode,
                                                             int levelIndex, std::string complexity,
                                                             common::EventType eventType) {
    // Two awaits in one conditional expression are more than GCC 12's coroutines keep apart.
    field::LevelData level;
    if (isMainMode) {
        level = co_await LoadMainLevelData(std::move(version), levelIndex);
    } else {
        level = co_await LoadEventLevelData(eventType, std::move(version), levelIndex, std::move(complexity));
    }
    // Null gates are left out because the comparison and the loop below dereference each entry.
    // Only the pointers are copied, so level.Gates keeps its own order and entries.
    std::vector<std::shared_ptr<field::Gate>> gates;
    std::copy_if(level.Gates.begin(), level.Gates.end(), std::back_inserter(gates),
                 [](const std::shared_ptr<field::Gate>& gate) { return gate != nullptr; });
    std::stable_sort(gates.begin(), gates.end(), [](const auto& left, const auto& right) {
        return left->GridPosition().y < right->GridPosition().y;
    });
    if (level.LevelState == nullptr) {
        level.LevelState = std::make_shared<field::LevelState>();
    }
    // Positions that came with the authored level are dropped first; otherwise the loop would
    // append a second set to them.
    level.LevelState->OriginalGatesPositions.clear();
    for (const auto& gate : gates) {
        level.LevelState->OriginalGatesPositions.push_back(gate->GridPosition());
    }
    co_return level;
}

// Takes the level from group A of the version's map. An absent provider, an absent group or a bad
// index throws, so no empty level can reach ReplaceLevel.
Task<field::LevelData> LevelValidationManager::LoadMainLevelData(std::string version, int levelIndex) {
    const field::LevelDataProvider* provider = GetMainLevelDataProvider(version);
    if (provider == nullptr) {
        LevelValidationError("Has no levels for " + version);
        throw std::runtime_error("no main levels for the balance version " + version);
    }
    const auto group = provider->Map.find(config::AbTestGroup::A);
    // The group is tested before its list is touched. With 10 levels the indices 0 to 9 pass,
    // while -1 and 10 throw.
    if (group == provider->Map.end() || levelIndex < 0 ||
        static_cast<std::size_t>(levelIndex) >= group->second.List.size()) {
        throw std::runtime_error(
            fmt::format("no main level of index {} in the balance version {}", levelIndex, version));
    }
    co_return co_await LoadAuthoredLevel(group->second.List[static_cast<std::size_t>(levelIndex)]);
}

Task<field::LevelData> LevelValidationManager::LoadEventLevelData(common::EventType eventType,
                                                                  std::string version, int levelIndex,
                                                                  std::string complexity) {
    std::string rotation;
    if (!globalUserDataContainer_.RotationData().ReadOnly().TryGetRotation(eventType, rotation)) {
        // A missing rotation does not end the load by itself: the lookup below still runs with
        // what the string holds, and throws if it finds no level.
        LevelValidationError("Cannot find event levels for rotation " + rotation);
    }
    const common::EventLevelDataProvider* provider = GetEventLevelDataProvider(eventType, version);
    if (provider == nullptr) {
        LevelValidationError("Has no levels for " + version);
        throw std::runtime_error("no levels of the event type " +
                                 std::string(events::EventTypeExtension::Name(eventType)) +
                                 " in the balance version " + version);
    }
    platform::assets::AssetReference<platform::assets::TextAsset> reference;
    if (!provider->Map.TryGetAssetReference(rotation, complexity, levelIndex, reference)) {
        LevelValidationError(fmt::format("Cannot find event level index {} for rotation {} and complexity {}",
                                         levelIndex, rotation, complexity));
        throw std::runtime_error("no event level to load");
    }
    co_return co_await LoadAuthoredLevel(reference);
}

// Returns null both for a version without configs and for configs whose provider is empty. The
// pointer does not own the provider, so the caller must not delete it.
const field::LevelDataProvider* LevelValidationManager::GetMainLevelDataProvider(
    std::string_view version) const {
    const state::FullVersionConfigProvider* configs = nullptr;
    if (!addressablesService_.TryGetVersionConfigs(version, configs) || configs == nullptr) {
        return nullptr;
    }
    return configs->LevelDataProvider.Get().get();
}

const common::EventLevelDataProvider* LevelValidationManager::GetEventLevelDataProvider(
    common::EventType eventType, std::string_view version) const {
    const state::FullVersionConfigProvider* configs = nullptr;
    if (!addressablesService_.TryGetVersionConfigs(version, configs) || configs == nullptr) {
        return nullptr;
    }
    // A type without an entry gives null just as an unknown version does, and LoadEventLevelData
    // treats both as having no levels.
    const auto found = configs->EventsLevels.find(eventType);
    return found == configs->EventsLevels.end() ? nullptr : found->second.Get().get();
}

// The path must name the same file that LoadData checked for this directory. Either failure
// throws, which keeps LevelsChecked unset and so brings the repair back at the next start.
void LevelValidationManager::ReplaceLevel(std::string_view directoryName, const field::LevelData& level) {
    const std::filesystem::path path = userdata::UserDataSaver::GlobalDirectoryPath() /
                                       std::string(directoryName) /
                                       std::string(common::Constants::Paths::Data::LevelData);
    // Nothing buffered for the old file may come back over the new one.
    if (!userDataSaver_.ReleaseFiles({path})) {
        throw std::runtime_error("the saver could not give up " + path.string() +
                                 "; the saved level is kept");
    }
    // Uses the same serializer settings that LoadAuthoredLevel reads with.
    const std::string text = platform::json::ToJson(level, common::GlobalSerializerSettings::WithType());
    std::error_code error;
    if (!platform::device::AtomicFile::Write(path, text, &error)) {
        throw std::runtime_error("the authored level could not be written to " + path.string() + ": " +
                                 error.message());
    }
}

}  // namespace tobrins::startup
