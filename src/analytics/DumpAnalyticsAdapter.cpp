/*
 * Writes analytics events to a dump file through a queue between the sending threads and one
 * writer thread. Initialize prepares the file and starts the writer, the send methods turn an
 * event into text and queue it, and Dispose lets the writer empty the queue before the file is
 * closed. The mutex guards the queue, the flags and the byte count, while the stream belongs to
 * the writer as long as it runs. Events sent before Initialize wait in the queue until the writer
 * starts.
 */
#include "analytics/DumpAnalyticsAdapter.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "analytics/AnalyticsConfig.h"
#include "platform/log/DebugLog.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics {

namespace {

// A missing field, a null and any value that is neither text nor number all give empty text, so a
// console line can be built from any event.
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
    // This compares the pointers, not the lists: a separate list that names every target is still
    // written out name by name. A null list gives "()".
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
    // An empty function would throw when called, so the system clock takes its place.
    if (!unixSeconds_) {
        unixSeconds_ = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    }
}

// A std::thread destroyed while still joinable ends the program, so the writer has to be joined
// here if nobody called Dispose.
DumpAnalyticsAdapter::~DumpAnalyticsAdapter() {
    Dispose();
}

platform::task::Task<> DumpAnalyticsAdapter::Initialize() {
    // A second call while the writer is still held does nothing: no new file and no second signal.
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
    // Runs before the new file exists, so the count below leaves a place for it.
    RemoveOldFiles(directory);
    dumpFilePath_ = directory / fmt::format("log_{}.txt", unixSeconds_());
    file_.open(dumpFilePath_, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!file_.is_open()) {
        throw std::runtime_error("the dump file " + dumpFilePath_.string() + " cannot be made");
    }
    // The events carry the device's id: readable by the user alone.
    std::filesystem::permissions(dumpFilePath_,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, error);
    if (error) {
        file_.close();
        throw std::runtime_error("the dump file " + dumpFilePath_.string() +
                                 " cannot be made private: " + error.message());
    }
    {
        // The flags are reset before the thread starts; a leftover stopping_ would make the writer
        // return as soon as the queue is empty.
        std::lock_guard lock(mutex_);
        disposed_ = false;
        stopping_ = false;
        fileBytes_ = 0;
        fileFull_ = false;
    }
    // Started last, so none of the failures above leaves a thread running.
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
    // Called with the mutex released, because it takes the same non-recursive mutex itself.
    ReportWriteFailure();
    std::string json = eventInfo.ToString();
    // The log is the main thread's: the console line goes out here, the file line on the worker.
    // Every event makes one, so a plain run leaves them to the dump file.
    if (platform::log::DebugLog::IsEnabled()) {
        platform::log::DebugLog::Write("{}", ConsoleLine(eventInfo, json));
    }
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
    // The store's proof of purchase stays out of a file anyone with the device can read.
    AnalyticsEventInfo written = eventInfo;
    // The erase is done on the local copy, and an event without a receipt is queued as it is.
    if (const auto receipt = written.Parameters.find("receipt"); receipt != written.Parameters.end()) {
        written.Parameters.erase(receipt);
    }
    Enqueue(written);
}

void DumpAnalyticsAdapter::RunWriter() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !lines_.empty(); });
        // The wait ends with an empty queue only when stopping, so lines queued before the stop
        // are still written first.
        if (lines_.empty()) {
            return;
        }
        std::string line = std::move(lines_.front());
        lines_.pop_front();
        // After a failure or a full file the lines are still taken off and discarded, so the queue
        // does not grow and Dispose can finish.
        if (writeFailed_ || fileFull_) {
            continue;
        }
        // The extra byte is the newline. With 4194300 bytes counted, a line of 3 still fits
        // (4194304 in all) and a line of 4 does not. The first line that does not fit closes the
        // file to all later ones, even shorter ones.
        if (fileBytes_ + line.size() + 1 > MaxFileBytes) {
            fileFull_ = true;
            continue;
        }
        fileBytes_ += line.size() + 1;
        // The disk work happens without the lock, so senders can go on queueing meanwhile.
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

// The writer only sets flags; the warning is logged here, on the thread of the next event sent. It
// goes out once, and when both flags are set the text says the file is full.
void DumpAnalyticsAdapter::ReportWriteFailure() {
    bool report = false;
    bool full = false;
    {
        std::lock_guard lock(mutex_);
        report = (writeFailed_ || fileFull_) && !writeFailureReported_;
        full = fileFull_;
        writeFailureReported_ = writeFailureReported_ || writeFailed_ || fileFull_;
    }
    if (report) {
        platform::log::Logger::Warning("AnalyticsDump> {} {}; later events are only logged",
                                       full ? "Full:" : "Writing failed:", dumpFilePath_.string());
    }
}

void DumpAnalyticsAdapter::RemoveOldFiles(const std::filesystem::path& directory) const {
    // The files of earlier starts, oldest first by the seconds in their names; other files stay.
    std::vector<std::pair<std::int64_t, std::filesystem::path>> files;
    std::error_code error;
    // If the directory cannot be opened, the error code form gives an empty range and nothing is
    // removed.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(error) || name.size() <= 8 || !name.starts_with("log_") ||
            !name.ends_with(".txt")) {
            continue;
        }
        // The prefix and the suffix take 4 characters each: "log_1700000000.txt" has 18, so the 10
        // from position 4 are kept.
        const std::string digits = name.substr(4, name.size() - 8);
        std::int64_t seconds = 0;
        const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
        // The number must fill the whole middle part: "log_12a.txt" stops at the "a" and is left
        // alone.
        if (failure == std::errc() && end == digits.data() + digits.size()) {
            files.emplace_back(seconds, entry.path());
        }
    }
    if (files.size() < KeptFiles) {
        return;
    }
    std::sort(files.begin(), files.end());
    // With 7 old files, 7 - 4 = 3 of the oldest go, and the 4 left make five with the new one.
    const std::size_t removed = files.size() - (KeptFiles - 1);
    for (std::size_t i = 0; i < removed; ++i) {
        // A file that cannot be removed costs a warning, and the loop goes on to the next.
        std::filesystem::remove(files[i].second, error);
        if (error) {
            platform::log::Logger::Warning("AnalyticsDump> {} cannot be removed: {}",
                                           files[i].second.string(), error.message());
        }
    }
}

// Errors go straight to the log, not through the queue, so they are reported after Dispose too.
void DumpAnalyticsAdapter::ReportError(common::ErrorData& errorData) {
    platform::log::Logger::Error("Group: {}\nReason: {}\nStacktrace: {}", errorData.Group, errorData.Reason,
                                 errorData.StackTrace);
}

void DumpAnalyticsAdapter::Dispose() {
    {
        std::lock_guard lock(mutex_);
        // Makes a repeated call harmless, such as the destructor's after an explicit Dispose.
        if (disposed_) {
            return;
        }
        disposed_ = true;
        stopping_ = true;
    }
    // The lock is released by now; the writer needs it to wake and drain the queue, so joining
    // while holding it would never end.
    wake_.notify_one();
    if (worker_.joinable()) {
        worker_.join();
    }
    // Closed only after the join, since the writer uses the stream without the lock.
    if (file_.is_open()) {
        file_.close();
    }
}

}  // namespace tobrins::analytics
