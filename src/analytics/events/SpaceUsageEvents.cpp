/*
 * Measures the saved data on disk and reports it as "space_usage" events. BeforeSceneLoad takes a
 * measurement early and parks it in process-wide static state; the first Subscribe sends that one
 * and then a fresh "start" measurement, and later ones send a single "main" or "event"
 * measurement. Every measurement goes through GetAnalyticsEventInfo, which lists the files once
 * and derives all sizes from that list.
 */
#include "analytics/events/SpaceUsageEvents.h"

#include <exception>
#include <string_view>
#include <system_error>
#include <utility>

#include "common/CurrentEvent.h"
#include "platform/log/Logger.h"
#include "platform/time/FrameClock.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::analytics::events {

namespace {

// substr shortens the length to what the text has, so a text shorter than the prefix compares
// unequal and does not throw.
bool SpaceUsageStartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Every file below the root with its path below it, '/'-separated.
std::vector<SpaceUsageEvents::FileEntry> SpaceUsageListFiles(const std::filesystem::path& root) {
    std::vector<SpaceUsageEvents::FileEntry> files;
    // Iterating a missing directory would throw; an empty list gives sizes of 0 instead. Other
    // file system errors are thrown to the caller and end the measurement.
    if (!std::filesystem::exists(root)) {
        return files;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        // generic_string writes '/' on every platform, which keeps the paths in the "files"
        // parameter the same everywhere.
        files.push_back({std::filesystem::relative(entry.path(), root).generic_string(), entry.file_size()});
    }
    return files;
}

}  // namespace

SpaceUsageEvents::SpaceUsageEvents(IAnalytics& analytics, SpaceUsageEventsSources sources)
    : AnalyticsEventBase(analytics, "SpaceUsageEvents"), sources_(std::move(sources)) {}

// A static inside the function is created on first use, so it is ready however early
// BeforeSceneLoad is called. Callers change the state through the returned reference.
std::optional<AnalyticsEventInfo>& SpaceUsageEvents::BootstrapState() {
    static std::optional<AnalyticsEventInfo> state;
    return state;
}

bool& SpaceUsageEvents::IsFirstEvent() {
    static bool first = true;
    return first;
}

std::function<double()>& SpaceUsageEvents::RealtimeSource() {
    static std::function<double()> source;
    return source;
}

void SpaceUsageEvents::SetRealtimeSource(std::function<double()> source) {
    RealtimeSource() = std::move(source);
}

// The clock given to SetRealtimeSource is kept.
void SpaceUsageEvents::ResetForTests() {
    BootstrapState().reset();
    IsFirstEvent() = true;
}

void SpaceUsageEvents::BeforeSceneLoad() {
    try {
        // No live-event sources exist for this static call, hence the null pointer and an "event"
        // size of 0.
        BootstrapState() = GetAnalyticsEventInfo("bootstrap", nullptr);
    } catch (const std::exception& exception) {
        BootstrapState().reset();
        platform::log::Logger::Error("SpaceUsageEvents: the start-up measurement failed: {}",
                                     exception.what());
    }
}

void SpaceUsageEvents::Subscribe(platform::reactive::CompositeDisposable&) {
    if (!IsFirstEvent()) {
        // Without an IsMainMode function the source counts as "main".
        SendEvent(sources_.IsMainMode && !sources_.IsMainMode() ? "event" : "main");
        return;
    }
    if (std::optional<AnalyticsEventInfo>& bootstrap = BootstrapState()) {
        AnalyticsEventInfo info = std::move(*bootstrap);
        // A moved-from optional still holds a value, so it is cleared explicitly; otherwise the
        // bootstrap event could be sent again with emptied contents.
        bootstrap.reset();
        Send(info);
    }
    SendEvent("start");
    // SendEvent catches a failed measurement itself, so the first start counts as done even when
    // "start" could not be measured.
    IsFirstEvent() = false;
}

void SpaceUsageEvents::SendEvent(const std::string& source) {
    try {
        AnalyticsEventInfo info = GetAnalyticsEventInfo(source, &sources_);
        Send(info);
    } catch (const std::exception& exception) {
        platform::log::Logger::Error("SpaceUsageEvents: the \"{}\" measurement failed: {}", source,
                                     exception.what());
    }
}

// With the main id "Main", the files Main/a.json of 100 bytes, Main/b.bin of 50 and Ev1/c.json of
// 30 give root_directory 180 and main_game 150. If Ev1 is the visited live event, "event" becomes
// 30. "files" lists a.json and c.json with their paths.
AnalyticsEventInfo SpaceUsageEvents::GetAnalyticsEventInfo(const std::string& source,
                                                           const SpaceUsageEventsSources* events) {
    const std::vector<FileEntry> allFiles =
        SpaceUsageListFiles(userdata::UserDataSaver::GlobalDirectoryPath());
    std::vector<FileEntry> jsonFiles;
    for (const FileEntry& file : allFiles) {
        // The ending is compared case-sensitively. Files of other kinds still count in the totals.
        if (file.RelativePath.ends_with(".json")) {
            jsonFiles.push_back(file);
        }
    }

    AnalyticsEventInfo info("space_usage", AnalyticsEventInfo::NonAppMetricaAnalytics());
    auto& parameters = info.Parameters;
    parameters.insert_or_assign("root_directory", static_cast<std::int64_t>(GetFilesSize(allFiles)));
    parameters.insert_or_assign("main_game", static_cast<std::int64_t>(GetFilesInSubDirectorySize(
                                                 std::string(common::CurrentEvent::MainEventId), allFiles)));
    parameters.insert_or_assign("event", std::int32_t{0});
    parameters.insert_or_assign("source", source);
    platform::json::Value::Object files;
    for (const auto& [path, size] : GetIndividualFileSizes(jsonFiles)) {
        files.emplace_back(path, static_cast<std::int64_t>(size));
    }
    parameters.insert_or_assign("files", platform::json::Value(std::move(files)));
    const double realtime =
        RealtimeSource() ? RealtimeSource()() : platform::time::FrameClock::Current().RealtimeSinceStartup();
    // Going through float limits the value to single precision before it is stored as a double.
    parameters.insert_or_assign("realtime_since_startup", static_cast<double>(static_cast<float>(realtime)));

    if (events != nullptr && events->Visits && events->Visits() > 0) {
        const std::string eventId = events->AvailableEventId ? events->AvailableEventId() : std::string();
        // Replaces the 0 written above; it stays in place when the event was not entered.
        parameters.insert_or_assign("event",
                                    static_cast<std::int64_t>(GetFilesInSubDirectorySize(eventId, allFiles)));
    }
    return info;
}

std::uint64_t SpaceUsageEvents::GetFilesSize(const std::vector<FileEntry>& files) {
    std::uint64_t total = 0;
    for (const FileEntry& file : files) {
        total += file.Size;
    }
    return total;
}

std::uint64_t SpaceUsageEvents::GetFilesInSubDirectorySize(const std::string& directoryName,
                                                           const std::vector<FileEntry>& files) {
    std::uint64_t total = 0;
    for (const FileEntry& file : files) {
        if (SpaceUsageStartsWith(file.RelativePath, directoryName)) {
            total += file.Size;
        }
    }
    return total;
}

std::map<std::string, std::uint64_t> SpaceUsageEvents::GetIndividualFileSizes(
    const std::vector<FileEntry>& jsonFiles) {
    std::map<std::string, std::uint64_t> sizes;
    for (const FileEntry& file : jsonFiles) {
        // The map orders the entries by path, and a repeated path keeps its last size.
        sizes.insert_or_assign(file.RelativePath, file.Size);
    }
    return sizes;
}

}  // namespace tobrins::analytics::events
