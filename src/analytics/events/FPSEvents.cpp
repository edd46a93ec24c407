/*
 * Measures the frame rate and sends it as "fps_check" together with the name of the open screen.
 * Subscribing starts two loops: one adds up the rate of each frame, the other turns the sums into
 * an average every 30 seconds and clears them. The delayed reports start later, once analytics is
 * initialized, and read the last closed average. The loops and the reports run on separate
 * cancellation sources, and unsubscribing cancels both.
 */
#include "analytics/events/FPSEvents.h"

#include <string>
#include <utility>

#include "analytics/AnalyticsEventInfo.h"
#include "platform/task/Waits.h"
#include "platform/time/FrameClock.h"

namespace tobrins::analytics::events {

FPSEvents::FPSEvents(IAnalytics& analytics) : AnalyticsEventBase(analytics, "FPSEvents") {}

FPSEvents::~FPSEvents() {
    // The coroutines use this object's fields, so they are told to stop here too, even if
    // Unsubscribe was not called.
    tokenSource_.Cancel();
    reportsSource_.Cancel();
}

void FPSEvents::SetWindowController(FPSEventsWindows windows) {
    windowController_ = std::move(windows);
}

void FPSEvents::ClearWindowController() {
    windowController_.reset();
}

void FPSEvents::Subscribe(platform::reactive::CompositeDisposable&) {
    FPSCount(tokenSource_.Token()).Forget();
    SegmentLoop(tokenSource_.Token()).Forget();
}

void FPSEvents::OnAnaliticsInitilized(platform::reactive::CompositeDisposable& disposable) {
    AnalyticsEventBase::OnAnaliticsInitilized(disposable);
    for (const std::int64_t delay : ReportDelays) {
        Report(delay, reportsSource_.Token()).Forget();
    }
}

void FPSEvents::Unsubscribe() {
    tokenSource_.Cancel();
    reportsSource_.Cancel();
}

void FPSEvents::CountFrame(double unscaledDeltaSeconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // lengths; it also keeps the division below from dividing by zero.
    if (!(unscaledDeltaSeconds > 0.0)) {
        return;
    }
    ++framesPassedTotalInEstimatedTimeSegment_;
    currentFps_ = static_cast<float>(1.0 / unscaledDeltaSeconds);
    fpsTotalInEstimatedTimeSegment_ += currentFps_;
}

void FPSEvents::UpdateAverageFpsInEstimatedTimeSegment() {
    // This is the mean of the per-frame rates, not frames divided by time: frames of 0.01 and 0.04
    // seconds count as 100 and 25 and give 62. The fraction is cut off, and a segment without
    // frames gives 0.
    averageFpsInEstimatedTimeSegment_ =
        framesPassedTotalInEstimatedTimeSegment_ > 0
            ? static_cast<std::int32_t>(fpsTotalInEstimatedTimeSegment_ /
                                        static_cast<float>(framesPassedTotalInEstimatedTimeSegment_))
            : 0;
    framesPassedTotalInEstimatedTimeSegment_ = 0;
    fpsTotalInEstimatedTimeSegment_ = 0.0F;
}

platform::task::Task<> FPSEvents::FPSCount(platform::task::CancellationToken token) {
    framesPassedTotalInEstimatedTimeSegment_ = 0;
    fpsTotalInEstimatedTimeSegment_ = 0.0F;
    while (!token.IsCancellationRequested()) {
        co_await platform::task::WaitForEndOfFrame(token);
        CountFrame(platform::time::FrameClock::Current().UnscaledDeltaTime());
    }
}

platform::task::Task<> FPSEvents::SegmentLoop(platform::task::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        co_await platform::task::Delay(EstimatedTimeSegment, platform::task::DelayType::UnscaledDeltaTime,
                                       token);
        UpdateAverageFpsInEstimatedTimeSegment();
    }
}

platform::task::Task<> FPSEvents::Report(std::int64_t delay, platform::task::CancellationToken token) {
    co_await platform::task::Delay(static_cast<double>(delay), platform::task::DelayType::UnscaledDeltaTime,
                                   token);
    Guard("Send", [this, delay] { Send(delay); });
}

void FPSEvents::Send(std::int64_t type) {
    AnalyticsEventInfo info("fps_check", AnalyticsEventInfo::NonAppMetricaAnalytics());
    info.Parameters.insert_or_assign("type", std::to_string(type));
    info.Parameters.insert_or_assign("source", GetActiveWindow());
    info.Parameters.insert_or_assign("amount", std::to_string(averageFpsInEstimatedTimeSegment_));
    info.Parameters.insert_or_assign("amount_current",
                                     std::to_string(static_cast<std::int32_t>(currentFps_)));
    AnalyticsEventBase::Send(info);
}

std::string FPSEvents::GetActiveWindow() const {
    if (!windowController_ || !windowController_->OpenWindows) {
        return "LoadingScreen";
    }
    std::string last;
    for (const std::string& type : windowController_->OpenWindows()) {
        if (windowController_->IsNonClosable && windowController_->IsNonClosable(type)) {
            continue;
        }
        // Overwritten on each pass, so the closable window opened last wins.
        last = type;
    }
    if (last.empty()) {
        return "GameScreen";
    }
    // The search resumes at the same position because erasing moves the rest of the text there;
    // "ShopPopupProvider" becomes "ShopPopup".
    for (std::size_t at = last.find("Provider"); at != std::string::npos; at = last.find("Provider", at)) {
        last.erase(at, 8);
    }
    return last;
}

}  // namespace tobrins::analytics::events
