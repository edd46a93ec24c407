#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "minigames/MiniGameJettonsSectionViewData.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace tobrins::minigames {

// The jettons strip of a mini-game's visualisation: the jettons counter, the price of one play and
// the free and ad refill buttons. The view (ui) implements it; the section controller and the game
// drive it.
class IMiniGameJettonsSection {
public:
    virtual ~IMiniGameJettonsSection() = default;

    // Applies the visibilities of the data, the reward counter (short number format) and the
    // remaining ad rewards (remaining, maximum).
    virtual void SetValue(const MiniGameJettonsSectionViewData& data) = 0;
    virtual void SetJettonsCount(const std::string& text) = 0;
    virtual void SetJettonsCost(const std::string& text) = 0;
    virtual void SetJettonsCountKey(std::string_view key) = 0;
    virtual void SetJettonsRewardKey(std::string_view key) = 0;
    virtual void SetTimeUntilNextFreeJettons(std::chrono::seconds duration) = 0;
    virtual void SetTimeUntilNextAdReward(std::chrono::seconds duration) = 0;
    // The section accepts input exactly when the value is false.
    virtual void SetNeedsInputBlock(bool value) = 0;
    // Counts the jettons text from current to current + delta (delta may be negative); ends early,
    // quietly, when the token is cancelled.
    virtual platform::task::Task<> AnimateJettonCounter(platform::numeric::BigInteger current,
                                                        platform::numeric::BigInteger delta,
                                                        platform::task::CancellationToken token) = 0;
    virtual void PlayButtonWiggleAnimation() = 0;
    virtual void StopButtonWiggleAnimation() = 0;
    // A copy of the not-enough-jettons label that goes away after 2 seconds; copies may overlap.
    virtual void ShowNotEnoughJettonsLabel() = 0;
    // Flies jetton icons from the reward counter on the refill buttons to the jettons counter.
    virtual platform::task::Task<> SendRewardJettonsToCounter(platform::task::CancellationToken token) = 0;

    virtual platform::reactive::Observable<platform::reactive::Unit> AdsJettonRewardClickStream() const = 0;
    virtual platform::reactive::Observable<platform::reactive::Unit> FreeJettonRewardClickStream() const = 0;
    // Cancelled when the view is destroyed; every subscription on the view ends with it.
    virtual platform::task::CancellationToken DestroyToken() const = 0;

protected:
    IMiniGameJettonsSection() = default;
    IMiniGameJettonsSection(const IMiniGameJettonsSection&) = default;
    IMiniGameJettonsSection& operator=(const IMiniGameJettonsSection&) = default;
};

}  // namespace tobrins::minigames
