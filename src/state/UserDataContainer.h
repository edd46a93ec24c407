#pragma once

#include "common/IReloadable.h"
#include "field/LevelData.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/Task.h"
#include "promotions/ChainPromotionData.h"
#include "promotions/DelayedRewardsPromotionData.h"
#include "promotions/MultiContentPromotionData.h"
#include "promotions/PromotionSegmentationData.h"
#include "promotions/PromotionsData.h"
#include "promotions/RubyPromotionData.h"
#include "tutorial/TutorialData.h"
#include "userdata/ChestHistoryData.h"
#include "userdata/ConeResource.h"
#include "userdata/ConesUserData.h"
#include "userdata/FirstEnterData.h"
#include "userdata/GenericHistoryData.h"
#include "userdata/GiftUserData.h"
#include "userdata/ICardsResourceProvider.h"
#include "userdata/IConeResourceProvider.h"
#include "userdata/IElixirResourceProvider.h"
#include "userdata/IJettonsResourceProvider.h"
#include "userdata/ISoftResourceProvider.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/JettonResource.h"
#include "userdata/MiniGameData.h"
#include "userdata/MysteryBarrelData.h"
#include "userdata/PersistentData.h"
#include "userdata/ResourceData.h"
#include "userdata/ShopData.h"
#include "userdata/UserDataContainerBase.h"
#include "userdata/WheelData.h"

namespace tobrins::state {

struct GlobalConfigContainer;
class GlobalUserDataContainer;
class SpecificConfigContainer;

// The records of one game mode, the main game or one live event, in the mode's directory (named
// after the current event id). A change of mode reloads them from the new mode's directory.
class UserDataContainer final : public userdata::UserDataContainerBase,
                                public common::IReloadable,
                                public userdata::ISoftResourceProvider,
                                public userdata::IElixirResourceProvider,
                                public userdata::ICardsResourceProvider,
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

    userdata::IUserDataProxy<userdata::PersistentData>& Persistent() { return persistent_; }
    userdata::IUserDataProxy<tutorial::TutorialData>& TutorialData() { return tutorial_; }
    userdata::IUserDataProxy<userdata::ResourceData>& Resource() { return resource_; }
    userdata::IUserDataProxy<promotions::ChainPromotionData>& ChainPromotionData() { return chainPromotion_; }
    userdata::IUserDataProxy<promotions::DelayedRewardsPromotionData>& DelayedRewardsPromotionData() {
        return delayedRewardsPromotion_;
    }
    userdata::IUserDataProxy<promotions::MultiContentPromotionData>& MultiContentPromotionData() {
        return multiContentPromotion_;
    }
    userdata::IUserDataProxy<userdata::ShopData>& Shop() { return shop_; }
    userdata::IUserDataProxy<userdata::WheelData>& Wheel() { return wheel_; }
    userdata::IUserDataProxy<userdata::MiniGameData>& MiniGame() { return miniGame_; }
    userdata::IUserDataProxy<promotions::PromotionsData>& PromotionsData() { return promotions_; }
    userdata::IUserDataProxy<userdata::MysteryBarrelData>& MysteryBarrelData() { return mysteryBarrel_; }
    userdata::IUserDataProxy<userdata::ChestHistoryData>& ChestHistory() { return chestHistory_; }
    userdata::IUserDataProxy<field::LevelData>& Level() { return level_; }
    userdata::IUserDataProxy<userdata::FirstEnterData>& FirstEnter() { return firstEnter_; }
    userdata::IUserDataProxy<promotions::PromotionSegmentationData>& PromotionSegmentationData() {
        return promotionSegmentation_;
    }
    userdata::IUserDataProxy<userdata::GenericHistoryData>& GenericHistoryData() { return genericHistory_; }
    userdata::IUserDataProxy<userdata::ConeResource>& ConeResource() override { return cones_; }
    userdata::IUserDataProxy<userdata::ConesUserData>& ConesData() { return conesData_; }
    userdata::IUserDataProxy<userdata::GiftUserData>& GiftData() { return gifts_; }
    userdata::IUserDataProxy<promotions::RubyPromotionData>& RubyPromotionData() { return rubyPromotion_; }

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
    void RepairTutorial();
    void RepairDoubledIncome();
    void RepairConesLine();
    void ApplyFirstStart();
    void CheckCardsIntegrity();
    void FollowMainModeJettons();
    void MirrorMainModeJettons();

    const state::SpecificConfigContainer& configs_;
    GlobalUserDataContainer& globalUserData_;
    const state::GlobalConfigContainer& globalConfigs_;

    // In load order.
    userdata::UserDataProxy<userdata::PersistentData>& persistent_;
    userdata::UserDataProxy<tutorial::TutorialData>& tutorial_;
    userdata::UserDataProxy<userdata::ResourceData>& resource_;
    userdata::UserDataProxy<promotions::ChainPromotionData>& chainPromotion_;
    userdata::UserDataProxy<promotions::DelayedRewardsPromotionData>& delayedRewardsPromotion_;
    userdata::UserDataProxy<promotions::MultiContentPromotionData>& multiContentPromotion_;
    userdata::UserDataProxy<userdata::ShopData>& shop_;
    userdata::UserDataProxy<userdata::WheelData>& wheel_;
    userdata::UserDataProxy<userdata::MiniGameData>& miniGame_;
    userdata::UserDataProxy<promotions::PromotionsData>& promotions_;
    userdata::UserDataProxy<userdata::MysteryBarrelData>& mysteryBarrel_;
    userdata::UserDataProxy<userdata::ChestHistoryData>& chestHistory_;
    userdata::UserDataProxy<field::LevelData>& level_;
    userdata::UserDataProxy<userdata::FirstEnterData>& firstEnter_;
    userdata::UserDataProxy<promotions::PromotionSegmentationData>& promotionSegmentation_;
    userdata::UserDataProxy<userdata::GenericHistoryData>& genericHistory_;
    userdata::UserDataProxy<userdata::ConeResource>& cones_;
    userdata::UserDataProxy<userdata::ConesUserData>& conesData_;
    userdata::UserDataProxy<userdata::GiftUserData>& gifts_;
    userdata::UserDataProxy<promotions::RubyPromotionData>& rubyPromotion_;

    // The main game's jettons, kept while a live event runs; the profile upload sends them.
    userdata::JettonResource jettonsCountOfMainMode_;
    platform::reactive::Disposable jettonsSubscription_;
};

}  // namespace tobrins::state
