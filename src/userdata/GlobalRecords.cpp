#include "userdata/GlobalRecords.h"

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
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::CheatsData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::AppleSingInData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::AuthorizationData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::ProgressHistoryData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::PiggyBankData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::MiscData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::RemoteActionsControlData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::CompassResource>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::HammerResource>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::DailyTasksData>;

namespace tobrins::userdata {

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
