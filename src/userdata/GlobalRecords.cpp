/*
 * Registers the player-wide records with the container while the part is being constructed. Each
 * Register call yields the proxy that the matching reference field is bound to, and the accessors
 * in the header later hand out that same proxy.
 */
#include "userdata/GlobalRecords.h"

namespace tobrins::userdata {

// RecordPart is initialized first, since Register is called from the field initializers. The
// fields are then initialized in the order of their declaration in the class, whatever the order
// of this list, so registration follows the header; keep both in the same order. The userdata::
// prefix is needed because many accessors of the class bear the name of their record type.
GlobalRecords::GlobalRecords(UserDataContainerBase& container)
    : RecordPart(container),
      hard_(Register<userdata::HardResource>()),
      keys_(Register<userdata::KeyResource>()),
      crowns_(Register<userdata::CrownResource>()),
      noAds_(Register<userdata::NoAdsData>()),
      currentDay_(Register<userdata::CurrentDayData>()),
      statistics_(Register<userdata::StatisticsData>()),
      mechanics_(Register<userdata::MechanicsData>()),
      gdpr_(Register<userdata::GdprData>()),
      firstEnter_(Register<userdata::FirstEnterData>()),
      iap_(Register<userdata::IAPData>()),
      vipSubscription_(Register<userdata::VIPSubscriptionData>()),
      dailyRewards_(Register<userdata::DailyRewardsData>()),
      abTests_(Register<userdata::AbTestData>()),
      audioVibro_(Register<userdata::AudioVibroData>()),
      globalResources_(Register<userdata::GlobalResourcesData>()),
      letters_(Register<userdata::LettersData>()),
      rotation_(Register<userdata::RotationData>()),
      approveService_(Register<userdata::ApproveServiceData>()),
      notifications_(Register<userdata::NotificationsData>()),
      balanceVersion_(Register<userdata::BalanceVersionData>()),
      coolness_(Register<userdata::CoolnessData>()),
      cheats_(Register<userdata::CheatsData>()),
      appleSignIn_(Register<userdata::AppleSingInData>()),
      authorization_(Register<userdata::AuthorizationData>()),
      progressHistory_(Register<userdata::ProgressHistoryData>()),
      piggyBank_(Register<userdata::PiggyBankData>()),
      misc_(Register<userdata::MiscData>()),
      remoteActions_(Register<userdata::RemoteActionsControlData>()),
      compass_(Register<userdata::CompassResource>()),
      hammers_(Register<userdata::HammerResource>()),
      dailyTasks_(Register<userdata::DailyTasksData>()) {}

}  // namespace tobrins::userdata
