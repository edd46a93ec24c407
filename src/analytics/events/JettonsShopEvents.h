#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>

#include "analytics/AnalyticsEventBase.h"
#include "config/JettonsShopExtraReward.h"
#include "config/JettonsShopSlot.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"

namespace tobrins::analytics::events {

// What the jettons shop's group reads of the scene.
struct JettonsShopEventsSources {
    // The popup controller's shown and hidden popups, by their provider's type.
    platform::reactive::Observable<std::type_index> PopupShow;
    platform::reactive::Observable<std::type_index> PopupHide;
    std::function<bool(std::type_index)> IsShopPopup;
    std::function<bool(std::type_index)> IsHelpPopup;
    // A slot after its reward was paid and its purchase counted, whatever it was bought with.
    platform::reactive::Observable<config::JettonsShopSlot> Purchased;
    // The shop's bonus reward after it was paid.
    platform::reactive::Observable<config::JettonsShopExtraReward> ExtraRewardGiven;
    // The event jettons handed to the player as jettons.
    platform::reactive::Observable<platform::numeric::BigInteger> JettonsSpent;
    // How often the mode's shop record has the slot bought.
    std::function<std::int32_t(const std::string&)> PurchaseCount;
    // The player's jettons.
    std::function<platform::numeric::BigInteger()> Jettons;
};

// The jettons shop: its popup opened and closed and its help popup opened (to the own back end),
// slots bought for jettons, the bonus reward and the event jettons handed over.
class JettonsShopEvents final : public AnalyticsEventBase {
public:
    JettonsShopEvents(IAnalytics& analytics, JettonsShopEventsSources sources);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void SendPlain(const char* name) const;
    void OnJettonsShopHelpPopupShow() const;
    void OnJettonsShopPurchased(const config::JettonsShopSlot& slot) const;
    void OnExtraRewardGiven(const config::JettonsShopExtraReward& reward) const;
    void OnJettonsSpent(const platform::numeric::BigInteger& amount) const;
    platform::numeric::BigInteger Jettons() const;

    JettonsShopEventsSources sources_;
};

}  // namespace tobrins::analytics::events
