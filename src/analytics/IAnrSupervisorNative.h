#pragma once

#include <cstdint>
#include <string>

namespace tobrins::analytics {

// The native supervisor that watches the main thread and keeps one report of a block until it is
// told the report was taken.
class IAnrSupervisorNative {
public:
    virtual ~IAnrSupervisorNative() = default;
    virtual void Create(std::int32_t timeoutCheckMs, std::int32_t checkIntervalMs,
                        std::int32_t falsePositiveDelayMs, std::int32_t maxReportSendWaitMs) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Disable() = 0;
    virtual void Enable() = 0;
    // Empty while there is no report.
    virtual std::string GetReport() = 0;
    virtual void ReportSent() = 0;
    virtual void GenerateAnrOnMainThreadTest() = 0;
};

// Where no native supervisor exists: it never has a report.
class DesktopAnrSupervisor final : public IAnrSupervisorNative {
public:
    void Create(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void Start() override {}
    void Stop() override {}
    void Disable() override {}
    void Enable() override {}
    std::string GetReport() override { return {}; }
    void ReportSent() override {}
    void GenerateAnrOnMainThreadTest() override {}
};

}  // namespace tobrins::analytics
