#include "analytics/DumpAnalyticsAdapter.h"

#include <chrono>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "analytics/AnalyticsConfig.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics {

namespace {

std::string DumpFieldText(const AnalyticsEventInfo& eventInfo, const std::string& key) {
    const platform::json::Value* value = eventInfo.Find(key);
    if (value == nullptr || value->IsNull()) {
        return {};
    }
    if (value->IsString()) {
        return value->AsString();
    }
    return value->IsNumber() ? value->NumberText() : std::string();
}

std::string DumpTargetsText(const AnalyticsEventInfo& eventInfo) {
    if (eventInfo.AnalyticsToSend == AnalyticsEventInfo::AllAnalytics()) {
        return "(All)";
    }
    std::string text = "(";
    if (eventInfo.AnalyticsToSend != nullptr) {
        for (std::size_t i = 0; i < eventInfo.AnalyticsToSend->size(); ++i) {
            if (i > 0) {
                text += ", ";
            }
            text += NameOf((*eventInfo.AnalyticsToSend)[i]);
        }
    }
    return text + ")";
}

}  // namespace

DumpAnalyticsAdapter::DumpAnalyticsAdapter(std::filesystem::path persistentDirectory,
                                           std::function<std::int64_t()> unixSeconds)
    : persistentDirectory_(std::move(persistentDirectory)), unixSeconds_(std::move(unixSeconds)) {
    if (!unixSeconds_) {
        unixSeconds_ = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    }
}

DumpAnalyticsAdapter::~DumpAnalyticsAdapter() {
    Dispose();
}

platform::task::Task<> DumpAnalyticsAdapter::Initialize() {
    if (worker_.joinable()) {
        co_return;
    }
    const std::filesystem::path directory = persistentDirectory_ / DumpFileDirectory;
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        throw std::runtime_error("the dump directory " + directory.string() +
                                 " cannot be made: " + error.message());
    }
    dumpFilePath_ = directory / fmt::format("log_{}.txt", unixSeconds_());
    file_.open(dumpFilePath_, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!file_.is_open()) {
        throw std::runtime_error("the dump file " + dumpFilePath_.string() + " cannot be made");
    }
    {
        std::lock_guard lock(mutex_);
        disposed_ = false;
        stopping_ = false;
    }
    worker_ = std::thread([this] { RunWriter(); });
    initialized_.OnNext();
}

std::string DumpAnalyticsAdapter::ConsoleLine(const AnalyticsEventInfo& eventInfo, const std::string& json) {
    return fmt::format("<color=#2ECC71><b>AnalyticsEvent:  {} [{}-{}] {}</b> \n{}</color>", eventInfo.Name,
                       DumpFieldText(eventInfo, "session_index"), DumpFieldText(eventInfo, "event_index"),
                       DumpTargetsText(eventInfo), json);
}

void DumpAnalyticsAdapter::Enqueue(const AnalyticsEventInfo& eventInfo) {
    {
        std::lock_guard lock(mutex_);
        if (disposed_) {
            return;
        }
    }
    ReportWriteFailure();
    std::string json = eventInfo.ToString();
    // The log is the main thread's: the console line goes out here, the file line on the worker.
    platform::log::Logger::Log("{}", ConsoleLine(eventInfo, json));
    {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(json));
    }
    wake_.notify_one();
}

void DumpAnalyticsAdapter::SendEvent(AnalyticsEventInfo& eventInfo) {
    Enqueue(eventInfo);
}

void DumpAnalyticsAdapter::SendPurchaseEvent(AnalyticsPurchaseEventInfo& eventInfo) {
    Enqueue(eventInfo);
}

void DumpAnalyticsAdapter::RunWriter() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !lines_.empty(); });
        if (lines_.empty()) {
            return;
        }
        std::string line = std::move(lines_.front());
        lines_.pop_front();
        if (writeFailed_) {
            continue;
        }
        lock.unlock();
        file_ << line << '\n';
        // Each line reaches the file at once, so a crash loses none of the events before it.
        file_.flush();
        const bool failed = !file_.good();
        lock.lock();
        if (failed) {
            writeFailed_ = true;
        }
    }
}

void DumpAnalyticsAdapter::ReportWriteFailure() {
    bool report = false;
    {
        std::lock_guard lock(mutex_);
        report = writeFailed_ && !writeFailureReported_;
        writeFailureReported_ = writeFailureReported_ || writeFailed_;
    }
    if (report) {
        platform::log::Logger::Warning("AnalyticsDump> Writing {} failed; later events are only logged",
                                       dumpFilePath_.string());
    }
}

void DumpAnalyticsAdapter::ReportError(common::ErrorData& errorData) {
    platform::log::Logger::Error("Group: {}\nReason: {}\nStacktrace: {}", errorData.Group, errorData.Reason,
                                 errorData.StackTrace);
}

void DumpAnalyticsAdapter::Dispose() {
    {
        std::lock_guard lock(mutex_);
        if (disposed_) {
            return;
        }
        disposed_ = true;
        stopping_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) {
        worker_.join();
    }
    if (file_.is_open()) {
        file_.close();
    }
}

}  // namespace tobrins::analytics
