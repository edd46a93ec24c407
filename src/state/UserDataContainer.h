#pragma once

#include "balance/BalanceRecords.h"
#include "common/IReloadable.h"
#include "field/FieldRecords.h"
#include "field/ICardsResourceProvider.h"
#include "field/IElixirResourceProvider.h"
#include "field/ISoftResourceProvider.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/Task.h"
#include "promotions/PromotionRecords.h"
#include "tutorial/TutorialRecords.h"
#include "userdata/IConeResourceProvider.h"
#include "userdata/IJettonsResourceProvider.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/JettonResource.h"
#include "userdata/ModeRecords.h"
#include "userdata/UserDataContainerBase.h"

namespace tobrins::state {

class GlobalConfigContainer;
class GlobalUserDataContainer;
class SpecificConfigContainer;

// The records of one game mode, the main game or one live event, in the mode's directory (named
// after the current event id). A change of mode reloads them from the new mode's directory.
//
// The records are held by one part per feature and loaded together, in the order the container
// sets. The container does what spans the parts: the repairs that read several of them, the save
// after the load and the first start of a mode.
class UserDataContainer final : public userdata::UserDataContainerBase,
                                public userdata::ModeRecords,
                                public tutorial::TutorialRecords,
                                public promotions::PromotionRecords,
                                public balance::BalanceRecords,
                                public field::FieldRecords,
                                public common::IReloadable,
                                public field::ISoftResourceProvider,
                                public field::IElixirResourceProvider,
                                public field::ICardsResourceProvider,
                                public userdata::IJettonsResourceProvider,
                                public userdata::IConeResourceProvider {
public:
    UserDataContainer(const state::SpecificConfigContainer& configs, userdata::UserDataSaver& saver,
                      GlobalUserDataContainer& globalUserData,
                      const state::GlobalConfigContainer& globalConfigs);
    ~UserDataContainer() override;

    // The start-up load of the current mode, after the mode's configs.
    platform::task::Task<> Initialize();
    // Loads the records of the now current mode, repairs what older versions left wrong, saves,
    // and on the mode's first start gives its starting amounts.
    platform::task::Task<> Reload() override;

    userdata::IUserDataProxy<userdata::ConeResource>& ConeResource() override { return cones_; }

    userdata::SoftResource& SoftResource() override { return resource_.ReadWrite().Soft; }
    const userdata::SoftResource& SoftReadOnly() const override { return resource_.ReadOnly().Soft; }
    userdata::ElixirResource& ElixirResource() override { return resource_.ReadWrite().Elixirs; }
    const userdata::ElixirResource& ElixirReadOnly() const override { return resource_.ReadOnly().Elixirs; }
    userdata::ElixirResourceCummulative& ElixirResourceCummulative() {
        return resource_.ReadWrite().ElixirsCummulative;
    }
    userdata::CardContainer& CardContainer() override { return resource_.ReadWrite().Cards; }
    const userdata::CardContainer& CardReadOnly() const override { return resource_.ReadOnly().Cards; }
    userdata::JettonResource& JettonResource() override { return resource_.ReadWrite().Jettons; }
    const userdata::JettonResource& JettonReadOnly() const override { return resource_.ReadOnly().Jettons; }
    const userdata::JettonResource& JettonsCountOfMainMode() const override {
        return jettonsCountOfMainMode_;
    }

private:
    void RepairDoubledIncome();
    void RepairConesLine();
    void ApplyFirstStart();
    void CheckCardsIntegrity();
    void FollowMainModeJettons();
    void MirrorMainModeJettons();

    const state::SpecificConfigContainer& configs_;
    GlobalUserDataContainer& globalUserData_;
    const state::GlobalConfigContainer& globalConfigs_;

    // The main game's jettons, kept while a live event runs; the profile upload sends them.
    userdata::JettonResource jettonsCountOfMainMode_;
    platform::reactive::Disposable jettonsSubscription_;
};

}  // namespace tobrins::state
