/*
 * Takes the intent of the last notification and, if it asks for an event, enters that event once
 * the scene is ready. Initialize starts the chain Open, RunAction, LoadEvent and keeps it in
 * opening_, where Dispose can end it. Open logs a standard exception from the chain instead of
 * passing it on.
 */
#include "ads/OpenFromNotificationService.h"

#include <exception>
#include <utility>

#include "ads/IOpenFromNotificationInputs.h"
#include "ads/NotificationManager.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"

namespace tobrins::ads {

namespace {

constexpr const char* OpenFromNotificationMainId = "Main";

// Hides the loading window when the opening leaves its scope, by any road.
class OpenFromNotificationLoadingGuard {
public:
    explicit OpenFromNotificationLoadingGuard(IOpenFromNotificationInputs& inputs) : inputs_(inputs) {
        inputs_.ShowLoadingWindow();
    }
    OpenFromNotificationLoadingGuard(const OpenFromNotificationLoadingGuard&) = delete;
    OpenFromNotificationLoadingGuard& operator=(const OpenFromNotificationLoadingGuard&) = delete;
    ~OpenFromNotificationLoadingGuard() { Hide(); }

    void Hide() {
        // Called both directly and from the destructor; the flag makes sure the window is hidden
        // once.
        if (shown_) {
            shown_ = false;
            inputs_.HideLoadingWindow();
        }
    }

private:
    IOpenFromNotificationInputs& inputs_;
    bool shown_ = true;
};

// The intent's kind and the rest, which is the event id: an id may itself hold "_".
std::pair<std::string, std::string> OpenFromNotificationSplit(const std::string& intent) {
    // Cuts at the first "_": "openEvent_summer_2" becomes "openEvent" and "summer_2". Without a
    // separator the id is empty.
    const std::size_t separator = intent.find('_');
    if (separator == std::string::npos) {
        return {intent, std::string()};
    }
    return {intent.substr(0, separator), intent.substr(separator + 1)};
}

}  // namespace

OpenFromNotificationService::OpenFromNotificationService(NotificationManager& notifications,
                                                         IOpenFromNotificationInputs& inputs)
    : notifications_(notifications), inputs_(inputs) {}

OpenFromNotificationService::~OpenFromNotificationService() = default;

void OpenFromNotificationService::Initialize() { opening_ = Open(); }

// Dropping the task destroys a waiting coroutine and its locals, so the loading guard still hides
// the window; the inputs must be alive at this point.
void OpenFromNotificationService::Dispose() { opening_ = {}; }

platform::task::Task<> OpenFromNotificationService::Open() {
    std::string intent;
    if (!notifications_.TryGetLastNotificationIntent(intent)) {
        co_return;
    }
    try {
        co_await RunAction(std::move(intent));
    } catch (const std::exception& error) {
        // The game goes on in the mode it is in.
        platform::log::Logger::Exception(error, "OpenFromNotification> Opening the event failed");
    }
}

// The intent is taken by value because the coroutine can outlive the caller's string while it is
// suspended.
platform::task::Task<> OpenFromNotificationService::RunAction(std::string intentData) {
    if (intentData.empty()) {
        co_return;
    }
    if (OpenFromNotificationSplit(intentData).first == "openEvent") {
        co_await LoadEvent(std::move(intentData));
    }
}

platform::task::Task<> OpenFromNotificationService::LoadEvent(std::string intentData) {
    if (!inputs_.IsMainMode() || !inputs_.IsOpenLoading()) {
        co_return;
    }
    // Kept as local copies, so the event entered after the wait is the one that was checked
    // against the intent.
    const std::string eventId = inputs_.AvailableEventId();
    const common::EventType eventType = inputs_.AvailableEventType();
    if (eventType == common::EventType::Main || eventId == OpenFromNotificationMainId ||
        !inputs_.IsAvailableEventReadyToPlay() || eventId != OpenFromNotificationSplit(intentData).second) {
        platform::log::Logger::Warning("Has no events for load");
        co_return;
    }

    OpenFromNotificationLoadingGuard loading(inputs_);
    // Read before the wait, since loading the scene overwrites it.
    const std::int64_t lastVisit = inputs_.LastVisitTimeUtc();
    if (!inputs_.IsLevelLoaded() || !inputs_.IsHudInitialized()) {
        co_await platform::task::WaitUntil([this] { return inputs_.IsLevelLoaded() && inputs_.IsHudInitialized(); });
        // The scene's loading counted as a visit; the player has not played since.
        inputs_.SetLastVisitTimeUtc(lastVisit);
        // The extra delay applies only after a wait; a scene that was ready from the start is
        // entered at once.
        co_await platform::task::Delay(HideDelaySeconds);
    }
    // Hidden explicitly before the event is entered, as the guard's destructor would only run
    // after RunEvent.
    loading.Hide();

    inputs_.ClearOpenLoading();
    if (!inputs_.RunEvent(eventId, eventType)) {
        platform::log::Logger::Warning("OpenFromNotification> Entering {} was refused: a reload runs", eventId);
    }
}

}  // namespace tobrins::ads
