/*
 * Loads the player's global records and does the start-up bookkeeping on them before announcing
 * that they are ready. Initialize awaits the load, runs the first-start, no-ads and mystery-page
 * steps on the loaded records, and ends by requesting one save. Reload repeats just the load and
 * the first-enter marking. The audio and vibration setters share one record and request a save at
 * once.
 */
#include "state/GlobalUserDataContainer.h"

#include <utility>

#include "ads/NoAdsService.h"
#include "common/ServerTime.h"
#include "userdata/UserDataProxy.h"

namespace tobrins::state {

// The storage base comes first in the class's base list, so it is constructed before the record
// parts that are handed Records().
GlobalUserDataContainer::GlobalUserDataContainer(userdata::UserDataSaver& saver,
                                                 std::string applicationVersion)
    : userdata::UserDataContainerBase(saver),
      userdata::GlobalRecords(Records()),
      promotions::GlobalShopRecords(Records()),
      adventure::AdventureRecords(Records()),
      applicationVersion_(std::move(applicationVersion)) {
    // The global files are read, and written, in the order the game has always used.
    ArrangeRecords<userdata::HardResource, userdata::KeyResource, userdata::CrownResource,
                   userdata::NoAdsData, userdata::CurrentDayData, userdata::StatisticsData,
                   userdata::MechanicsData, userdata::GdprData, userdata::FirstEnterData, userdata::IAPData,
                   userdata::VIPSubscriptionData, userdata::DailyRewardsData, userdata::AbTestData,
                   userdata::AudioVibroData, userdata::GlobalResourcesData, userdata::LettersData,
                   userdata::RotationData, userdata::ApproveServiceData, userdata::NotificationsData,
                   userdata::BalanceVersionData, userdata::CoolnessData, promotions::GlobalShopData,
                   userdata::CheatsData, userdata::AppleSingInData, userdata::AuthorizationData,
                   userdata::ProgressHistoryData, userdata::PiggyBankData, userdata::MiscData,
                   userdata::RemoteActionsControlData, userdata::CompassResource,
                   adventure::AdventureProgressData, userdata::HammerResource, userdata::DailyTasksData>();
}

platform::task::Task<> GlobalUserDataContainer::Initialize() {
    // The first-enter record exists in the mode directory too; its directory is not part of the
    // file, so it is pointed here before the load and again at the record the load made.
    firstEnter_.ReadOnly().SetAsGlobal();
    co_await LoadAsync();
    firstEnter_.ReadOnly().SetAsGlobal();
    KeepFirstEnterOfPlayedProgress(firstEnter_);

    NoteFirstStartOrMigrate();
    NormaliseNoAds();
    // Counted once per Initialize; a Reload does not raise it.
    ++statistics_.ReadWrite().LoginCount;
    CheckMysteryPagesCount();
    statistics_.ReadWrite().UpdateVersionHistory(applicationVersion_);

    // Comes after the bookkeeping, so subscribers see the adjusted records and the mystery-page
    // result.
    initialized_.OnNext();
    RequestSave();
}

platform::task::Task<> GlobalUserDataContainer::Reload() {
    co_await LoadAsync();
    firstEnter_.ReadOnly().SetAsGlobal();
}

// The branches exclude each other: a first start stamps the registration time and install version,
// while a returning player is migrated only if PreviousLoadedAnalytics is empty.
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
    // Zero and negative ends stay as they are, so a player without no-ads gains nothing. If the
    // permanent end were 1000, an end of 500 would become 1000, and 1000 or more would be left
    // unwritten.
    if (end > 0 && end < permanentEnd) {
        noAds_.ReadWrite().AdsDisabledEndTimeLocal = permanentEnd;
    }
}

// A recorded count of -1 passes unconditionally. Otherwise the lifetime value must be exactly one
// higher: recorded 4 needs 5, and a lifetime of 4 gives false. Reload leaves the result unchanged.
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
