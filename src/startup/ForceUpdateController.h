#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/IAsyncInitializable.h"
#include "common/InitialArguments.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/IDisposable.h"
#include "platform/task/Task.h"
#include "startup/CodeVersionConfig.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::config {
class FirebaseRemoteConfigsService;
}
namespace tobrins::ui::popup::startupchecks {
class ForceUpdatePopupProvider;
}

namespace tobrins::startup {

// Keeps players off builds that are out of date: when the remote configuration names a build
// number ("android_build_number") greater than this build's, the forced-update popup blocks the
// game until the player leaves through its button. The check runs at start-up (which waits for
// good while the build is out of date) and after each later activation of remote values. The
// sign-in asks for the same popup when the game server refuses this build.
//
// This build has no store to send the player to: the popup says where the current version comes
// from, and its button quits the game.
class ForceUpdateController final : public common::IAsyncInitializable<common::InitialArguments>,
                                    public platform::reactive::IDisposable {
public:
    static constexpr const char* BuildNumberKey = "android_build_number";
    // How long the game stays after the button before it quits.
    static constexpr double QuitDelaySeconds = 2.0;

    ForceUpdateController(config::FirebaseRemoteConfigsService& firebaseRemoteConfigsService,
                          userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                          ui::popup::startupchecks::ForceUpdatePopupProvider& forceUpdatePopupProvider,
                          const CodeVersionConfig& codeVersionConfig);
    ~ForceUpdateController() override;
    ForceUpdateController(const ForceUpdateController&) = delete;
    ForceUpdateController& operator=(const ForceUpdateController&) = delete;

    // Never completes while the build is out of date.
    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments> arguments) override;
    // For a build the game server reports as out of date; false at once when the popup is already
    // up, otherwise it never completes.
    platform::task::Task<bool> GameIsOutdatedShowForceUpdate();
    void Dispose() override;

    bool Blocked() const { return blocked_; }

    // True, and never completing, when it put the popup up; false when the build is current (the
    // popup is then hidden) or the popup is up already.
    platform::task::Task<bool> CheckBuildNumberRelevance();

private:
    platform::task::Task<> Check_Initialization();
    void Check_Runtime();
    platform::task::Task<> RunCheck();
    // Whether the remote build number is greater than this build's. A number that cannot be read
    // on either side is logged and counts as no newer build.
    bool IsOutdated() const;
    void ShowPopup(bool gameIsOutdated);
    void UpdateButtonPressed();
    platform::task::Task<> QuitAfterDelay();
    // Checks once per frame on a condition that never holds.
    static platform::task::Task<> HoldForever();
    void DropFinished();

    config::FirebaseRemoteConfigsService& firebaseRemoteConfigsService_;
    userdata::IUserDataProxy<userdata::StatisticsData>& statistics_;
    ui::popup::startupchecks::ForceUpdatePopupProvider& forceUpdatePopupProvider_;
    const CodeVersionConfig& codeVersionConfig_;
    platform::reactive::CompositeDisposable disposable_;
    platform::reactive::Disposable popupCloseSubscription_;
    bool blocked_ = false;
    bool quitting_ = false;
    // Checks and the quit, started by events; they end with the controller.
    std::vector<platform::task::Task<>> running_;
};

}  // namespace tobrins::startup
