/*
 * Compares a build number from the remote config with the build's own and, when the remote one is
 * higher, shows the update popup and holds the caller. Initialize checks the values already
 * active, fetches new ones and checks again, then repeats the check on each config update. A check
 * that shows the popup never completes, which is what stops start-up. blocked_ tells that the
 * popup is up, and running_ keeps the tasks that nobody awaits.
 */
#include "startup/ForceUpdateController.h"

#include <charconv>
#include <functional>
#include <system_error>
#include <utility>

#include "common/PlatformExtension.h"
#include "config/FirebaseRemoteConfigsService.h"
#include "config/RemoteValue.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"
#include "ui/popup/startupchecks/ForceUpdatePopupProvider.h"

namespace tobrins::startup {

namespace {

const platform::log::FeatureLog& ForceUpdateLog() {
    static const platform::log::FeatureLog log("ForceUpdate");
    return log;
}

// A decimal 64-bit integer, blanks around it allowed.
std::optional<std::int64_t> BuildNumberOf(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return std::nullopt;
    }
    // One past the last character that is not blank: for " 42 " first is 1 and last is 3. The
    // search cannot fail, since the check above found such a character.
    const std::size_t last = text.find_last_not_of(" \t\r\n") + 1;
    // std::from_chars accepts a minus sign but no plus sign, so the plus is skipped by hand.
    if (text[first] == '+') {
        ++first;
    }
    std::int64_t number = 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // Refuses a lone "+", a number beyond 64 bits and trailing characters, as in "12a".
    if (begin == end || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

ForceUpdateController::ForceUpdateController(
    config::FirebaseRemoteConfigsService& firebaseRemoteConfigsService,
    userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
    ui::popup::startupchecks::ForceUpdatePopupProvider& forceUpdatePopupProvider,
    const CodeVersionConfig& codeVersionConfig)
    : firebaseRemoteConfigsService_(firebaseRemoteConfigsService),
      statistics_(statistics),
      forceUpdatePopupProvider_(forceUpdatePopupProvider),
      codeVersionConfig_(codeVersionConfig) {}

ForceUpdateController::~ForceUpdateController() {
    Dispose();
    // Dispose leaves this subscription alone, so the popup's button keeps working after it; the
    // handler captures this and must end with the object.
    popupCloseSubscription_.Dispose();
}

platform::task::Task<> ForceUpdateController::Initialize(std::shared_ptr<const common::InitialArguments>) {
    platform::task::Task<> check = Check_Initialization();
    co_await std::move(check);
    // blocked_ can be true here when GameIsOutdatedShowForceUpdate put the popup up in the
    // meantime; a check that shows it itself does not return.
    if (!blocked_) {
        disposable_.Add(firebaseRemoteConfigsService_.OnRemoteConfigUpdateStream().Subscribe(
            [this](platform::reactive::Unit) { Check_Runtime(); }));
    }
}

void ForceUpdateController::Dispose() {
    disposable_.Clear();
}

platform::task::Task<> ForceUpdateController::Check_Initialization() {
    // Each task is named: the compiler mishandles temporaries with destructors inside a co_await.
    platform::task::Task<bool> withActiveValues = CheckBuildNumberRelevance();
    const bool shown = co_await std::move(withActiveValues);
    if (shown) {
        co_return;
    }
    platform::task::Task<> fetch = firebaseRemoteConfigsService_.FetchDataAsyncAndActivate();
    co_await std::move(fetch);
    platform::task::Task<bool> withFetchedValues = CheckBuildNumberRelevance();
    // The result is not needed: an outdated build is held inside the call, and otherwise start-up
    // goes on.
    co_await std::move(withFetchedValues);
}

void ForceUpdateController::Check_Runtime() {
    DropFinished();
    // The event handler cannot await, so the task is stored. A check that blocks the game stays in
    // the list as long as the controller lives.
    running_.push_back(RunCheck());
}

platform::task::Task<> ForceUpdateController::RunCheck() {
    platform::task::Task<bool> check = CheckBuildNumberRelevance();
    co_await std::move(check);
}

bool ForceUpdateController::IsOutdated() const {
    config::RemoteValue value;
    if (!firebaseRemoteConfigsService_.TryGetRemoteValue(BuildNumberKey, value)) {
        // Without a remote value the build counts as current, as it does below when either number
        // is unusable, so faulty configuration locks nobody out.
        return false;
    }
    const std::optional<std::int64_t> remote = BuildNumberOf(value.Text);
    if (!remote) {
        ForceUpdateLog().Warning("The remote value {} is no build number: \"{}\"; no forced update",
                                 BuildNumberKey, value.Text);
        return false;
    }
    const std::int64_t local = codeVersionConfig_.BuildNumber;
    if (local <= 0) {
        ForceUpdateLog().Warning("The build has no build number to compare with {}; no forced update",
                                 *remote);
        return false;
    }
    // Equal numbers pass: with a local 120, a remote 120 lets the game run and 121 blocks it.
    return *remote > local;
}

platform::task::Task<bool> ForceUpdateController::CheckBuildNumberRelevance() {
    if (!IsOutdated()) {
        // A config update that lowers the remote number therefore takes the popup away again.
        forceUpdatePopupProvider_.Hide();
        blocked_ = false;
        co_return false;
    }
    // The popup is already up, so it is not shown twice and the version is not recorded again.
    if (blocked_) {
        co_return false;
    }
    // Shown before the save, so a failing save cannot keep the popup from the player.
    ShowPopup(false);
    try {
        statistics_.ReadWrite().VersionHistory.insert_or_assign(codeVersionConfig_.Version, true);
        statistics_.ForceSave();
    } catch (const std::exception& error) {
        ForceUpdateLog().Error("The version history could not be saved: {}", error.what());
    }
    // Held here for good: the game goes no further on this build.
    platform::task::Task<> forever = HoldForever();
    co_await std::move(forever);
    co_return true;
}

// Blocks without comparing build numbers. Returns false at once if the popup is already up;
// otherwise the caller is held for good.
platform::task::Task<bool> ForceUpdateController::GameIsOutdatedShowForceUpdate() {
    if (blocked_) {
        co_return false;
    }
    ShowPopup(true);
    platform::task::Task<> forever = HoldForever();
    co_await std::move(forever);
    co_return true;
}

void ForceUpdateController::ShowPopup(bool gameIsOutdated) {
    if (gameIsOutdated) {
        ForceUpdateLog().Log("The game server refuses this build; the game waits for an update");
    } else {
        ForceUpdateLog().Log("A newer build is out; the game waits for an update");
    }
    // Ends the subscription of an earlier showing, so one press is not handled twice.
    popupCloseSubscription_.Dispose();
    // Subscribed before Show, so no press can come ahead of the handler.
    popupCloseSubscription_ = forceUpdatePopupProvider_.CloseStream().Subscribe(
        [this](platform::reactive::Unit) { UpdateButtonPressed(); });
    forceUpdatePopupProvider_.Show(gameIsOutdated);
    blocked_ = true;
}

void ForceUpdateController::UpdateButtonPressed() {
    if (quitting_) {
        return;
    }
    // Never reset, so further presses during the delay do not start a second quit.
    quitting_ = true;
    DropFinished();
    // Stored to keep the task owned while the delay runs; finished tasks are dropped first.
    running_.push_back(QuitAfterDelay());
}

platform::task::Task<> ForceUpdateController::QuitAfterDelay() {
    // No store to open on this platform: the popup has told the player where the update is.
    ForceUpdateLog().Log("The player leaves this build for an update; the game quits");
    platform::task::Task<> delay = platform::task::Delay(QuitDelaySeconds);
    co_await std::move(delay);
    common::PlatformExtension::QuitGame();
}

platform::task::Task<> ForceUpdateController::HoldForever() {
    // The condition never becomes true, so whoever awaits this coroutine is never resumed.
    const std::function<bool()> never = [] { return false; };
    platform::task::Task<> wait = platform::task::WaitUntil(never);
    co_await std::move(wait);
}

void ForceUpdateController::DropFinished() {
    // Only completed tasks go; checks held by the popup and a pending quit stay.
    std::erase_if(running_, [](const platform::task::Task<>& task) { return task.IsCompleted(); });
}

}  // namespace tobrins::startup
