#pragma once

#include <string>

#include "adventure/AdventureProgressData.h"
#include "adventure/IAdventureProgressProvider.h"
#include "common/IReloadable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "promotions/GlobalShopData.h"
#include "userdata/AbTestData.h"
#include "userdata/AppleSingInData.h"
#include "userdata/ApproveServiceData.h"
#include "userdata/AudioVibroData.h"
#include "userdata/AuthorizationData.h"
#include "userdata/BalanceVersionData.h"
#include "userdata/CheatsData.h"
#include "userdata/CompassResource.h"
#include "userdata/CoolnessData.h"
#include "userdata/CrownResource.h"
#include "userdata/CurrentDayData.h"
#include "userdata/DailyRewardsData.h"
#include "userdata/DailyTasksData.h"
#include "userdata/FirstEnterData.h"
#include "userdata/GdprData.h"
#include "userdata/GlobalResourcesData.h"
#include "userdata/HammerResource.h"
#include "userdata/HardResource.h"
#include "userdata/IAPData.h"
#include "userdata/IAbTestsDataProvider.h"
#include "userdata/IAppleSingInDataProvider.h"
#include "userdata/IAudioSettings.h"
#include "userdata/ICompassResourceProvider.h"
#include "userdata/ICoolnessDataProvider.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/ICurrentDayDataProvider.h"
#include "userdata/IGdprDataProvider.h"
#include "userdata/IHammerResourceProvider.h"
#include "userdata/IHardResourceProvider.h"
#include "userdata/IHiddenMagicPointsResourceProvider.h"
#include "userdata/IIAPDataProvider.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/ILegendaryItemsResourceProvider.h"
#include "userdata/IMagicLevelResourceProvider.h"
#include "userdata/IMechanicsDataProvider.h"
#include "userdata/IMiscDataProvider.h"
#include "userdata/IMysteryPageResourceProvider.h"
#include "userdata/INoAdsDataProvider.h"
#include "userdata/IRareItemsResourceProvider.h"
#include "userdata/IRotationDataProvider.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/KeyResource.h"
#include "userdata/LettersData.h"
#include "userdata/MechanicsData.h"
#include "userdata/MiscData.h"
#include "userdata/NoAdsData.h"
#include "userdata/NotificationsData.h"
#include "userdata/PiggyBankData.h"
#include "userdata/ProgressHistoryData.h"
#include "userdata/RemoteActionsControlData.h"
#include "userdata/RotationData.h"
#include "userdata/StatisticsData.h"
#include "userdata/UserDataContainerBase.h"
#include "userdata/VIPSubscriptionData.h"

namespace tobrins::state {

// The records that belong to the player as a whole, across every mode, in the global directory.
class GlobalUserDataContainer final : public userdata::UserDataContainerBase,
                                      public common::IReloadable,
                                      public userdata::IHardResourceProvider,
                                      public userdata::IKeyResourceProvider,
                                      public userdata::ICrownResourceProvider,
                                      public userdata::ICompassResourceProvider,
                                      public userdata::IHammerResourceProvider,
                                      public userdata::INoAdsDataProvider,
                                      public userdata::IAbTestsDataProvider,
                                      public userdata::ICurrentDayDataProvider,
                                      public userdata::IStatisticsDataProvider,
                                      public userdata::IMechanicsDataProvider,
                                      public userdata::IGdprDataProvider,
                                      public userdata::IIAPDataProvider,
                                      public userdata::IRotationDataProvider,
                                      public userdata::ICoolnessDataProvider,
                                      public userdata::IAppleSingInDataProvider,
                                      public userdata::IMiscDataProvider,
                                      public adventure::IAdventureProgressProvider,
                                      public userdata::ICrystalResourceProvider,
                                      public userdata::IMysteryPageResourceProvider,
                                      public userdata::IMagicLevelResourceProvider,
                                      public userdata::IRareItemsResourceProvider,
                                      public userdata::ILegendaryItemsResourceProvider,
                                      public userdata::IHiddenMagicPointsResourceProvider,
                                      public userdata::IAudioSettings {
public:
    // The application version is noted as the install version on the first start and in the
    // statistics' version history.
    GlobalUserDataContainer(userdata::UserDataSaver& saver, std::string applicationVersion);

    // The start-up load of the global records, after a progress restore and before the balance
    // versions and global configs are read.
    platform::task::Task<> Initialize();
    // After a sign-in or a choice of another progress: the records are read anew, and nothing of
    // the start-up bookkeeping is repeated.
    platform::task::Task<> Reload() override;

    // Fires once the start-up load has finished.
    platform::reactive::Observable<platform::reactive::Unit> Initialized() const {
        return initialized_.AsObservable();
    }
    // Whether the mystery pages' lifetime count matched the statistics at the start-up load; the
    // mystery-page milestones are reported only then.
    bool IsValidMysteryPagesCount() const { return isValidMysteryPagesCount_; }

    userdata::IUserDataProxy<userdata::HardResource>& HardResource() override { return hard_; }
    userdata::IUserDataProxy<userdata::KeyResource>& KeyResource() override { return keys_; }
    userdata::IUserDataProxy<userdata::CrownResource>& CrownResource() override { return crowns_; }
    userdata::IUserDataProxy<userdata::NoAdsData>& NoAdsData() override { return noAds_; }
    userdata::IUserDataProxy<userdata::CurrentDayData>& CurrentDay() override { return currentDay_; }
    userdata::IUserDataProxy<userdata::StatisticsData>& Statistics() override { return statistics_; }
    userdata::IUserDataProxy<userdata::MechanicsData>& MechanicsData() override { return mechanics_; }
    userdata::IUserDataProxy<userdata::GdprData>& GdprData() override { return gdpr_; }
    userdata::IUserDataProxy<userdata::FirstEnterData>& FirstEnterData() { return firstEnter_; }
    userdata::IUserDataProxy<userdata::IAPData>& IAPData() override { return iap_; }
    userdata::IUserDataProxy<userdata::VIPSubscriptionData>& VIPSubscribtionData() {
        return vipSubscription_;
    }
    userdata::IUserDataProxy<userdata::DailyRewardsData>& DailyRewardsData() { return dailyRewards_; }
    userdata::IUserDataProxy<userdata::AbTestData>& AbTestData() override { return abTests_; }
    userdata::IUserDataProxy<userdata::AudioVibroData>& AudioVibroData() { return audioVibro_; }
    userdata::IUserDataProxy<userdata::GlobalResourcesData>& GlobalResources() { return globalResources_; }
    userdata::IUserDataProxy<userdata::LettersData>& LettersData() { return letters_; }
    userdata::IUserDataProxy<userdata::RotationData>& RotationData() override { return rotation_; }
    userdata::IUserDataProxy<userdata::ApproveServiceData>& PlayerCommonData() { return approveService_; }
    userdata::IUserDataProxy<userdata::NotificationsData>& NotificationsData() { return notifications_; }
    userdata::IUserDataProxy<userdata::BalanceVersionData>& BalanceVersionData() { return balanceVersion_; }
    userdata::IUserDataProxy<userdata::CoolnessData>& CoolnessData() override { return coolness_; }
    userdata::IUserDataProxy<promotions::GlobalShopData>& ShopData() { return shop_; }
    userdata::IUserDataProxy<userdata::CheatsData>& CheatsData() { return cheats_; }
    userdata::IUserDataProxy<userdata::AppleSingInData>& AppleSingInData() override { return appleSignIn_; }
    userdata::IUserDataProxy<userdata::AuthorizationData>& AuthorizationData() { return authorization_; }
    userdata::IUserDataProxy<userdata::ProgressHistoryData>& ProgressHistory() { return progressHistory_; }
    userdata::IUserDataProxy<userdata::PiggyBankData>& PiggybankData() { return piggyBank_; }
    userdata::IUserDataProxy<userdata::MiscData>& MiscData() override { return misc_; }
    userdata::IUserDataProxy<userdata::RemoteActionsControlData>& RemoteActionsControlData() {
        return remoteActions_;
    }
    userdata::IUserDataProxy<userdata::CompassResource>& CompassResource() override { return compass_; }
    userdata::IUserDataProxy<adventure::AdventureProgressData>& AdventureProgress() override {
        return adventure_;
    }
    userdata::IUserDataProxy<userdata::HammerResource>& HammerResource() override { return hammers_; }
    userdata::IUserDataProxy<userdata::DailyTasksData>& DailyTasksData() { return dailyTasks_; }

    userdata::CrystalResource& CrystalResource() override { return globalResources_.ReadWrite().Crystals; }
    const userdata::CrystalResource& CrystalReadOnly() const override {
        return globalResources_.ReadOnly().Crystals;
    }
    userdata::MysteryPageResource& MysteryPageResource() override {
        return globalResources_.ReadWrite().MysteryPages;
    }
    const userdata::MysteryPageResource& MysteryPageReadOnly() const override {
        return globalResources_.ReadOnly().MysteryPages;
    }
    userdata::MagicLevelResource& MagicLevelResource() override {
        return globalResources_.ReadWrite().MagicLevel;
    }
    const userdata::MagicLevelResource& MagicLevelReadOnly() const override {
        return globalResources_.ReadOnly().MagicLevel;
    }
    userdata::RareItemsContainer& RareItemsContainer() override {
        return globalResources_.ReadWrite().RareItems;
    }
    userdata::LegendaryItemsContainer& LegendaryItemsContainer() override {
        return globalResources_.ReadWrite().LegendaryItems;
    }
    userdata::HiddenMagicPointsResource& HiddenMagicPointsResource() override {
        return globalResources_.ReadWrite().HiddenMagicPoints;
    }

    bool IsMusicEnabled() const override { return audioVibro_.ReadOnly().IsMusicEnabled; }
    void SetIsMusicEnabled(bool value) override;
    bool IsSoundEnabled() const override { return audioVibro_.ReadOnly().IsSoundEnabled; }
    void SetIsSoundEnabled(bool value) override;
    bool IsVibrationEnabled() const { return audioVibro_.ReadOnly().IsVibrationEnabled; }
    void SetIsVibrationEnabled(bool value);

    // The balance versions the main game and the live events load.
    const std::string& GetCurrentCoreBalanceVersion() const {
        return balanceVersion_.ReadOnly().CurrentMainBalanceVersion.CurrentVersion;
    }
    const std::string& GetCurrentEventBalanceVersion() const {
        return balanceVersion_.ReadOnly().CurrentEventBalanceVersion.CurrentVersion;
    }

private:
    void NoteFirstStartOrMigrate();
    void NormaliseNoAds();
    void CheckMysteryPagesCount();

    std::string applicationVersion_;

    // In load order.
    userdata::UserDataProxy<userdata::HardResource>& hard_;
    userdata::UserDataProxy<userdata::KeyResource>& keys_;
    userdata::UserDataProxy<userdata::CrownResource>& crowns_;
    userdata::UserDataProxy<userdata::NoAdsData>& noAds_;
    userdata::UserDataProxy<userdata::CurrentDayData>& currentDay_;
    userdata::UserDataProxy<userdata::StatisticsData>& statistics_;
    userdata::UserDataProxy<userdata::MechanicsData>& mechanics_;
    userdata::UserDataProxy<userdata::GdprData>& gdpr_;
    userdata::UserDataProxy<userdata::FirstEnterData>& firstEnter_;
    userdata::UserDataProxy<userdata::IAPData>& iap_;
    userdata::UserDataProxy<userdata::VIPSubscriptionData>& vipSubscription_;
    userdata::UserDataProxy<userdata::DailyRewardsData>& dailyRewards_;
    userdata::UserDataProxy<userdata::AbTestData>& abTests_;
    userdata::UserDataProxy<userdata::AudioVibroData>& audioVibro_;
    userdata::UserDataProxy<userdata::GlobalResourcesData>& globalResources_;
    userdata::UserDataProxy<userdata::LettersData>& letters_;
    userdata::UserDataProxy<userdata::RotationData>& rotation_;
    userdata::UserDataProxy<userdata::ApproveServiceData>& approveService_;
    userdata::UserDataProxy<userdata::NotificationsData>& notifications_;
    userdata::UserDataProxy<userdata::BalanceVersionData>& balanceVersion_;
    userdata::UserDataProxy<userdata::CoolnessData>& coolness_;
    userdata::UserDataProxy<promotions::GlobalShopData>& shop_;
    userdata::UserDataProxy<userdata::CheatsData>& cheats_;
    userdata::UserDataProxy<userdata::AppleSingInData>& appleSignIn_;
    userdata::UserDataProxy<userdata::AuthorizationData>& authorization_;
    userdata::UserDataProxy<userdata::ProgressHistoryData>& progressHistory_;
    userdata::UserDataProxy<userdata::PiggyBankData>& piggyBank_;
    userdata::UserDataProxy<userdata::MiscData>& misc_;
    userdata::UserDataProxy<userdata::RemoteActionsControlData>& remoteActions_;
    userdata::UserDataProxy<userdata::CompassResource>& compass_;
    userdata::UserDataProxy<adventure::AdventureProgressData>& adventure_;
    userdata::UserDataProxy<userdata::HammerResource>& hammers_;
    userdata::UserDataProxy<userdata::DailyTasksData>& dailyTasks_;

    platform::reactive::Subject<platform::reactive::Unit> initialized_;
    bool isValidMysteryPagesCount_ = false;
};

}  // namespace tobrins::state
