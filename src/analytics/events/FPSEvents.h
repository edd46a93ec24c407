#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analytics/AnalyticsEventBase.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"

namespace tobrins::analytics::events {

// The window stack of the game scene now up, as the frame-rate reports name the open screen.
struct FPSEventsWindows {
    // The types of the open windows, in opening order.
    std::function<std::vector<std::string>()> OpenWindows;
    // Whether a window type is one of the HUD's, never closed.
    std::function<bool(std::string_view type)> IsNonClosable;
};

// The frame rate the player sees, counted every frame of the run and averaged over segments of 30
// seconds; "fps_check" 1, 3 and 5 minutes after the analytics back ends are up, with the screen open
// at that moment.
class FPSEvents final : public AnalyticsEventBase {
public:
    static constexpr double EstimatedTimeSegment = 30.0;
    static constexpr std::int64_t ReportDelays[] = {60, 180, 300};

    explicit FPSEvents(IAnalytics& analytics);
    ~FPSEvents() override;

    // The window stack of the game scene that starts; ClearWindowController when that scene ends, so
    // that a report between scenes names the loading screen instead of reading a gone stack.
    void SetWindowController(FPSEventsWindows windows);
    void ClearWindowController();

    void Send(std::int64_t type);
    std::string GetActiveWindow() const;
    // Closes the segment: its average becomes the one reported.
    void UpdateAverageFpsInEstimatedTimeSegment();
    // One frame of that unscaled length; a frame of no length is not counted.
    void CountFrame(double unscaledDeltaSeconds);

    std::int32_t AverageFps() const { return averageFpsInEstimatedTimeSegment_; }

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;
    void OnAnaliticsInitilized(platform::reactive::CompositeDisposable& disposable) override;
    void Unsubscribe() override;

private:
    platform::task::Task<> FPSCount(platform::task::CancellationToken token);
    platform::task::Task<> SegmentLoop(platform::task::CancellationToken token);
    platform::task::Task<> Report(std::int64_t delay, platform::task::CancellationToken token);

    std::int32_t framesPassedTotalInEstimatedTimeSegment_ = 0;
    float fpsTotalInEstimatedTimeSegment_ = 0.0F;
    std::int32_t averageFpsInEstimatedTimeSegment_ = 60;
    float currentFps_ = 0.0F;
    std::optional<FPSEventsWindows> windowController_;
    platform::task::CancellationTokenSource tokenSource_;
    platform::task::CancellationTokenSource reportsSource_;
};

// Hands the game scene's window stack to the run's frame-rate group as the scene starts, and takes
// it back as the scene ends.
class FPSEventsLoader final {
public:
    FPSEventsLoader(FPSEvents& fpsEvents, FPSEventsWindows windows)
        : fpsEvents_(fpsEvents), windows_(std::move(windows)) {}

    void Initialize() { fpsEvents_.SetWindowController(windows_); }
    void Dispose() { fpsEvents_.ClearWindowController(); }

private:
    FPSEvents& fpsEvents_;
    FPSEventsWindows windows_;
};

}  // namespace tobrins::analytics::events
