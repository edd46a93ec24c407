#pragma once

#include <memory>
#include <string_view>

#include "common/IAsyncInitializable.h"
#include "common/InitialArguments.h"
#include "common/Version.h"

namespace tobrins::state {
class GlobalConfigContainer;
class GlobalUserDataContainer;
}  // namespace tobrins::state

namespace tobrins::startup {

// What the migration of the hidden magic points reads and changes.
class MagicPointsMigrationInitialArguments final : public common::InitialArguments {
public:
    MagicPointsMigrationInitialArguments(const state::GlobalConfigContainer& configContainer,
                                         state::GlobalUserDataContainer& globalUserData)
        : configContainer_(&configContainer), globalUserData_(&globalUserData) {}

    const state::GlobalConfigContainer& ConfigContainer() const { return *configContainer_; }
    state::GlobalUserDataContainer& GlobalUserData() const { return *globalUserData_; }

    std::unique_ptr<common::InitialArguments> Clone() const override {
        return std::make_unique<MagicPointsMigrationInitialArguments>(*this);
    }

protected:
    std::string_view RecordName() const override { return "MagicPointsMigrationInitialArguments"; }
    bool MembersEqual(const common::InitialArguments& other) const override {
        const auto& arguments = static_cast<const MagicPointsMigrationInitialArguments&>(other);
        return configContainer_ == arguments.configContainer_ && globalUserData_ == arguments.globalUserData_;
    }
    void HashMembers(std::size_t& seed) const override {
        CombineHash(seed, std::hash<const void*>{}(configContainer_));
        CombineHash(seed, std::hash<const void*>{}(globalUserData_));
    }
    bool PrintMembers(std::string& text) const override {
        text += "ConfigContainer = GlobalConfigContainer, GlobalUserData = GlobalUserDataContainer";
        return true;
    }

private:
    const state::GlobalConfigContainer* configContainer_;
    state::GlobalUserDataContainer* globalUserData_;
};

// Players who installed before the hidden magic points existed own items from before them: their
// points are rebuilt once from the levels of the rare and legendary items they own. Nothing marks
// the migration as done; points that are not zero keep it from running again.
class HiddenMagicPointsMigrationService final : public common::IAsyncInitializable<common::InitialArguments> {
public:
    // The first version whose installs earn the points as they go.
    static constexpr common::Version MigrationVersion{2, 32, 0, -1};

    HiddenMagicPointsMigrationService() = default;

    // Completes at once; without MagicPointsMigrationInitialArguments nothing happens.
    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments> arguments) override;

    static void CalculatePointsForRareItems(const state::GlobalConfigContainer& configContainer,
                                            state::GlobalUserDataContainer& globalUserData);
    static void CalculatePointsForLegendaryItems(const state::GlobalConfigContainer& configContainer,
                                                 state::GlobalUserDataContainer& globalUserData);
};

}  // namespace tobrins::startup
