#pragma once

#include "analytics/AnalyticsEventBase.h"

namespace tobrins::userdata {
class GlobalRecords;
}  // namespace tobrins::userdata

namespace tobrins::meta::piggybank {

class PiggyBankService;

// The piggy bank popup's analytics: "piggy_open" and "piggy_close" with the jar as it stands.
class PiggyBankEvents final : public analytics::AnalyticsEventBase {
public:
    PiggyBankEvents(analytics::IAnalytics& analytics, userdata::GlobalRecords& global,
                    const PiggyBankService& piggyBank);

    void PiggyBankPopupOpened() const;
    void PiggyBankPopupClosed() const;

private:
    void SendPiggyBankEvent(const char* name) const;

    userdata::GlobalRecords& global_;
    const PiggyBankService& piggyBank_;
};

}  // namespace tobrins::meta::piggybank
