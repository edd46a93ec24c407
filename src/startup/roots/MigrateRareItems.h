#pragma once

#include <memory>
#include <string_view>

#include "common/IAsyncInitializable.h"
#include "common/InitialArguments.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"
#include "platform/task/Task.h"
#include "userdata/BalanceVersioningDataBase.h"

namespace tobrins::state {
class GlobalUserDataContainer;
}

namespace tobrins::startup {

// The balance of version 2.11.0 renumbered the rare items' levels from 4 on. When the main game's
// balance moves up to that version, the levels a player had found are lifted to the new numbering.
class MigrateRareItems final : public common::IAsyncInitializable<common::InitialArguments>,
                               public platform::reactive::IDisposable {
public:
    static constexpr std::string_view RenumberedVersion = "2.11.0";

    explicit MigrateRareItems(state::GlobalUserDataContainer& globalUserData);
    ~MigrateRareItems() override = default;
    MigrateRareItems(const MigrateRareItems&) = delete;
    MigrateRareItems& operator=(const MigrateRareItems&) = delete;

    // Listens to the main game's balance-version upgrades for the rest of the run. Completes at once.
    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments> arguments) override;

    // Acts only on a real upgrade (both versions known and different) to exactly 2.11.0: a found
    // item of level 4, 5, 6 or 9 goes up by one, of level 7 or 8 by two; then the records are saved.
    void Migrate(const userdata::BalanceVersioningDataBase::BalanceVersionChangedEvent& data);

    void Dispose() override { disposable_.Dispose(); }

private:
    state::GlobalUserDataContainer& globalUserData_;
    platform::reactive::CompositeDisposable disposable_;
};

}  // namespace tobrins::startup
