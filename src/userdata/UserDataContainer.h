/*
 * Gathers the records of the current game mode and hands them out in two ways: as proxies to whole
 * records, and as direct references to single resources inside the resource record. The provider
 * interfaces let a feature depend on one resource without knowing the container. Loading and
 * saving the set is the work of the base class; this class adds the change of mode, the repairs
 * and the first start. Beside the records it keeps its own copy of the main game's jettons, so
 * that their count can still be read while another mode is loaded.
 */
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

namespace tobrins::config {
// This header uses the config types by reference alone, so forward declarations are enough and
// files that include it do not pull in the config headers.
struct GlobalConfigContainer;
class SpecificConfigContainer;
}  // namespace tobrins::config

namespace tobrins::userdata {

// Declared ahead for the same reason; a source file that calls into the global container has to
// include its header itself.
class GlobalUserDataContainer;

// The records of one game mode, the main game or one live event, in the mode's directory (named
// after the current event id). A change of mode reloads them from the new mode's directory.
class UserDataContainer final : public UserDataContainerBase,
                                public common::IReloadable,
                                public ISoftResourceProvider,
                                public IElixirResourceProvider,
                                public ICardsResourceProvider,
                                public IJettonsResourceProvider,
                                public IConeResourceProvider {
public:
    // The configs, the global records and the global configs are kept as references, so all three
    // must outlive this container.
    UserDataContainer(const config::SpecificConfigContainer& configs, UserDataSaver& saver,
                      GlobalUserDataContainer& globalUserData,
                      const config::GlobalConfigContainer& globalConfigs);
    ~UserDataContainer() override;

    // The start-up load of the current mode, after the mode's configs.
    platform::task::Task<> Initialize();
    // Loads the records of the now current mode, repairs what older versions left wrong, saves,
    // and on the mode's first start gives its starting amounts.
    platform::task::Task<> Reload() override;

    // The accessors return the proxy interface although the members are concrete proxies, so
    // callers depend on the interface and not on how a proxy is built.
    IUserDataProxy<userdata::PersistentData>& Persistent() { return persistent_; }
    // The namespace in these return types is required: inside the class a name such as
    // TutorialData or ShopData may also be a method, and an unqualified use would then find the
    // method instead of the type.
    IUserDataProxy<tutorial::TutorialData>& TutorialData() { return tutorial_; }
    IUserDataProxy<userdata::ResourceData>& Resource() { return resource_; }
    IUserDataProxy<promotions::ChainPromotionData>& ChainPromotionData() { return chainPromotion_; }
    IUserDataProxy<promotions::DelayedRewardsPromotionData>& DelayedRewardsPromotionData() {
        return delayedRewardsPromotion_;
    }
    IUserDataProxy<promotions::MultiContentPromotionData>& MultiContentPromotionData() {
        return multiContentPromotion_;
    }
    IUserDataProxy<userdata::ShopData>& Shop() { return shop_; }
    IUserDataProxy<userdata::WheelData>& Wheel() { return wheel_; }
    IUserDataProxy<userdata::MiniGameData>& MiniGame() { return miniGame_; }
    IUserDataProxy<promotions::PromotionsData>& PromotionsData() { return promotions_; }
    IUserDataProxy<userdata::MysteryBarrelData>& MysteryBarrelData() { return mysteryBarrel_; }
    IUserDataProxy<userdata::ChestHistoryData>& ChestHistory() { return chestHistory_; }
    IUserDataProxy<field::LevelData>& Level() { return level_; }
    IUserDataProxy<userdata::FirstEnterData>& FirstEnter() { return firstEnter_; }
    IUserDataProxy<promotions::PromotionSegmentationData>& PromotionSegmentationData() {
        return promotionSegmentation_;
    }
    IUserDataProxy<userdata::GenericHistoryData>& GenericHistoryData() { return genericHistory_; }
    // Unlike the other resource providers, this one gives the whole proxy, because cones are a
    // record of their own and not a part of the resource record.
    IUserDataProxy<userdata::ConeResource>& ConeResource() override { return cones_; }
    IUserDataProxy<userdata::ConesUserData>& ConesData() { return conesData_; }
    IUserDataProxy<userdata::GiftUserData>& GiftData() { return gifts_; }
    IUserDataProxy<promotions::RubyPromotionData>& RubyPromotionData() { return rubyPromotion_; }

    // The reference points into the record loaded at the moment. A load makes a new record, so
    // fetch the resource again after Reload() instead of keeping the reference across it.
    userdata::SoftResource& SoftResource() override { return resource_.ReadWrite().Soft; }
    // resource_ is a reference, so the const of this method does not extend to the proxy; it is
    // the choice of ReadOnly() that keeps the access to reading. Code that just looks at an amount
    // should take this form and stay off the ReadWrite() path.
    const userdata::SoftResource& SoftReadOnly() const override { return resource_.ReadOnly().Soft; }
    userdata::ElixirResource& ElixirResource() override { return resource_.ReadWrite().Elixirs; }
    const userdata::ElixirResource& ElixirReadOnly() const override { return resource_.ReadOnly().Elixirs; }
    // The cumulative elixirs sit in the same record as the current ones but have no read-only twin
    // here, so even a reader that comes this way goes through ReadWrite().
    userdata::ElixirResourceCummulative& ElixirResourceCummulative() {
        return resource_.ReadWrite().ElixirsCummulative;
    }
    userdata::CardContainer& CardContainer() override { return resource_.ReadWrite().Cards; }
    const userdata::CardContainer& CardReadOnly() const override { return resource_.ReadOnly().Cards; }
    userdata::JettonResource& JettonResource() override { return resource_.ReadWrite().Jettons; }
    // This is the count of the mode now loaded, which during a live event is the event's own;
    // JettonsCountOfMainMode() gives the main game's.
    const userdata::JettonResource& JettonReadOnly() const override { return resource_.ReadOnly().Jettons; }
    // Reads the container's own copy instead of the resource record, so the answer does not depend
    // on which mode's records are loaded. The copy is handed out as const because changes to it
    // would not reach a saved record.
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

    // Reference members have to be bound in the constructor and can't be rebound later, so a
    // change of mode has to show through the same config object.
    const config::SpecificConfigContainer& configs_;
    GlobalUserDataContainer& globalUserData_;
    const config::GlobalConfigContainer& globalConfigs_;

    // In load order.
    UserDataProxy<userdata::PersistentData>& persistent_;
    // Members are initialised in the order of declaration, whatever order the constructor writes
    // them in. Moving a line here therefore also moves any work done while its reference is bound.
    // The class does not own the proxies through these references.
    UserDataProxy<tutorial::TutorialData>& tutorial_;
    UserDataProxy<userdata::ResourceData>& resource_;
    UserDataProxy<promotions::ChainPromotionData>& chainPromotion_;
    UserDataProxy<promotions::DelayedRewardsPromotionData>& delayedRewardsPromotion_;
    UserDataProxy<promotions::MultiContentPromotionData>& multiContentPromotion_;
    UserDataProxy<userdata::ShopData>& shop_;
    UserDataProxy<userdata::WheelData>& wheel_;
    UserDataProxy<userdata::MiniGameData>& miniGame_;
    UserDataProxy<promotions::PromotionsData>& promotions_;
    UserDataProxy<userdata::MysteryBarrelData>& mysteryBarrel_;
    UserDataProxy<userdata::ChestHistoryData>& chestHistory_;
    UserDataProxy<field::LevelData>& level_;
    UserDataProxy<userdata::FirstEnterData>& firstEnter_;
    UserDataProxy<promotions::PromotionSegmentationData>& promotionSegmentation_;
    UserDataProxy<userdata::GenericHistoryData>& genericHistory_;
    UserDataProxy<userdata::ConeResource>& cones_;
    UserDataProxy<userdata::ConesUserData>& conesData_;
    UserDataProxy<userdata::GiftUserData>& gifts_;
    UserDataProxy<promotions::RubyPromotionData>& rubyPromotion_;

    // The main game's jettons, kept while a live event runs; the profile upload sends them.
    userdata::JettonResource jettonsCountOfMainMode_;
    // Declared last and so destroyed first, while the jettons copy and the base class with its
    // registered proxies still exist. A member that the subscription's callback needs belongs
    // above this line.
    platform::reactive::Disposable jettonsSubscription_;
};

}  // namespace tobrins::userdata
