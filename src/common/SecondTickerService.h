#pragma once

#include <memory>

#include "platform/reactive/IDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"

namespace tobrins::common {

// One value per second of game time, on which every second-based timer of the game hangs.
//
// The ticker adds each frame's scaled delta time (so it stands still while the time scale is 0)
// and ticks when a second has gathered, dropping the overshoot: at most one tick a frame, and no
// catch-up after a long frame or a pause. Whoever needs the time that passed reads the game clock.
class SecondTickerService final : public platform::reactive::IDisposable {
public:
    SecondTickerService();
    ~SecondTickerService() override;
    SecondTickerService(const SecondTickerService&) = delete;
    SecondTickerService& operator=(const SecondTickerService&) = delete;

    // Starts ticking from the next frame on and returns at once. A second call changes nothing.
    void Initialize();

    // A subscriber that throws loses that tick, the others still get it; the first such failure of
    // the ticker's life is logged, later ones are not, so one broken timer cannot flood the log.
    platform::reactive::Observable<platform::reactive::Unit> SecondPassedStream() const;

    // Stops ticking; later ticks reach no subscriber.
    void Dispose() override;

private:
    platform::task::Task<> TickLoop(platform::task::CancellationToken token);

    platform::reactive::Subject<platform::reactive::Unit> secondPassed_;
    std::shared_ptr<bool> failureLogged_ = std::make_shared<bool>(false);
    platform::task::CancellationTokenSource stop_;
    bool started_ = false;
    platform::task::Task<> loop_;
};

}  // namespace tobrins::common
