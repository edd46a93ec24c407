/*
 * Sends one analytics event when the piggy bank popup opens and one when it closes, both built by
 * the same method and differing only in name. Each takes the jar's record and the service's price
 * at the moment of the call and changes neither.
 */
#include "meta/piggybank/PiggyBankEvents.h"

#include <cmath>

#include "analytics/AnalyticsEventInfo.h"
#include "meta/piggybank/PiggyBankService.h"
#include "platform/json/Value.h"
#include "userdata/GlobalRecords.h"
#include "userdata/PiggyBankData.h"

namespace tobrins::meta::piggybank {

PiggyBankEvents::PiggyBankEvents(analytics::IAnalytics& analytics, userdata::GlobalRecords& global,
                                 const PiggyBankService& piggyBank)
    : AnalyticsEventBase(analytics), global_(global), piggyBank_(piggyBank) {}

void PiggyBankEvents::PiggyBankPopupOpened() const {
    SendPiggyBankEvent("piggy_open");
}

void PiggyBankEvents::PiggyBankPopupClosed() const {
    SendPiggyBankEvent("piggy_close");
}

// The amounts and thresholds come from the stored jar, while the price comes from the current
// config and is 0 when there is none, so the event goes out either way.
void PiggyBankEvents::SendPiggyBankEvent(const char* name) const {
    const auto& data = global_.PiggybankData().ReadOnly();
    // Cents, a half cent to the even one; the price is a single-precision amount, and its cents
    // are sent as the number they name (2.99, not the float's 2.9900000095...).
    const double price = std::nearbyint(static_cast<double>(piggyBank_.GetConfigPrice()) * 100.0) / 100.0;
    analytics::AnalyticsEventInfo info(name);
    info.Parameters.insert_or_assign("amount_current", platform::json::Value(data.CurrentValue()));
    info.Parameters.insert_or_assign("price", platform::json::Value(price));
    info.Parameters.insert_or_assign("id", platform::json::Value(data.PurchaseCountForAnalytics()));
    info.Parameters.insert_or_assign("value", platform::json::Value(data.MinimumThreshold()));
    info.Parameters.insert_or_assign("value2", platform::json::Value(data.MaximumThreshold()));
    info.Parameters.insert_or_assign("amount", platform::json::Value(data.InitialGemCountForAnalytics()));
    Send(info);
}

}  // namespace tobrins::meta::piggybank
