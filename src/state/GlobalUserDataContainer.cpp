#include "state/GlobalUserDataContainer.h"

#include <utility>

#include "ads/NoAdsService.h"
#include "common/ServerTime.h"
#include "userdata/UserDataProxy.h"

// The proxies of the records are compiled with their records, once each.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::HardResource>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::KeyResource>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::CrownResource>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::NoAdsData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::CurrentDayData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::StatisticsData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::MechanicsData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::GdprData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::FirstEnterData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::IAPData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::VIPSubscriptionData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::DailyRewardsData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::AbTestData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::AudioVibroData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::GlobalResourcesData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::LettersData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::RotationData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::ApproveServiceData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::NotificationsData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::BalanceVersionData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::CoolnessData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::GlobalShopData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::CheatsData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::AppleSingInData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::AuthorizationData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::ProgressHistoryData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::PiggyBankData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::MiscData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::RemoteActionsControlData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::CompassResource>;
extern template class tobrins::userdata::UserDataProxy<tobrins::adventure::AdventureProgressData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::HammerResource>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::DailyTasksData>;

namespace tobrins::state {

GlobalUserDataContainer::GlobalUserDataContainer(userdata::UserDataSaver& saver,
                                                 std::string applicationVersion)
    : userdata::UserDataContainerBase(saver),
      applicationVersion_(std::move(applicationVersion)),
      hard_(CreateProxy<userdata::HardResource>()),
      keys_(CreateProxy<userdata::KeyResource>()),
      crowns_(CreateProxy<userdata::CrownResource>()),
      noAds_(CreateProxy<userdata::NoAdsData>()),
      currentDay_(CreateProxy<userdata::CurrentDayData>()),
      statistics_(CreateProxy<userdata::StatisticsData>()),
      mechanics_(CreateProxy<userdata::MechanicsData>()),
      gdpr_(CreateProxy<userdata::GdprData>()),
      firstEnter_(CreateProxy<userdata::FirstEnterData>()),
      iap_(CreateProxy<userdata::IAPData>()),
      vipSubscription_(CreateProxy<userdata::VIPSubscriptionData>()),
      dailyRewards_(CreateProxy<userdata::DailyRewardsData>()),
      abTests_(CreateProxy<userdata::AbTestData>()),
      audioVibro_(CreateProxy<userdata::AudioVibroData>()),
      globalResources_(CreateProxy<userdata::GlobalResourcesData>()),
      letters_(CreateProxy<userdata::LettersData>()),
      rotation_(CreateProxy<userdata::RotationData>()),
      approveService_(CreateProxy<userdata::ApproveServiceData>()),
      notifications_(CreateProxy<userdata::NotificationsData>()),
      balanceVersion_(CreateProxy<userdata::BalanceVersionData>()),
      coolness_(CreateProxy<userdata::CoolnessData>()),
      shop_(CreateProxy<promotions::GlobalShopData>()),
      cheats_(CreateProxy<userdata::CheatsData>()),
      appleSignIn_(CreateProxy<userdata::AppleSingInData>()),
      authorization_(CreateProxy<userdata::AuthorizationData>()),
      progressHistory_(CreateProxy<userdata::ProgressHistoryData>()),
      piggyBank_(CreateProxy<userdata::PiggyBankData>()),
      misc_(CreateProxy<userdata::MiscData>()),
      remoteActions_(CreateProxy<userdata::RemoteActionsControlData>()),
      compass_(CreateProxy<userdata::CompassResource>()),
      adventure_(CreateProxy<adventure::AdventureProgressData>()),
      hammers_(CreateProxy<userdata::HammerResource>()),
      dailyTasks_(CreateProxy<userdata::DailyTasksData>()) {}

platform::task::Task<> GlobalUserDataContainer::Initialize() {
    // The first-enter record exists in the mode directory too; its directory is not part of the
    // file, so it is pointed here before the load and again at the record the load made.
    firstEnter_.ReadOnly().SetAsGlobal();
    co_await LoadAsync();
    firstEnter_.ReadOnly().SetAsGlobal();
    KeepFirstEnterOfPlayedProgress(firstEnter_);

    NoteFirstStartOrMigrate();
    NormaliseNoAds();
    ++statistics_.ReadWrite().LoginCount;
    CheckMysteryPagesCount();
    statistics_.ReadWrite().UpdateVersionHistory(applicationVersion_);

    initialized_.OnNext();
    RequestSave();
}

platform::task::Task<> GlobalUserDataContainer::Reload() {
    co_await LoadAsync();
    firstEnter_.ReadOnly().SetAsGlobal();
}

void GlobalUserDataContainer::NoteFirstStartOrMigrate() {
    if (firstEnter_.ReadOnly().IsFirstEnter()) {
        firstEnter_.ReadWrite().RegistrationDate = common::ServerTime::CurrentUtc();
        statistics_.ReadWrite().AppInstallVersion = applicationVersion_;
    } else if (statistics_.ReadOnly().PreviousLoadedAnalytics.empty()) {
        statistics_.ReadWrite().MigratePreviousLoadedAnalytics();
    }
}

void GlobalUserDataContainer::NormaliseNoAds() {
    // Older versions stored other end times for a permanent purchase; from here on any positive
    // end time means no-ads for good.
    const std::int64_t end = noAds_.ReadOnly().AdsDisabledEndTimeLocal;
    const std::int64_t permanentEnd = ads::NoAdsService::PermanentNoAdsEndTime();
    if (end > 0 && end < permanentEnd) {
        noAds_.ReadWrite().AdsDisabledEndTimeLocal = permanentEnd;
    }
}

void GlobalUserDataContainer::CheckMysteryPagesCount() {
    const platform::numeric::BigInteger& recorded = statistics_.ReadOnly().TotalMysteryBookCount;
    isValidMysteryPagesCount_ =
        recorded == -1 || globalResources_.ReadOnly().MysteryPages.LifetimeValue == recorded + 1;
}

void GlobalUserDataContainer::SetIsMusicEnabled(bool value) {
    audioVibro_.ReadWrite().IsMusicEnabled = value;
    RequestSave();
}

void GlobalUserDataContainer::SetIsSoundEnabled(bool value) {
    audioVibro_.ReadWrite().IsSoundEnabled = value;
    RequestSave();
}

void GlobalUserDataContainer::SetIsVibrationEnabled(bool value) {
    audioVibro_.ReadWrite().IsVibrationEnabled = value;
    RequestSave();
}

}  // namespace tobrins::state
