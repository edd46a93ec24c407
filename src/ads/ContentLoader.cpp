/*
 * Drives an ad unit's load cycle: a request starts LoadRoutine, which waits and asks the network,
 * and the unit's result report clears the pending flag, updates the retry count and requests again
 * while nothing is loaded. isLoading_ spans the waits as well as the request, which keeps a second
 * load from starting.
 */
#include "ads/ContentLoader.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/log/Logger.h"
#include "platform/task/DelayType.h"
#include "platform/task/Waits.h"

namespace tobrins::ads {

ContentLoader::~ContentLoader() {
    loadCancel_.Cancel();
}

void ContentLoader::Dispose() {
    loadCancel_.Cancel();
    // A cancelled source stays cancelled, so later loads need tokens from a new one. The retry
    // count is kept across Dispose.
    loadCancel_ = platform::task::CancellationTokenSource();
    isLoading_ = false;
    isReady_.SetValue(false);
}

void ContentLoader::LoadContentIfRequired(int millisecondsDelay) {
    if (isLoading_) {
        return;
    }
    RefreshIsReady();
    if (isReady_.Value()) {
        return;
    }
    isLoading_ = true;
    LoadRoutine(millisecondsDelay, loadCancel_.Token()).Forget();
}

platform::task::Task<> ContentLoader::LoadRoutine(int millisecondsDelay,
                                                  platform::task::CancellationToken token) {
    // A cancelled wait ends the routine before it touches the unit again.
    if (millisecondsDelay >= 1) {
        co_await platform::task::Delay(millisecondsDelay / 1000.0, platform::task::DelayType::Realtime,
                                       token);
    }
    if (retryAttempt_ > 0) {
        // This wait adds to the requested delay: after two failures a request with 1500 ms waits
        // 1.5 seconds of real time, then 4 seconds of game time.
        const double wait = std::pow(2.0, std::min(retryAttempt_, MaxRetryAttempt));
        co_await platform::task::Delay(wait, platform::task::DelayType::DeltaTime, token);
    }
    try {
        loadStartStream_.OnNext(retryAttempt_);
        LoadContent();
    } catch (const std::exception& exception) {
        // Nothing is pending any more, so a later request may load again.
        isLoading_ = false;
        platform::log::Logger::Exception(exception, "Ads> loading failed");
    }
}

void ContentLoader::OnContentStateUpdated() {
    // The flag must be cleared first, or the request at the end would return at once and the retry
    // chain would stop.
    isLoading_ = false;
    RefreshIsReady();
    retryAttempt_ = isReady_.Value() ? 0 : std::min(retryAttempt_ + 1, MaxRetryAttempt);
    loadEndStream_.OnNext(platform::reactive::Unit{});
    if (!isReady_.Value()) {
        LoadContentIfRequired(0);
    }
}

void ContentLoader::RefreshIsReady() {
    try {
        isReady_.SetValue(IsContentReady());
    } catch (const std::exception& exception) {
        // On a failed query the last known answer stays in place.
        platform::log::Logger::Exception(exception, "Ads> could not ask whether an ad is loaded");
    }
}

}  // namespace tobrins::ads
