#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/EventType.h"
#include "platform/task/Task.h"

namespace tobrins::field {
class LevelData;
class LevelDataProvider;
}  // namespace tobrins::field
namespace tobrins::common {
class EventLevelDataProvider;
}
namespace tobrins::state {
class AddressablesService;
class GlobalUserDataContainer;
}  // namespace tobrins::state
namespace tobrins::userdata {
class UserDataSaver;
}

namespace tobrins::startup {

// Repairs, once per installation and before any level loads, two kinds of damaged saved level:
// a main level with keys or crowns inside rocks (items of the live events) and a level of the
// live event "Event98" with a portal. Each is replaced by the authored level it started from.
// Once a run has completed, the global statistics remember it and the check never runs again; a
// run that failed is logged and runs again at the next start.
class LevelValidationManager {
public:
    static constexpr std::string_view MainDirectory = "Main";
    static constexpr std::string_view BrokenEventId = "Event98";

    LevelValidationManager(state::AddressablesService& addressablesService,
                           userdata::UserDataSaver& userDataSaver,
                           state::GlobalUserDataContainer& globalUserDataContainer);

    // Never fails.
    platform::task::Task<> CheckAndValidateLevels();

    // The record in the directory under the save directory, when its directory and file exist.
    template <typename T>
    bool LoadData(std::string_view directoryName, std::string_view fileName, T& result);

    platform::task::Task<field::LevelData> LoadLevelData(std::string version, bool isMainMode, int levelIndex,
                                                         std::string complexity, common::EventType eventType);
    platform::task::Task<field::LevelData> LoadMainLevelData(std::string version, int levelIndex);
    platform::task::Task<field::LevelData> LoadEventLevelData(common::EventType eventType,
                                                              std::string version, int levelIndex,
                                                              std::string complexity);
    const field::LevelDataProvider* GetMainLevelDataProvider(std::string_view version) const;
    const common::EventLevelDataProvider* GetEventLevelDataProvider(common::EventType eventType,
                                                                    std::string_view version) const;

private:
    platform::task::Task<> CheckMainLevel();
    platform::task::Task<> CheckEventLevel();
    // The authored level in place of the saved one: written whole beside it, then moved over it.
    void ReplaceLevel(std::string_view directoryName, const field::LevelData& level);

    state::AddressablesService& addressablesService_;
    userdata::UserDataSaver& userDataSaver_;
    state::GlobalUserDataContainer& globalUserDataContainer_;
};

}  // namespace tobrins::startup
