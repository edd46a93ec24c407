#include "userdata/PersistentData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include <algorithm>

#include "common/Constants.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "common/GlobalSerializerSettings.h"
#include "common/ServerTime.h"
#include "common/VisitClock.h"
#include "platform/time/WallClock.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {
namespace {

std::int64_t VisitTimeOfNewRecord() {
    const std::int64_t clock = common::ServerTime::CurrentUtc();
    if (common::ServerTime::GameStartupUtc() != 0) {
        return common::VisitClock::Capped(clock);
    }
    // Before its start-up synchronisation the game clock counts from 0, and the clock's own read of
    // the last visit can make a first record then: stamped with that count, the first start would
    // look like decades away. The device clock is what the game clock falls back on as well.
    return common::VisitClock::Capped(std::max(clock, platform::time::WallClock::Current().UnixSeconds()));
}

}  // namespace

PersistentData::PersistentData()
    : ID(common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier()),
      LastVisitTimeUtc(VisitTimeOfNewRecord()) {}

std::filesystem::path PersistentData::DirectoryPath() const {
    return UserDataSaver::EventDirectoryPath();
}

std::string PersistentData::FileName() const {
    return std::string(common::Constants::Paths::Data::PersistentData);
}

const platform::json::JsonSettings& PersistentData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
}

void PersistentData::Describe(platform::reflect::TypeBuilder<PersistentData>& type) {
    type.Name("PersistentData")
        .Field("ID", &PersistentData::ID)
        .Field("LastVisitTimeUtc", &PersistentData::LastVisitTimeUtc)
        .Field("CashedInOfflineEvents", &PersistentData::CashedInOfflineEvents, "cashedInOfflineEvents")
        .Field("LastLevelWithMisterypage", &PersistentData::LastLevelWithMisterypage,
               "lastLevelWithMisteryBook")
        .Field("LastFreeWorkerSpawnUtc", &PersistentData::LastFreeWorkerSpawnUtc)
        .Field("AdsIncomeEndTimeLocal", &PersistentData::AdsIncomeEndTimeLocal)
        .Field("IsRateUsShowed", &PersistentData::IsRateUsShowed)
        .Field("ChainPromotionShown", &PersistentData::ChainPromotionShown)
        .Field("ChainPromotionNextItemPresented", &PersistentData::ChainPromotionNextItemPresented)
        .Field("IDFAShowedCount", &PersistentData::IDFAShowedCount)
        .Field("IsUserDataDamagedBySpaceEvent", &PersistentData::IsUserDataDamagedBySpaceEvent)
        .Field("IsNextLevelLoadedAfterDamagedBySpaceEvent",
               &PersistentData::IsNextLevelLoadedAfterDamagedBySpaceEvent)
        .Field("ForceNextLevelLoading", &PersistentData::ForceNextLevelLoading, "forceNextLevelLoading")
        .Property("Version", [](const PersistentData& record) { return record.Version(); })
        .Property("Level", &PersistentData::Level)
        .FormulaReadable();
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::CashedOfflineEvents)
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::PersistentData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::PersistentData>;
