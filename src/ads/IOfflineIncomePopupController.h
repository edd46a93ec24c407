#pragma once

#include <cstdint>
#include <memory>

#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace tobrins::ads {

// The offline-income popup of one offer.
//
// Declared here with what the shaft work calls; the main game's and a live event's popups answer
// it.
class IOfflineIncomePopupController {
public:
    using BigInteger = platform::numeric::BigInteger;

    virtual ~IOfflineIncomePopupController() = default;

    // Waits until no window and no popup is open (gives up when cancelled), then opens the popup
    // with the amount and the time away. Not awaited by the caller.
    virtual platform::task::Task<> Show(const BigInteger& reward, std::int64_t passedSeconds,
                                        platform::task::CancellationToken cancellation) = 0;
    // Fires when the player takes the reward: true for the doubled claim (after a watched ad, or
    // always while ads are switched off), false otherwise; the live-event variant reports false.
    virtual platform::reactive::Observable<bool> ClaimRewardStream() const = 0;
    // From the start of Show until the popup closes.
    virtual bool IsOpen() const { return false; }

protected:
    IOfflineIncomePopupController() = default;
    IOfflineIncomePopupController(const IOfflineIncomePopupController&) = default;
    IOfflineIncomePopupController& operator=(const IOfflineIncomePopupController&) = default;
};

// An open offline-income popup.
class AbstractOfflineIncomePopupProvider {
public:
    using BigInteger = platform::numeric::BigInteger;

    virtual ~AbstractOfflineIncomePopupProvider() = default;

    // Redraws the open popup with a new amount and time away.
    virtual void UpdateView(const BigInteger& reward, std::int64_t passedSeconds) = 0;

protected:
    AbstractOfflineIncomePopupProvider() = default;
    AbstractOfflineIncomePopupProvider(const AbstractOfflineIncomePopupProvider&) = default;
    AbstractOfflineIncomePopupProvider& operator=(const AbstractOfflineIncomePopupProvider&) = default;
};

// What the shaft work needs of the popup controller for the offline-income popup: a new controller
// (in a live event the factory gives the event variant), and the open popup, waited for frame by
// frame until one is open.
class IOfflineIncomePopups {
public:
    virtual ~IOfflineIncomePopups() = default;

    virtual std::shared_ptr<IOfflineIncomePopupController> CreateController() = 0;
    virtual platform::task::Task<std::shared_ptr<AbstractOfflineIncomePopupProvider>> TryGetPopupAsync() = 0;

protected:
    IOfflineIncomePopups() = default;
    IOfflineIncomePopups(const IOfflineIncomePopups&) = default;
    IOfflineIncomePopups& operator=(const IOfflineIncomePopups&) = default;
};

}  // namespace tobrins::ads
