#pragma once

#include <cstdint>

#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"

namespace tobrins::ads {

// The loading side of an ad unit: one load at a time, and after failed loads a growing wait
// before the next one (2, 4, 8, 16, 32, then 64 seconds of game time), back to none after the
// first success. A unit reports each load result with OnContentLoaded or OnContentFailed; a unit
// still without content then loads again at once, after the wait.
class ContentLoader {
public:
    // The longest run of failures that still lengthens the wait: 2^6 = 64 seconds.
    static constexpr std::int32_t MaxRetryAttempt = 6;

    virtual ~ContentLoader();
    ContentLoader(const ContentLoader&) = delete;
    ContentLoader& operator=(const ContentLoader&) = delete;

    // The last known answer to whether content is loaded.
    virtual const platform::reactive::ReadOnlyReactiveProperty<bool>& IsReady() const { return isReady_; }
    // Asks the network now.
    virtual bool IsContentReady() const = 0;
    // Stops a pending load; the content counts as not loaded.
    virtual void Dispose();

    // The retry attempt number, just before each load request.
    platform::reactive::Observable<std::int32_t> LoadStartStream() const {
        return loadStartStream_.AsObservable();
    }
    // After each load result, success or failure.
    platform::reactive::Observable<platform::reactive::Unit> LoadEndStream() const {
        return loadEndStream_.AsObservable();
    }

    // Starts a load unless one is pending or content is ready; a delay of 1 ms or more waits that
    // long in real time first.
    void LoadContentIfRequired(int millisecondsDelay);

    // Failed loads in a row, at most MaxRetryAttempt; 0 after a success.
    std::int32_t RetryAttempt() const { return retryAttempt_; }
    bool IsLoading() const { return isLoading_; }

protected:
    ContentLoader() = default;

    // Requests one load from the network.
    virtual void LoadContent() = 0;

    void OnContentLoaded() { OnContentStateUpdated(); }
    void OnContentFailed() { OnContentStateUpdated(); }
    void OnContentStateUpdated();

private:
    platform::task::Task<> LoadRoutine(int millisecondsDelay, platform::task::CancellationToken token);
    void RefreshIsReady();

    platform::reactive::ReactiveProperty<bool> isReady_{false};
    platform::reactive::Subject<std::int32_t> loadStartStream_;
    platform::reactive::Subject<platform::reactive::Unit> loadEndStream_;
    std::int32_t retryAttempt_ = 0;
    bool isLoading_ = false;
    // Ends a waiting load routine when the unit is disposed or destroyed.
    platform::task::CancellationTokenSource loadCancel_;
};

}  // namespace tobrins::ads
