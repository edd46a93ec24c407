#pragma once

#include <memory>
#include <string>

#include "common/IAsyncInitializable.h"
#include "common/IReloadable.h"
#include "common/InitialArguments.h"
#include "platform/task/Task.h"

namespace tobrins::userdata {
class GlobalRecords;
class UserDataSaver;
}  // namespace tobrins::userdata

namespace tobrins::state {

class AddressablesConfigsService;
class GlobalAppConfigsContainer;

// Keeps the player's balance versions of the main game and of the live events valid and moves
// them towards the version the application config names: the move waits for a safe moment (a new
// level, a new event) unless the config forces it. Runs before the global configs load, so every
// container loads with the versions fixed here.
class BalanceVersionService : public common::IAsyncInitializable<common::InitialArguments>,
                              public common::IReloadable {
public:
    BalanceVersionService(state::AddressablesConfigsService& addressablesConfigsService,
                          userdata::GlobalRecords& globalRecords, userdata::UserDataSaver& userDataSaver,
                          const GlobalAppConfigsContainer& appConfig);

    // The check; the arguments are not read.
    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments> arguments) override;
    platform::task::Task<> Reload() override;

    // The version every player moves to: the application config's, or the pack's newest when the
    // pack does not ship that one.
    std::string LatestVersion() const;

private:
    platform::task::Task<> Check();
    bool IsKnown(const std::string& version) const;
    // The version when the pack knows it, else the pack's newest (with an error log).
    std::string KnownOrLatest(const std::string& version, const char* what) const;
    platform::task::Task<> RestoreEventTrigger();

    state::AddressablesConfigsService& addressablesConfigsService_;
    userdata::GlobalRecords& globalRecords_;
    userdata::UserDataSaver& userDataSaver_;
    const GlobalAppConfigsContainer& appConfig_;
};

}  // namespace tobrins::state
