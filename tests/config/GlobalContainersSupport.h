/*
 * Gives config tests the player's global records on a controlled clock, time zone and device, plus
 * a reader for documents of the source tree. The fixture installs its own members as process-wide
 * sources, builds and initializes the container on top of them, and takes everything down in
 * reverse. Tests then set balance versions and drive tasks frame by frame to their result or
 * failure.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "common/DeviceUniqueIdentifierManager.h"
#include "common/ServerTime.h"
#include "platform/device/DeviceInfo.h"
#include "platform/task/Task.h"
#include "platform/time/FixedOffsetTimeZone.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/TimeZone.h"
#include "platform/time/WallClock.h"
#include "state/GlobalUserDataContainer.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::config::test_support {

// A document of the content pack of the source tree, by its path under content/configs/.
inline std::string ContentConfigText(const std::string& pathUnderConfigs) {
    // Built on the source directory set at compile time, so the working directory of the test run
    // does not matter. A file that cannot be opened fails the test and yields an empty text.
    std::ifstream file(std::string(TOBRINS_SOURCE_DIR) + "/content/configs/" + pathUnderConfigs);
    EXPECT_TRUE(file.good()) << pathUnderConfigs;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The game clock's time in these tests: 14 November 2023.
inline constexpr std::int64_t Now = 1'700'000'000;

// The player's global records over a fresh save directory, loaded as at a first start, on a fixed
// game clock and device id.
class GlobalRecordsFixture : public userdata::test_support::SaverFixture {
protected:
    // The clocks, zone and device are in place before the container is built and initialized, so
    // nothing it reads then comes from the real machine.
    GlobalRecordsFixture() {
        // The source reads now_ at each call, so a test moves server time by assigning to it; the
        // wall clock is set separately and does not follow.
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        wallClock_.Set(platform::time::WallClock::FromUnixSeconds(Now));
        platform::time::WallClock::SetCurrent(&wallClock_);
        platform::time::TimeZone::SetCurrent(&zone_);
        device_.SetDeviceUniqueIdentifier("device-1");
        platform::device::DeviceInfo::SetCurrent(&device_);
        common::DeviceUniqueIdentifierManager::ResetForTests();
        global_ = std::make_unique<state::GlobalUserDataContainer>(saver_, "1.2.3");
        global_->Initialize().GetResult();
    }
    // The container goes first, while its surroundings still exist. The global pointers are then
    // cleared, because they point to members of this fixture and would dangle in the next test.
    ~GlobalRecordsFixture() override {
        global_.reset();
        common::DeviceUniqueIdentifierManager::ResetForTests();
        platform::device::DeviceInfo::SetCurrent(nullptr);
        platform::time::TimeZone::SetCurrent(nullptr);
        platform::time::WallClock::SetCurrent(nullptr);
        common::ServerTime::SetCurrentUtcSource({});
    }

    state::GlobalUserDataContainer& Global() { return *global_; }

    // The event version is written as both current and upgrade target, so only the main balance
    // can have an upgrade waiting.
    void SetVersions(const std::string& current, const std::string& upgrade, const std::string& event) {
        auto& record = global_->BalanceVersionData().ReadWrite();
        record.CurrentMainBalanceVersion.CurrentVersion = current;
        record.CurrentMainBalanceVersion.VersionToUpgrade = upgrade;
        record.CurrentEventBalanceVersion.CurrentVersion = event;
        record.CurrentEventBalanceVersion.VersionToUpgrade = event;
    }

    // Runs frames until the task is over; then its result, or its failure thrown.
    template <typename T>
    T Await(platform::task::Task<T>& task) {
        // The limit of 50 frames turns a task that never ends into a failed test instead of a
        // hang.
        for (int frame = 0; frame < 50 && !task.IsCompleted(); ++frame) {
            RunFrame();
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    // Returns the text of the exception thrown through Await. A task that succeeds is itself a
    // test failure here and gives an empty string.
    template <typename T>
    std::string FailureOf(platform::task::Task<T>& task) {
        try {
            Await(task);
        } catch (const std::exception& error) {
            return error.what();
        }
        ADD_FAILURE() << "the task did not fail";
        return {};
    }

    std::int64_t now_ = Now;
    platform::time::ManualWallClock wallClock_;
    platform::time::FixedOffsetTimeZone zone_{std::chrono::seconds(0)};
    platform::device::DeviceInfo device_;
    std::unique_ptr<state::GlobalUserDataContainer> global_;
};

}  // namespace tobrins::config::test_support
