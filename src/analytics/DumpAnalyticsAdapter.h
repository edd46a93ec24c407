#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "analytics/IAnalyticsModule.h"
#include "analytics/IErrorAnalytics.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics {

// The development back end: shows every event on the log and writes it, one JSON line per
// event, into a file of its own under the data directory. The writing runs on a worker thread of
// its own; the worker only ever sees the finished line, never the caller's event.
class DumpAnalyticsAdapter final : public IAnalyticsModule, public IErrorAnalytics {
public:
    static constexpr const char* DumpFileDirectory = "dump_analytics";
    // Each start writes a file of its own; the newest this many (the new one among them) are
    // kept, older ones are removed at the start.
    static constexpr std::size_t KeptFiles = 5;
    // A file stops growing at this size; later events of the run are only logged.
    static constexpr std::uint64_t MaxFileBytes = 4U * 1024U * 1024U;

    // The clock gives Unix seconds for the file's name.
    explicit DumpAnalyticsAdapter(std::filesystem::path persistentDirectory,
                                  std::function<std::int64_t()> unixSeconds = {});
    ~DumpAnalyticsAdapter() override;
    DumpAnalyticsAdapter(const DumpAnalyticsAdapter&) = delete;
    DumpAnalyticsAdapter& operator=(const DumpAnalyticsAdapter&) = delete;

    // Fails when the directory or the file cannot be made.
    platform::task::Task<> Initialize() override;
    void SendEvent(AnalyticsEventInfo& eventInfo) override;
    void SendPurchaseEvent(AnalyticsPurchaseEventInfo& eventInfo) override;
    platform::reactive::Observable<platform::reactive::Unit> AnaliticsInitilizedStream() const override {
        return initialized_;
    }
    // Writes what was sent before it, then closes the file; later events are dropped.
    void Dispose() override;
    void ReportError(common::ErrorData& errorData) override;

    // Absent until Initialize.
    const std::filesystem::path& DumpFilePath() const { return dumpFilePath_; }

    // The console line of an event.
    static std::string ConsoleLine(const AnalyticsEventInfo& eventInfo, const std::string& json);

private:
    void Enqueue(const AnalyticsEventInfo& eventInfo);
    void RunWriter();
    void ReportWriteFailure();
    void RemoveOldFiles(const std::filesystem::path& directory) const;

    std::filesystem::path persistentDirectory_;
    std::function<std::int64_t()> unixSeconds_;
    std::filesystem::path dumpFilePath_;
    std::ofstream file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> lines_;
    bool stopping_ = false;
    bool writeFailed_ = false;
    bool fileFull_ = false;
    std::uint64_t fileBytes_ = 0;
    bool writeFailureReported_ = false;
    bool disposed_ = false;
    std::thread worker_;
    platform::reactive::Subject<platform::reactive::Unit> initialized_;
};

}  // namespace tobrins::analytics
