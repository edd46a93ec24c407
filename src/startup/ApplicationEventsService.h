#pragma once

#include "platform/reactive/Event.h"
#include "platform/reactive/IDisposable.h"
#include "startup/ApplicationLifecycle.h"

namespace tobrins::startup {

// The application's lifecycle as plain events, so services that are no scene objects can react to
// going to the background, focus changes and quitting. Lives for the whole run; subscriptions of
// global services stay valid across scene reloads.
//
// Subscribers are called in the order they were added; one that throws is logged and the others
// still run.
class ApplicationEventsService final : public platform::reactive::IDisposable {
public:
    explicit ApplicationEventsService(ApplicationLifecycle& lifecycle = ApplicationLifecycle::Current());
    ~ApplicationEventsService() override;
    ApplicationEventsService(const ApplicationEventsService&) = delete;
    ApplicationEventsService& operator=(const ApplicationEventsService&) = delete;

    // True when the application goes to the background, false when it comes back.
    platform::reactive::Event<bool>& ApplicationPause() { return applicationPause_; }
    // True when the application gains input focus, false when it loses it.
    platform::reactive::Event<bool>& ApplicationFocus() { return applicationFocus_; }
    platform::reactive::Event<>& DebugDraw() { return debugDraw_; }
    platform::reactive::Event<>& ApplicationQuit() { return applicationQuit_; }

    // Starts listening; nothing is raised before. A second call changes nothing.
    void Initialize();
    // Stops listening; nothing reaches the subscribers afterwards.
    void Dispose() override;

private:
    struct Listening {
        platform::reactive::Event<bool>::Token pause;
        platform::reactive::Event<bool>::Token focus;
        platform::reactive::Event<>::Token debugDraw;
        platform::reactive::Event<>::Token quit;
    };

    ApplicationLifecycle& lifecycle_;
    bool listening_ = false;
    Listening tokens_{};
    platform::reactive::Event<bool> applicationPause_;
    platform::reactive::Event<bool> applicationFocus_;
    platform::reactive::Event<> debugDraw_;
    platform::reactive::Event<> applicationQuit_;
};

}  // namespace tobrins::startup
