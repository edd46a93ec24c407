#include "userdata/NoAdsData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include "common/ServerTime.h"

namespace tobrins::userdata {

bool NoAdsData::AreAdsDisabled() const {
    return AreAdsDisabledPermanent() || common::ServerTime::CurrentUtc() < TemporaryAdsDisableEndTime;
}

bool NoAdsData::AreAdsDisabledTemporaryOnly() const {
    return !AreAdsDisabledPermanent() && common::ServerTime::CurrentUtc() < TemporaryAdsDisableEndTime;
}

bool NoAdsData::AreAdsDisabledPermanent() const {
    return common::ServerTime::CurrentUtc() < AdsDisabledEndTimeLocal;
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::NoAdsData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::NoAdsData>;
