/*
 * Relays four lifecycle events to the service's own events through handlers that Initialize adds
 * and Dispose removes. The stored tokens pair each handler with its removal, and listening_ keeps
 * either step from running twice in a row.
 */
#include "startup/ApplicationEventsService.h"

namespace tobrins::startup {

ApplicationEventsService::ApplicationEventsService(ApplicationLifecycle& lifecycle) : lifecycle_(lifecycle) {}

ApplicationEventsService::~ApplicationEventsService() {
    // The handlers capture this, so they must be gone before the object is; the lifecycle has to
    // outlive the service.
    Dispose();
}

void ApplicationEventsService::Initialize() {
    if (listening_) {
        return;
    }
    listening_ = true;
    tokens_.pause = lifecycle_.Pause().Add([this](bool paused) { applicationPause_.Invoke(paused); });
    tokens_.focus = lifecycle_.Focus().Add([this](bool focused) { applicationFocus_.Invoke(focused); });
    tokens_.debugDraw = lifecycle_.DebugDraw().Add([this] { debugDraw_.Invoke(); });
    tokens_.quit = lifecycle_.Quit().Add([this] { applicationQuit_.Invoke(); });
}

void ApplicationEventsService::Dispose() {
    if (!listening_) {
        return;
    }
    // Clearing the flag lets a later Initialize listen again.
    listening_ = false;
    lifecycle_.Pause().Remove(tokens_.pause);
    lifecycle_.Focus().Remove(tokens_.focus);
    lifecycle_.DebugDraw().Remove(tokens_.debugDraw);
    lifecycle_.Quit().Remove(tokens_.quit);
}

}  // namespace tobrins::startup
