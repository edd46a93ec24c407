#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "analytics/AnrManagerConfig.h"
#include "userdata/IAnrSupervisor.h"

namespace tobrins::analytics {

class IAnrSupervisorNative;

// Drives the native supervisor that reports the application as not responding when the main
// thread stalls: starts it with the configured timings, polls it once per frame for a report and
// hands each report to its listeners.
class AnrManager : public userdata::IAnrSupervisor {
public:
    using Token = std::uint64_t;
    using Listener = std::function<void(const std::string&)>;

    // Without a supervisor (nullptr) no report ever comes. The clock gives real seconds since
    // the application started.
    explicit AnrManager(std::shared_ptr<IAnrSupervisorNative> supervisor = nullptr,
                        std::function<double()> realtimeSinceStartup = {});
    ~AnrManager() override;

    // nullptr keeps the current configuration.
    void Initialize(const AnrManagerConfig* config);
    void Start();
    void Stop();
    void Dispose() { Stop(); }
    // A poll that fails is logged and the next tick polls again.
    void Tick();
    void PauseANRSupervisor() override;
    void ResumeANRSupervisor() override;
    void ForceANR();

    bool IsStarted() const { return isStarted_; }
    // The largest float value while no report has come.
    double SecondsSinceLastAnr() const;
    // True when an ANR was recorded less than 3 seconds of real time ago.
    bool HadAnrRecently() const override;
    const AnrManagerConfig& Config() const { return config_; }

    // Listeners may add and remove themselves from any thread.
    Token AddAnrReported(Listener listener);
    void RemoveAnrReported(Token token);

private:
    void CheckForAnr();

    std::shared_ptr<IAnrSupervisorNative> supervisor_;
    std::function<double()> realtime_;
    AnrManagerConfig config_;
    double lastAnrTime_ = 0.0;
    bool hasReport_ = false;
    bool supervisorState_ = false;
    bool isStarted_ = false;
    bool isCheckInProcess_ = false;
    mutable std::mutex listenersMutex_;
    std::vector<std::pair<Token, Listener>> listeners_;
    Token nextToken_ = 1;
};

}  // namespace tobrins::analytics
