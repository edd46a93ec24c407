#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/GiftConfig.h"
#include "meta/gift/GiftControllerEvents.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "userdata/GiftData.h"
#include "userdata/GiftUserData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::meta::gift {

// What the gift controller reads of the promotions, the rewards and the clock. The promotions and
// the reward popups are other features', so the roots hand them in as functions and streams.
struct GiftControllerSources {
    // The current mode's gift configs; nullptr while none are loaded.
    std::function<const config::GiftConfigs*()> configs;
    // Whether the player ever had the VIP subscription.
    std::function<bool()> vipEverActivated;
    // The number of standard promotions running now in this mode.
    std::function<std::int32_t()> activeStandardPromotions;
    // The close reason of a closed standard promotion of this mode; none when it is not closed.
    std::function<std::optional<std::int32_t>(const std::string& promotionId)> closedPromotionReason;
    // Whether the formula over "day" holds for the days; a formula that fails is false.
    std::function<bool(const std::string& formula, std::int32_t days)> checkDaysElapsed;
    // (promotion id, whole days since it started).
    platform::reactive::Observable<std::pair<std::string, std::int32_t>> daysElapsed;
    platform::reactive::Observable<std::string> promotionClosed;
    platform::reactive::Observable<platform::reactive::Unit> secondPassed;
    // Credits one content line at once (without its popup) and answers (analytics type, value);
    // throws when it cannot be paid.
    std::function<std::pair<std::string, platform::numeric::BigInteger>(const config::ContentConfig&)> pay;
    // Shows what a claim paid, after it is saved; may be missing (nothing is shown).
    std::function<platform::task::Task<>(const std::string& giftId)> present;
};

// The gifts of the current mode: a gift activates when its standard promotion has run for the
// days its formula asks, ends with its time or its promotion, becomes claimable when the
// promotion is bought, and pays its contents once when claimed.
class GiftController {
public:
    using GiftRecord = userdata::IUserDataProxy<userdata::GiftUserData>;

    static constexpr std::int32_t PromotionCloseReasonBought = 2;

    GiftController(GiftControllerSources sources, GiftRecord& gifts, GiftControllerEvents& events);
    GiftController(const GiftController&) = delete;
    GiftController& operator=(const GiftController&) = delete;

    // Subscribes to the promotions' days and closings and to the second ticks, then ticks once.
    void Initialize();
    void Dispose();

    // Claims a gift that is ready for issue: its contents are credited, the gift is marked issued
    // and the record is saved at once, all before anything is shown; any other state pays nothing.
    platform::task::Task<> Issue(std::string giftId);
    // Writes the state of a stored gift and publishes it; a gift that is not stored is logged.
    void SetGiftsState(const std::string& giftId, userdata::GiftState state);
    bool CheckDaysElapsed(const std::string& formula, std::int32_t days) const;

    void OnDaysElapsed(const std::string& promotionId, std::int32_t days);
    void OnPromotionClosed(const std::string& promotionId);
    void OnSecondTick();

private:
    const config::GiftConfigs* Configs() const;

    GiftControllerSources sources_;
    GiftRecord& gifts_;
    GiftControllerEvents& events_;
    platform::reactive::CompositeDisposable disposable_;
};

}  // namespace tobrins::meta::gift
