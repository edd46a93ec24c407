/*
 * Shifts the levels of found rare items when the main balance version changes to
 * RenumberedVersion. Initialize only subscribes to the version stream; Migrate does the work for
 * each reported change and then requests a save.
 */
#include "startup/roots/MigrateRareItems.h"

#include <cstdint>
#include <exception>

#include "state/GlobalUserDataContainer.h"
#include "userdata/LockingState.h"

namespace tobrins::startup {

namespace {

// Levels 4, 5 and 6 become 5, 6 and 7; 7 becomes 9; 8 and 9 both become 10. Other levels stay. The
// shift must not be applied twice, as 4 would end at 6.
std::int32_t LevelsToAdd(std::int32_t level) {
    switch (level) {
        case 4:
        case 5:
        case 6:
        case 9:
            return 1;
        case 7:
        case 8:
            return 2;
        default:
            return 0;
    }
}

}  // namespace

MigrateRareItems::MigrateRareItems(state::GlobalUserDataContainer& globalUserData)
    : globalUserData_(globalUserData) {}

platform::task::Task<> MigrateRareItems::Initialize(
    std::shared_ptr<const common::InitialArguments> /*arguments*/) {
    try {
        disposable_.Add(
            globalUserData_.BalanceVersionData()
                .ReadOnly()
                .CurrentMainBalanceVersion.VersionUpgradedDataStream()
                .Subscribe(
                    [this](const userdata::BalanceVersioningDataBase::BalanceVersionChangedEvent& data) {
                        Migrate(data);
                    }));
    } catch (...) {
        // A failed subscription is returned as a failed task instead of being thrown at the
        // caller.
        return platform::task::Task<>::FromException(std::current_exception());
    }
    return platform::task::Task<>::FromResult();
}

void MigrateRareItems::Migrate(const userdata::BalanceVersioningDataBase::BalanceVersionChangedEvent& data) {
    // An empty previous version means there is no earlier numbering to convert from.
    if (data.PreviousVersion().empty() || data.NewVersion().empty() ||
        data.PreviousVersion() == data.NewVersion() || data.NewVersion() != RenumberedVersion) {
        return;
    }
    for (auto& [type, item] : globalUserData_.GlobalResources().ReadWrite().RareItems.Items()) {
        static_cast<void>(type);
        const std::int32_t level = item.Level;
        if (item.State() != userdata::LockingState::Found || level <= 0) {
            continue;
        }
        if (const std::int32_t added = LevelsToAdd(level); added > 0) {
            item.Level = level + added;
        }
    }
    globalUserData_.RequestSave();
}

}  // namespace tobrins::startup
