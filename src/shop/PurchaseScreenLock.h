#pragma once

#include <memory>

#include "platform/reactive/Event.h"
#include "platform/task/CancellationRegistration.h"
#include "platform/task/CancellationTokenSource.h"

namespace tobrins::shop {

class IScreenBlackout;

// Blacks the screen out while the store's purchase dialog opens: one blackout, held until the
// first of the time running out, the application being paused (the dialog took over) or Release
// (the store refused to start). Whichever comes first releases it; the others then do nothing, so
// the lock never lifts a blackout another feature holds.
class PurchaseScreenLock final : public std::enable_shared_from_this<PurchaseScreenLock> {
public:
    static constexpr double HoldSeconds = 3.5;

    // Registers the blackout and shows the waiting image at once. The blackout and the pause event
    // outlive the lock, or the lock is released before they go.
    static std::shared_ptr<PurchaseScreenLock> Hold(IScreenBlackout& blackout,
                                                    platform::reactive::Event<bool>& applicationPause);
    ~PurchaseScreenLock();
    PurchaseScreenLock(const PurchaseScreenLock&) = delete;
    PurchaseScreenLock& operator=(const PurchaseScreenLock&) = delete;

    // Lifts the blackout unless it was lifted already.
    void Release();
    bool IsReleased() const { return released_; }

private:
    PurchaseScreenLock(IScreenBlackout& blackout, platform::reactive::Event<bool>& applicationPause);
    void Start();

    IScreenBlackout& blackout_;
    platform::reactive::Event<bool>& applicationPause_;
    platform::reactive::Event<bool>::Token pauseToken_ = platform::reactive::Event<bool>::kNoToken;
    platform::task::CancellationTokenSource timer_;
    platform::task::CancellationRegistration timerRegistration_;
    bool released_ = false;
};

}  // namespace tobrins::shop
