/*
 * Controls a native watchdog and passes its reports on. Start creates and starts the supervisor
 * with the configured timings, Tick polls it, and CheckForAnr notes the time of a report, calls
 * the listeners and then acknowledges it. Two flags hold the state: isStarted_ for the whole run
 * and supervisorState_ for whether it is currently unpaused. Only the listener list is guarded by
 * a mutex.
 */
#include "analytics/AnrManager.h"

#include <chrono>
#include <exception>
#include <limits>

#include <fmt/format.h>

#include "analytics/IAnrSupervisorNative.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics {

std::string AnrManagerConfig::ToJson() const {
    // The doubled braces are fmt escapes for single literal ones.
    return fmt::format(
        "{{\"isEnabled\":{},\"timeoutCheckDurationMilliseconds\":{},\"checkIntervalMilliseconds\":{},"
        "\"falsePositiveCheckDelayMilliseconds\":{},\"maxReportSendWaitDurationMilliseconds\":{}}}",
        IsEnabled ? "true" : "false", TimeoutCheckDurationMilliseconds, CheckIntervalMilliseconds,
        FalsePositiveCheckDelayMilliseconds, MaxReportSendWaitDurationMilliseconds);
}

// A null supervisor is replaced by the desktop one, which is why the other methods use supervisor_
// without a null check.
AnrManager::AnrManager(std::shared_ptr<IAnrSupervisorNative> supervisor,
                       std::function<double()> realtimeSinceStartup)
    : supervisor_(supervisor != nullptr ? std::move(supervisor) : std::make_shared<DesktopAnrSupervisor>()),
      realtime_(std::move(realtimeSinceStartup)) {
    // The fallback clock counts from this constructor; that is enough, since only differences
    // between its readings are used.
    if (!realtime_) {
        const auto started = std::chrono::steady_clock::now();
        realtime_ = [started] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        };
    }
}

AnrManager::~AnrManager() = default;

void AnrManager::Initialize(const AnrManagerConfig* config) {
    if (config == nullptr) {
        platform::log::Logger::Warning("ANR config is null. Config in use {}", config_.ToJson());
        return;
    }
    // A supervisor already running follows the new settings: a disabled watchdog stops at once.
    const bool wasStarted = isStarted_;
    // Stop has to run under the old configuration. It returns early when IsEnabled is false, so
    // assigning a disabling configuration first would leave the supervisor running.
    if (wasStarted) {
        Stop();
    }
    config_ = *config;
    platform::log::Logger::Log("ANR new config is set. Config in use {}", config_.ToJson());
    if (wasStarted) {
        // Start checks the new settings itself, so a disabling configuration leaves the watchdog
        // stopped.
        Start();
    }
}

void AnrManager::Start() {
    if (!config_.IsEnabled || isStarted_) {
        return;
    }
    supervisorState_ = true;
    isStarted_ = true;
    supervisor_->Create(config_.TimeoutCheckDurationMilliseconds, config_.CheckIntervalMilliseconds,
                        config_.FalsePositiveCheckDelayMilliseconds,
                        config_.MaxReportSendWaitDurationMilliseconds);
    supervisor_->Start();
}

void AnrManager::Stop() {
    if (!config_.IsEnabled || !isStarted_) {
        return;
    }
    supervisorState_ = false;
    isStarted_ = false;
    supervisor_->Stop();
}

// Pausing leaves isStarted_ set, so Tick goes on polling; supervisorState_ keeps a second pause
// from calling Disable again.
void AnrManager::PauseANRSupervisor() {
    if (!config_.IsEnabled || !isStarted_ || !supervisorState_) {
        return;
    }
    supervisorState_ = false;
    supervisor_->Disable();
}

void AnrManager::ResumeANRSupervisor() {
    if (!config_.IsEnabled || !isStarted_ || supervisorState_) {
        return;
    }
    supervisorState_ = true;
    supervisor_->Enable();
}

void AnrManager::Tick() {
    // The in-process flag stops a listener that leads back into Tick from starting a nested poll.
    if (!config_.IsEnabled || !isStarted_ || isCheckInProcess_) {
        return;
    }
    CheckForAnr();
}

void AnrManager::CheckForAnr() {
    isCheckInProcess_ = true;
    try {
        const std::string report = supervisor_->GetReport();
        if (!report.empty()) {
            // Recorded before the listeners run, so one that asks HadAnrRecently already gets the
            // new time.
            lastAnrTime_ = realtime_();
            hasReport_ = true;
            std::vector<std::pair<Token, Listener>> listeners;
            {
                // The list is copied under the lock and called outside it. A listener may then add
                // or remove entries without deadlocking on the non-recursive mutex, but one
                // removed during delivery can still receive this report.
                std::lock_guard lock(listenersMutex_);
                listeners = listeners_;
            }
            for (const auto& [token, listener] : listeners) {
                try {
                    listener(report);
                } catch (...) {
                    // The report is still taken: a listener that fails would otherwise see it
                    // again on every frame.
                    platform::log::Logger::Warning(
                        "AnrManager> A report listener failed: {}",
                        platform::log::DescribeException(std::current_exception()));
                }
            }
            supervisor_->ReportSent();
        }
    } catch (...) {
        // One failed poll must not end the watch for the rest of the run.
        platform::log::Logger::Warning("AnrManager> A poll of the supervisor failed: {}",
                                       platform::log::DescribeException(std::current_exception()));
    }
    // Reached after a failed poll as well, since the handler above swallows the exception; a flag
    // left set would block every later Tick.
    isCheckInProcess_ = false;
}

double AnrManager::SecondsSinceLastAnr() const {
    return hasReport_ ? realtime_() - lastAnrTime_ : static_cast<double>(std::numeric_limits<float>::max());
}

bool AnrManager::HadAnrRecently() const {
    // The limit is exclusive: a report at 100.0 is recent at 102.5, but no longer at 103.0.
    return hasReport_ && SecondsSinceLastAnr() < 3.0;
}

void AnrManager::ForceANR() {
    supervisor_->Start();
    supervisor_->GenerateAnrOnMainThreadTest();
}

AnrManager::Token AnrManager::AddAnrReported(Listener listener) {
    std::lock_guard lock(listenersMutex_);
    // Tokens count up from 1, so 0 is free for callers to mean "not registered", as AnrService
    // does.
    const Token token = nextToken_++;
    listeners_.emplace_back(token, std::move(listener));
    return token;
}

void AnrManager::RemoveAnrReported(Token token) {
    std::lock_guard lock(listenersMutex_);
    // An unknown or already removed token matches nothing and changes nothing.
    std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
}

}  // namespace tobrins::analytics
