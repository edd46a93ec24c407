#include "userdata/NoAdsData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include <chrono>

#include "common/ServerTime.h"
#include "platform/time/TimeZone.h"

namespace tobrins::userdata {

bool NoAdsData::AreAdsDisabled() const {
    return AreAdsDisabledPermanent() || common::ServerTime::CurrentUtc() < TemporaryAdsDisableEndTime;
}

bool NoAdsData::AreAdsDisabledTemporaryOnly() const {
    return !AreAdsDisabledPermanent() && common::ServerTime::CurrentUtc() < TemporaryAdsDisableEndTime;
}

bool NoAdsData::AreAdsDisabledPermanent() const {
    // A purchase made for good must not lapse when the clock reaches its stored end.
    return AdsDisabledEndTimeLocal >= PermanentEndTime() ||
           common::ServerTime::CurrentUtc() < AdsDisabledEndTimeLocal;
}

std::int64_t NoAdsData::PermanentEndTime() {
    using namespace std::chrono;
    const local_days localMidnight{year{2040} / January / 1};
    const auto instant = platform::time::TimeZone::Current().ToUtc(localMidnight);
    return duration_cast<seconds>(instant.time_since_epoch()).count();
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::NoAdsData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::NoAdsData>;
