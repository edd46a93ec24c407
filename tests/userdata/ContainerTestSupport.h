#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "SaverTestSupport.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "common/ServerTime.h"
#include "events/EventsService.h"
#include "platform/device/DeviceInfo.h"
#include "platform/json/Json.h"
#include "platform/time/FixedOffsetTimeZone.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/TimeZone.h"
#include "platform/time/WallClock.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"

namespace tobrins::userdata::test_support {

// The game clock's time in these tests.
inline constexpr std::int64_t Now = 1'700'000'000;
inline constexpr const char* DeviceId = "device-1";

// A saver over a fresh save directory with both containers on top, built the way the global root
// builds them, on a fixed game clock, device id and time zone (UTC).
class ContainerFixture : public SaverFixture {
protected:
    ContainerFixture() {
        common::ServerTime::SetCurrentUtcSource([this] { return gameClock_; });
        wallClock_.Set(platform::time::WallClock::FromUnixSeconds(Now - 100));
        platform::time::WallClock::SetCurrent(&wallClock_);
        platform::time::TimeZone::SetCurrent(&zone_);
        device_.SetDeviceUniqueIdentifier(DeviceId);
        platform::device::DeviceInfo::SetCurrent(&device_);
        common::DeviceUniqueIdentifierManager::ResetForTests();

        configs_.Parameters.InitialCoinCount = 100;
        configs_.Parameters.InitialElixirAmount = 20;
        configs_.Parameters.InitialJettonCount = 5;
        configs_.Wheel.MaxAdsLaunchCount = 3;
        configs_.Cards.Cards = {{"A"}, {"B"}};
        state::GlobalConfigSet globalSet;
        auto cones = std::make_shared<config::ConesConfig>();
        cones->Lines = {{"3", {"3"}}, {"line_5", {"line_5"}}};
        globalSet.ConesConfigs.insert_or_assign(config::AbTestGroup::A, std::move(cones));
        globalConfigs_.ReplaceConfigs(std::move(globalSet));
    }

    ~ContainerFixture() override {
        mode_.reset();
        global_.reset();
        common::DeviceUniqueIdentifierManager::ResetForTests();
        platform::device::DeviceInfo::SetCurrent(nullptr);
        platform::time::TimeZone::SetCurrent(nullptr);
        platform::time::WallClock::SetCurrent(nullptr);
        common::ServerTime::SetCurrentUtcSource({});
    }

    // New containers over the files as they are, as at a start of the game.
    void MakeContainers(std::string applicationVersion = "1.2.3") {
        // A new run has nothing buffered: what the last one did not write is gone, as after a kill.
        saver_.CleanBuffer();
        mode_.reset();
        global_ = std::make_unique<state::GlobalUserDataContainer>(saver_, std::move(applicationVersion));
        mode_ = std::make_unique<state::UserDataContainer>(configs_, saver_, *global_, globalConfigs_);
    }

    // The start-up steps: the global records first, the mode's after the mode's configs.
    void StartUp(std::string applicationVersion = "1.2.3") {
        MakeContainers(std::move(applicationVersion));
        global_->Initialize().GetResult();
        mode_->Initialize().GetResult();
    }

    // What the game scene does once it has started: both first-enter marks go, and are saved.
    void FinishSceneStart() {
        global_->FirstEnterData().ReadWrite().IsFirstEnter = false;
        mode_->FirstEnter().ReadWrite().IsFirstEnter = false;
        global_->ForceSave();
        mode_->ForceSave();
    }

    // Entering or leaving a live event, in the reload service's order.
    void SwitchMode(const std::string& eventId) {
        mode_->ForceSave();
        saver_.LockSaveFunctional();
        events::EventsService::SetCurrentEventId(eventId);
        mode_->Reload().GetResult();
        saver_.UnLockSaveFunctional();
        mode_->ForceSave();
    }

    std::filesystem::path ModeFile(const std::string& eventId, const std::string& name) const {
        return Root() / eventId / name;
    }

    static platform::json::Value ReadJson(const std::filesystem::path& path) {
        const std::optional<std::string> text = Read(path);
        return text ? platform::json::Parse(*text) : platform::json::Value();
    }

    std::int64_t gameClock_ = Now;
    platform::time::ManualWallClock wallClock_;
    platform::time::FixedOffsetTimeZone zone_{std::chrono::seconds(0)};
    platform::device::DeviceInfo device_;
    state::SpecificConfigContainer configs_;
    state::GlobalConfigContainer globalConfigs_;
    std::unique_ptr<state::GlobalUserDataContainer> global_;
    std::unique_ptr<state::UserDataContainer> mode_;
};

}  // namespace tobrins::userdata::test_support
