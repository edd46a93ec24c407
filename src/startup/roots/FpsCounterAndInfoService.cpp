/*
 * Copies the state of several services into the debug overlay's public fields at a fixed frame
 * interval. Tick counts frames and calls Update when the interval is full; Update rewrites the
 * fields and keeps no state of its own.
 */
#include "startup/roots/FpsCounterAndInfoService.h"

#include <utility>

#include "common/ServerTime.h"
#include "server/ConnectionChecker.h"
#include "state/GlobalUserDataContainer.h"
#include "ui/debug/FpsCounterAndInfo.h"
#include "userdata/CheatsData.h"

namespace tobrins::startup {

FpsCounterAndInfoService::FpsCounterAndInfoService(ui::debug::FpsCounterAndInfo& overlay,
                                                   state::GlobalUserDataContainer& globalUserData,
                                                   server::ConnectionChecker& connectionChecker,
                                                   std::string codeVersion)
    : overlay_(overlay),
      globalUserData_(globalUserData),
      connectionChecker_(connectionChecker),
      codeVersion_(std::move(codeVersion)) {}

void FpsCounterAndInfoService::Tick() {
    // With 30 frames per update, calls 1 to 29 return here and the 30th resets the counter and
    // refreshes, so the overlay gets nothing from Tick before then. At 60 frames a second that is
    // twice a second.
    if (++frames_ < FramesPerUpdate) {
        return;
    }
    frames_ = 0;
    Update();
}

void FpsCounterAndInfoService::Update() {
    // Update can also be called directly; it leaves the frame counter alone, so the next periodic
    // refresh does not move.
    overlay_.IsFastForwardCheatActive = globalUserData_.CheatsData().ReadOnly().IsFastForwardCheatActive();
    overlay_.InternetOk = connectionChecker_.IsInternetReachable();
    const auto& versions = globalUserData_.BalanceVersionData().ReadOnly();
    overlay_.MainBalance = versions.CurrentMainBalanceVersion.CurrentVersion;
    overlay_.EventBalance = versions.CurrentEventBalanceVersion.CurrentVersion;
    overlay_.CodeVersion = codeVersion_;
    // Cleared on each refresh, so text put here from elsewhere lasts only until the next one.
    overlay_.Info = std::string();
    overlay_.GameTime = ui::debug::FpsCounterAndInfo::FormatGameTime(common::ServerTime::CurrentLocal());
}

}  // namespace tobrins::startup
