/*
 * Gives a test its own temporary data directory, a preferences store inside it and a wall clock
 * installed as the process-wide current one. The constructor sets these up, ReloadPreferences()
 * swaps the store as a restart would, and the destructor undoes it all. The static helpers build
 * records and event maps from plain numbers, so expected values can be worked out by hand.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/AnalyticsEventInfo.h"
#include "analytics/FileMessageStorage.h"
#include "analytics/StorageRecord.h"
#include "platform/codec/Guid.h"
#include "platform/device/Preferences.h"
#include "platform/task/FrameLoopFixture.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"

namespace tobrins::analytics::testing {

// A data directory of the test's own with its preferences store, a manual wall clock and a frame
// loop: all the own analytics client touches.
class OstrelFixture : public platform::task::FrameLoopFixture {
protected:
    // The GUID in the name keeps fixtures that run at the same time out of each other's files.
    OstrelFixture()
        : dataDirectory_(std::filesystem::temp_directory_path() /
                         ("ostrel-" + platform::codec::Guid::NewV4TextN())) {
        std::filesystem::create_directories(dataDirectory_);
        preferences_ = std::make_unique<platform::device::Preferences>(dataDirectory_ / "preferences.json");
        platform::time::WallClock::SetCurrent(&wallClock_);
    }
    // The global clock pointer is cleared before wallClock_ dies, and the store goes before its
    // directory. The error_code overload keeps a failed removal from throwing out of a destructor.
    ~OstrelFixture() override {
        platform::time::WallClock::SetCurrent(nullptr);
        preferences_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDirectory_, ignored);
    }

    std::filesystem::path StoreDirectory() const { return dataDirectory_ / "OstrelAnalytics"; }

    // What a restart finds: a new preferences store over the same file.
    void ReloadPreferences() {
        // Saving first puts unsaved changes into the file that the next store opens. References to
        // the old store dangle after the assignment.
        preferences_->Save();
        preferences_ = std::make_unique<platform::device::Preferences>(dataDirectory_ / "preferences.json");
    }

public:
    static StorageRecord Record(std::int64_t unixSeconds, std::string message) {
        return StorageRecord{platform::time::WallClock::FromUnixSeconds(unixSeconds), std::move(message)};
    }
    // {"n":<n>} stored at second 1000 + n.
    static StorageRecord Numbered(int n) { return Record(1000 + n, "{\"n\":" + std::to_string(n) + "}"); }
    // Both ends are included: (1, 3) gives seconds 1001 to 1003. If first is greater than last,
    // the result is empty.
    static std::vector<StorageRecord> NumberedRange(int first, int last) {
        std::vector<StorageRecord> records;
        for (int n = first; n <= last; ++n) {
            records.push_back(Numbered(n));
        }
        return records;
    }
    // A JSON object whose text is exactly `length` bytes long.
    static std::string MessageOfLength(std::size_t length) {
        const std::string head = "{\"v\":\"";
        const std::string tail = "\"}";
        // The frame takes 6 + 2 bytes, so a length of 10 leaves two x's. The length must be at
        // least 8, because the unsigned subtraction wraps below that.
        return head + std::string(length - head.size() - tail.size(), 'x') + tail;
    }

    static AnalyticsEventInfo::ParameterMap Event(const std::string& name, int number = 0) {
        AnalyticsEventInfo::ParameterMap map;
        map.insert_or_assign("event_name", platform::json::Value(name));
        map.insert_or_assign("number", platform::json::Value(number));
        return map;
    }

protected:
    std::filesystem::path dataDirectory_;
    std::unique_ptr<platform::device::Preferences> preferences_;
    platform::time::ManualWallClock wallClock_{platform::time::WallClock::FromUnixSeconds(1'700'000'000)};
};

}  // namespace tobrins::analytics::testing
