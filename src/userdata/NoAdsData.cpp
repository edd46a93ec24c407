#include "userdata/NoAdsData.h"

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
