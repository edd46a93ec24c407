#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "balance/WheelSpinSource.h"
#include "config/UniversalRewardType.h"
#include "config/WheelSlot.h"
#include "platform/engine/Vector3.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "ui/window/WindowSource.h"
#include "ui/window/wheel/WheelSlotViewData.h"

namespace tobrins::ads {
class IImpressions;
class INoAdsService;
class IRewardedAdService;
}  // namespace tobrins::ads
namespace tobrins::balance {
class IUniversalRewardFormulaInfo;
}
namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::ui::window::wheel {

class WheelWindowProvider;

// Opens the wheel of fortune and runs its spins. A spin holds back the redraw of the gem, elixir and
// jetton counters, spends the spin and pays its slot at once, turns the wheel to the slot, shows the
// reward and flies gems or coins to their counter. However the spin ends (its reward landed, the
// wheel stopped by a close or an event reload, the payment failing) the counters are let go and
// redrawn, once.
//
// The window shares what it needs with its subscriptions, so the caller may drop the controller once
// Show has completed.
class WheelWindowController {
public:
    // What the wheel's spin counts say now.
    struct PanelFacts {
        bool HasFree = false;
        std::int32_t AdsCount = 0;
        std::int32_t MaxAdsCount = 0;
        // Until the next ad spin comes back.
        std::chrono::seconds RefillTime{0};
    };

    // What the window works with; every service outlives the window.
    struct Services {
        WindowController* Windows = nullptr;
        // The wheel's counts, its per-second refill check, its spin (the index of the slot won; throws
        // without a spin) and its config's slots in wheel order.
        std::function<PanelFacts()> Panel;
        std::function<void()> RefreshWheelState;
        std::function<std::int32_t(balance::WheelSpinSource)> Reward;
        std::function<std::vector<config::WheelSlot>()> Slots;
        const balance::IUniversalRewardFormulaInfo* RewardFormulas = nullptr;
        ads::IRewardedAdService* RewardedAds = nullptr;
        ads::INoAdsService* NoAds = nullptr;
        ads::IImpressions* Impressions = nullptr;
        // An ad spin taken under no-ads: the ad-reward history and the live event's ad count.
        std::function<void()> RegisterAdRewardWithoutAd;
        platform::reactive::Observable<platform::reactive::Unit> SecondPassed;
        platform::reactive::Observable<platform::reactive::Unit> BeforeEventReload;
        // The coins a time skip of that many seconds brings.
        std::function<platform::numeric::BigInteger(std::int64_t)> QuickenedCoins;
        // The coins text's key of the mode ("CoinsFormat" or the event's).
        std::string CoinsFormatToken = "CoinsFormat";
        // The resource counters' redraw hold.
        std::function<void()> LockCounters;
        std::function<void()> UnlockCounters;
        // Flies the amount of gems or coins from the screen position to its counter; completes when
        // the flight has landed (at once when nothing can fly).
        std::function<platform::task::Task<>(config::UniversalRewardType, platform::numeric::BigInteger,
                                             platform::engine::Vector3)>
            FlyReward;
    };

    static constexpr const char* AdsButtonToken = "WheelSpinButtonAd";
    static constexpr const char* NoAdsButtonToken = "WheelSpinButtonNoAd";

    explicit WheelWindowController(Services services);
    virtual ~WheelWindowController();

    // Completes once the view is open (at once when it does not open).
    virtual platform::task::Task<> Show(WindowSource source);

    // The segment a slot shows: its sprite and its text with the slot's amount.
    WheelSlotViewData CreateSlotViewData(const config::WheelSlot& slot) const;
    // The handlers the window's streams reach; public for the tests that drive them.
    void OnSpinClick();
    void OnSecondPassed();
    void UpdateWheelPanelView();
    // Ends the reward-signal subscription.
    void Dispose();

    WheelWindowProvider* Window() const;
    bool IsBusy() const;
    bool AreCountersLocked() const;

protected:
    // For test doubles of the HUD's button.
    WheelWindowController() = default;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace tobrins::ui::window::wheel
