/*
 * Turns the remote maintenance setting into a popup and into tasks that stay pending while that
 * popup is up. Initialize subscribes to configuration updates and then awaits a first check; each
 * update starts a further check of its own. The checks share the popup, so one that hides it also
 * releases the earlier ones still waiting.
 */
#include "startup/TechWorkController.h"

#include <functional>
#include <utility>

#include "config/FirebaseRemoteConfigContainer.h"
#include "config/FirebaseRemoteConfigsService.h"
#include "config/TechnicalWorkConfig.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"
#include "ui/popup/startupchecks/TechnicalWorkPopupProvider.h"

namespace tobrins::startup {

namespace {

const platform::log::FeatureLog& TechWorkLog() {
    static const platform::log::FeatureLog log("TechWork");
    return log;
}

}  // namespace

TechWorkController::TechWorkController(
    config::FirebaseRemoteConfigsService& firebaseRemoteConfigsService,
    const config::FirebaseRemoteConfigContainer& firebaseRemoteConfigContainer,
    ui::popup::startupchecks::TechnicalWorkPopupProvider& popup)
    : firebaseRemoteConfigsService_(firebaseRemoteConfigsService),
      firebaseRemoteConfigContainer_(firebaseRemoteConfigContainer),
      popup_(popup) {}

TechWorkController::~TechWorkController() {
    // The subscription's callback captures this, so it must not outlive the controller.
    Dispose();
}

platform::task::Task<> TechWorkController::Initialize(std::shared_ptr<const common::InitialArguments>) {
    // Subscribed before the first check is awaited: that check may wait for as long as maintenance
    // lasts, and only an update handled meanwhile can hide the popup and let it finish.
    disposable_.Add(firebaseRemoteConfigsService_.OnRemoteConfigUpdateStream().Subscribe(
        [this](platform::reactive::Unit) { OnConfigUpdate(); }));
    // Named: the compiler mishandles temporaries with destructors inside a co_await.
    platform::task::Task<> check = Check();
    co_await std::move(check);
}

void TechWorkController::Dispose() {
    disposable_.Clear();
}

void TechWorkController::OnConfigUpdate() {
    // Finished checks are dropped here, so the list does not grow with every update; those still
    // waiting are kept.
    std::erase_if(running_, [](const platform::task::Task<>& task) { return task.IsCompleted(); });
    running_.push_back(Check());
}

platform::task::Task<> TechWorkController::Check() {
    std::shared_ptr<config::TechnicalWorkConfig> config;
    if (!firebaseRemoteConfigContainer_.TryGetConfig(config)) {
        co_return;
    }
    if (config->IsEnabledForThisPlatform()) {
        // Tested before Show, so a repeated update during the same maintenance does not log its
        // start again.
        if (!popup_.IsShown()) {
            TechWorkLog().Log("Maintenance is on; the game waits until it is over");
        }
        popup_.Show();
    } else {
        if (popup_.IsShown()) {
            TechWorkLog().Log("Maintenance is over");
        }
        popup_.Hide();
    }
    // The condition looks at the popup, not at the config read above, so a check that began under
    // maintenance ends once a later check calls Hide. With the popup already hidden there is
    // nothing to wait for.
    const std::function<bool()> hidden = [this] { return !popup_.IsShown(); };
    platform::task::Task<> wait = platform::task::WaitUntil(hidden);
    co_await std::move(wait);
}

}  // namespace tobrins::startup
