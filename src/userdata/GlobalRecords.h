/*
 * Gathers the proxies of the player-wide records in one part and hands them out through narrow
 * provider interfaces, so a feature can depend on just the record it needs. The constructor
 * registers the records and keeps a reference to each proxy, and the accessors return those
 * references, so callers of one accessor share one proxy. Crystals, mystery pages, magic level,
 * rare and legendary items and hidden magic points have no proxy of their own here: their
 * accessors reach into the single GlobalResourcesData record. The balance version getters likewise
 * read fields of the BalanceVersionData record.
 */
#pragma once

#include <string>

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
#include "userdata/RecordPart.h"
#include "userdata/RemoteActionsControlData.h"
#include "userdata/RotationData.h"
#include "userdata/StatisticsData.h"
#include "userdata/VIPSubscriptionData.h"

namespace tobrins::userdata {

// The records of the player as a whole that several features read, in the global directory: the
// resources kept across modes, the purchases and subscriptions, the settings, the statistics, the
// AB tests and rotations, the accounts and the balance versions.
class GlobalRecords : public RecordPart,
                      public IHardResourceProvider,
                      public IKeyResourceProvider,
                      public ICrownResourceProvider,
                      public ICompassResourceProvider,
                      public IHammerResourceProvider,
                      public INoAdsDataProvider,
                      public IAbTestsDataProvider,
                      public ICurrentDayDataProvider,
                      public IStatisticsDataProvider,
                      public IMechanicsDataProvider,
                      public IGdprDataProvider,
                      public IIAPDataProvider,
                      public IRotationDataProvider,
                      public ICoolnessDataProvider,
                      public IAppleSingInDataProvider,
                      public IMiscDataProvider,
                      public ICrystalResourceProvider,
                      public IMysteryPageResourceProvider,
                      public IMagicLevelResourceProvider,
                      public IRareItemsResourceProvider,
                      public ILegendaryItemsResourceProvider,
                      public IHiddenMagicPointsResourceProvider {
public:
    // The container goes to RecordPart, through which the records are registered. Every reference
    // field has to be bound in this constructor; a field added without an initializer does not
    // compile.
    explicit GlobalRecords(UserDataContainerBase& container);

    // Inside this class the plain name HardResource means this method, which hides the record type
    // of the same name. The type therefore has to be written userdata::HardResource, and the same
    // holds for the other accessors named after their type. The field is a concrete UserDataProxy,
    // but callers get it as the IUserDataProxy interface.
    IUserDataProxy<userdata::HardResource>& HardResource() override { return hard_; }
    IUserDataProxy<userdata::KeyResource>& KeyResource() override { return keys_; }
    IUserDataProxy<userdata::CrownResource>& CrownResource() override { return crowns_; }
    IUserDataProxy<userdata::NoAdsData>& NoAdsData() override { return noAds_; }
    IUserDataProxy<userdata::CurrentDayData>& CurrentDay() override { return currentDay_; }
    IUserDataProxy<userdata::StatisticsData>& Statistics() override { return statistics_; }
    IUserDataProxy<userdata::MechanicsData>& MechanicsData() override { return mechanics_; }
    IUserDataProxy<userdata::GdprData>& GdprData() override { return gdpr_; }
    // Accessors without override belong to no provider interface of this class, so their callers
    // need GlobalRecords itself.
    IUserDataProxy<userdata::FirstEnterData>& FirstEnterData() { return firstEnter_; }
    IUserDataProxy<userdata::IAPData>& IAPData() override { return iap_; }
    IUserDataProxy<userdata::VIPSubscriptionData>& VIPSubscribtionData() { return vipSubscription_; }
    IUserDataProxy<userdata::DailyRewardsData>& DailyRewardsData() { return dailyRewards_; }
    IUserDataProxy<userdata::AbTestData>& AbTestData() override { return abTests_; }
    IUserDataProxy<userdata::AudioVibroData>& AudioVibroData() { return audioVibro_; }
    // Leads to the same proxy that the single-resource accessors below reach into, so a change
    // made through one route concerns the record seen by the other.
    IUserDataProxy<userdata::GlobalResourcesData>& GlobalResources() { return globalResources_; }
    IUserDataProxy<userdata::LettersData>& LettersData() { return letters_; }
    IUserDataProxy<userdata::RotationData>& RotationData() override { return rotation_; }
    // Hands out the ApproveServiceData record; the accessor's name differs from the record's.
    IUserDataProxy<userdata::ApproveServiceData>& PlayerCommonData() { return approveService_; }
    IUserDataProxy<userdata::NotificationsData>& NotificationsData() { return notifications_; }
    IUserDataProxy<userdata::BalanceVersionData>& BalanceVersionData() { return balanceVersion_; }
    IUserDataProxy<userdata::CoolnessData>& CoolnessData() override { return coolness_; }
    IUserDataProxy<userdata::CheatsData>& CheatsData() { return cheats_; }
    // The spelling matches the record type and the provider interface; renaming only this method
    // would break the override.
    IUserDataProxy<userdata::AppleSingInData>& AppleSingInData() override { return appleSignIn_; }
    IUserDataProxy<userdata::AuthorizationData>& AuthorizationData() { return authorization_; }
    IUserDataProxy<userdata::ProgressHistoryData>& ProgressHistory() { return progressHistory_; }
    IUserDataProxy<userdata::PiggyBankData>& PiggybankData() { return piggyBank_; }
    IUserDataProxy<userdata::MiscData>& MiscData() override { return misc_; }
    IUserDataProxy<userdata::RemoteActionsControlData>& RemoteActionsControlData() { return remoteActions_; }
    IUserDataProxy<userdata::CompassResource>& CompassResource() override { return compass_; }
    IUserDataProxy<userdata::HammerResource>& HammerResource() override { return hammers_; }
    IUserDataProxy<userdata::DailyTasksData>& DailyTasksData() { return dailyTasks_; }

    // Returns a reference into the GlobalResourcesData record that the proxy holds at the time of
    // the call. Since a load makes a new record, call this again after a load instead of keeping
    // the reference. Code that only reads should take the read-only twin, which does not go
    // through ReadWrite.
    userdata::CrystalResource& CrystalResource() override { return globalResources_.ReadWrite().Crystals; }
    // The const of this method does not by itself keep the record unchanged, because constness
    // does not pass through a reference field: globalResources_.ReadWrite() could be called here
    // too. Going through ReadOnly and returning a const reference is what keeps callers from
    // changing the crystals.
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
    // Rare items, legendary items and hidden magic points are offered through ReadWrite only;
    // unlike the three resources above, they have no read-only accessor in this class.
    userdata::RareItemsContainer& RareItemsContainer() override {
        return globalResources_.ReadWrite().RareItems;
    }
    userdata::LegendaryItemsContainer& LegendaryItemsContainer() override {
        return globalResources_.ReadWrite().LegendaryItems;
    }
    userdata::HiddenMagicPointsResource& HiddenMagicPointsResource() override {
        return globalResources_.ReadWrite().HiddenMagicPoints;
    }

    // The balance versions the main game and the live events load.
    const std::string& GetCurrentCoreBalanceVersion() const {
        // The core version is the record's CurrentMainBalanceVersion. The string is returned by
        // reference, so copy it if it must outlast the record or a change of version.
        return balanceVersion_.ReadOnly().CurrentMainBalanceVersion.CurrentVersion;
    }
    const std::string& GetCurrentEventBalanceVersion() const {
        // Kept apart from the main game's version in the same record, so the two can differ.
        return balanceVersion_.ReadOnly().CurrentEventBalanceVersion.CurrentVersion;
    }

protected:
    // These fields refer to the proxies and do not own them, so the proxies must outlive this
    // part. Being protected, they let derived classes use the concrete UserDataProxy type, while
    // outside callers see the interface. Reference fields also cannot be rebound, which leaves the
    // class without assignment.
    UserDataProxy<userdata::HardResource>& hard_;
    UserDataProxy<userdata::KeyResource>& keys_;
    UserDataProxy<userdata::CrownResource>& crowns_;
    UserDataProxy<userdata::NoAdsData>& noAds_;
    UserDataProxy<userdata::CurrentDayData>& currentDay_;
    UserDataProxy<userdata::StatisticsData>& statistics_;
    UserDataProxy<userdata::MechanicsData>& mechanics_;
    UserDataProxy<userdata::GdprData>& gdpr_;
    // A newly made FirstEnterData already points at the global directory, because its constructor
    // sets that path; SetAsEvent on this record would move it to the mode's directory.
    UserDataProxy<userdata::FirstEnterData>& firstEnter_;
    UserDataProxy<userdata::IAPData>& iap_;
    UserDataProxy<userdata::VIPSubscriptionData>& vipSubscription_;
    UserDataProxy<userdata::DailyRewardsData>& dailyRewards_;
    UserDataProxy<userdata::AbTestData>& abTests_;
    UserDataProxy<userdata::AudioVibroData>& audioVibro_;
    // One record for several resources: they share this proxy, so they are loaded together as one
    // record and not one by one.
    UserDataProxy<userdata::GlobalResourcesData>& globalResources_;
    UserDataProxy<userdata::LettersData>& letters_;
    UserDataProxy<userdata::RotationData>& rotation_;
    UserDataProxy<userdata::ApproveServiceData>& approveService_;
    UserDataProxy<userdata::NotificationsData>& notifications_;
    UserDataProxy<userdata::BalanceVersionData>& balanceVersion_;
    UserDataProxy<userdata::CoolnessData>& coolness_;
    UserDataProxy<userdata::CheatsData>& cheats_;
    UserDataProxy<userdata::AppleSingInData>& appleSignIn_;
    UserDataProxy<userdata::AuthorizationData>& authorization_;
    UserDataProxy<userdata::ProgressHistoryData>& progressHistory_;
    UserDataProxy<userdata::PiggyBankData>& piggyBank_;
    UserDataProxy<userdata::MiscData>& misc_;
    UserDataProxy<userdata::RemoteActionsControlData>& remoteActions_;
    UserDataProxy<userdata::CompassResource>& compass_;
    UserDataProxy<userdata::HammerResource>& hammers_;
    UserDataProxy<userdata::DailyTasksData>& dailyTasks_;
};

}  // namespace tobrins::userdata
