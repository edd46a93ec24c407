#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsEventBase.h"
#include "analytics/AnalyticsEventInfo.h"

namespace tobrins::analytics::events {

// The live-event state the measurement reads.
struct SpaceUsageEventsSources {
    std::function<bool()> IsMainMode;
    // How often the player entered the current live event, and that event's id.
    std::function<std::int32_t()> Visits;
    std::function<std::string()> AvailableEventId;
};

// "space_usage": the size of the saved data, of the main game's and the current live event's
// directories, and of every saved JSON file. Measured once before the first scene (sent at the
// first game-scene start, before that start's own measurement) and at every game-scene start.
class SpaceUsageEvents final : public AnalyticsEventBase {
public:
    // A file below the data directory: its path below it ("Main/level.json") and its size.
    struct FileEntry {
        std::string RelativePath;
        std::uint64_t Size = 0;
    };

    SpaceUsageEvents(IAnalytics& analytics, SpaceUsageEventsSources sources);

    // Once per process, before the first scene: the start-up measurement. One that fails is logged
    // and the first scene then reports its own measurement alone.
    static void BeforeSceneLoad();
    // Measures and sends; a measurement that fails is logged and nothing is sent.
    void SendEvent(const std::string& source);
    // One "space_usage" event over the data directory; no sources: "event" stays 0.
    static AnalyticsEventInfo GetAnalyticsEventInfo(const std::string& source,
                                                    const SpaceUsageEventsSources* events);

    static std::uint64_t GetFilesSize(const std::vector<FileEntry>& files);
    // The files whose path below the data directory begins with that name (ordinal).
    static std::uint64_t GetFilesInSubDirectorySize(const std::string& directoryName,
                                                    const std::vector<FileEntry>& files);
    static std::map<std::string, std::uint64_t> GetIndividualFileSizes(
        const std::vector<FileEntry>& jsonFiles);

    // A test starts a new "process": the start-up measurement taken again, the first start to come.
    static void ResetForTests();
    static bool HasBootstrapState() { return BootstrapState().has_value(); }
    // Seconds since the process started, for "realtime_since_startup"; the real clock unless a test
    // sets another.
    static void SetRealtimeSource(std::function<double()> source);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    static std::optional<AnalyticsEventInfo>& BootstrapState();
    static bool& IsFirstEvent();
    static std::function<double()>& RealtimeSource();

    SpaceUsageEventsSources sources_;
};

}  // namespace tobrins::analytics::events
