/*
 * Holds one screen blackout and ties its end to a timer, the application's pause event and
 * explicit release, which all meet in Release.
 */
#include "shop/PurchaseScreenLock.h"

#include "platform/task/DelayType.h"
#include "shop/IScreenBlackout.h"

namespace tobrins::shop {

PurchaseScreenLock::PurchaseScreenLock(IScreenBlackout& blackout,
                                       platform::reactive::Event<bool>& applicationPause)
    : blackout_(blackout), applicationPause_(applicationPause) {}

PurchaseScreenLock::~PurchaseScreenLock() {
    Release();
}

// The constructor is private, so make_shared cannot reach it. Start is a separate step because
// weak_from_this and shared_from_this work only once a shared_ptr owns the object.
std::shared_ptr<PurchaseScreenLock> PurchaseScreenLock::Hold(
    IScreenBlackout& blackout, platform::reactive::Event<bool>& applicationPause) {
    std::shared_ptr<PurchaseScreenLock> lock(new PurchaseScreenLock(blackout, applicationPause));
    lock->Start();
    return lock;
}

void PurchaseScreenLock::Start() {
    blackout_.Register();
    blackout_.ShowWaitingImage();
    // The pause handler holds the lock weakly, so the event alone does not keep it alive.
    std::weak_ptr<PurchaseScreenLock> weak = weak_from_this();
    pauseToken_ = applicationPause_.Add([weak](bool paused) {
        if (!paused) {
            return;
        }
        if (const std::shared_ptr<PurchaseScreenLock> lock = weak.lock()) {
            lock->Release();
        }
    });
    // The timer keeps the lock alive until it fires or the lock is released.
    timerRegistration_ = timer_.Token().Register([self = shared_from_this()] { self->Release(); });
    timer_.CancelAfter(HoldSeconds, platform::task::DelayType::Realtime);
}

void PurchaseScreenLock::Release() {
    if (released_) {
        return;
    }
    // Set before the calls below, so a release that re-enters through one of them returns at once
    // and the blackout is unregistered only once.
    released_ = true;
    applicationPause_.Remove(pauseToken_);
    pauseToken_ = platform::reactive::Event<bool>::kNoToken;
    blackout_.Unregister();
    blackout_.HideWaitingImage();
    // Last: dropping the timer's callback may drop the last owner of this lock.
    platform::task::CancellationTokenSource timer = timer_;
    // Made through the local copy, since the member is destroyed with the lock if its last owner
    // goes here.
    timer.Dispose();
}

}  // namespace tobrins::shop
