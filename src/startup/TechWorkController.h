#pragma once

#include <memory>
#include <vector>

#include "common/IAsyncInitializable.h"
#include "common/InitialArguments.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"
#include "platform/task/Task.h"

namespace tobrins::config {
class FirebaseRemoteConfigContainer;
class FirebaseRemoteConfigsService;
}  // namespace tobrins::config
namespace tobrins::ui::popup::startupchecks {
class TechnicalWorkPopupProvider;
}

namespace tobrins::startup {

// Holds the game while the remote configuration announces maintenance for this platform
// ("technical_work_prod"): the technical-work popup shows, at start-up instead of the game or over
// the running game, and every check waits until a later activation of remote values withdraws the
// announcement and hides it. A missing or unreadable value means no maintenance.
class TechWorkController final : public common::IAsyncInitializable<common::InitialArguments>,
                                 public platform::reactive::IDisposable {
public:
    TechWorkController(config::FirebaseRemoteConfigsService& firebaseRemoteConfigsService,
                       const config::FirebaseRemoteConfigContainer& firebaseRemoteConfigContainer,
                       ui::popup::startupchecks::TechnicalWorkPopupProvider& popup);
    ~TechWorkController() override;
    TechWorkController(const TechWorkController&) = delete;
    TechWorkController& operator=(const TechWorkController&) = delete;

    // Completes when no maintenance holds.
    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments> arguments) override;
    void Dispose() override;

    // Shows or hides the popup from the active value, then waits while it is up.
    platform::task::Task<> Check();

private:
    void OnConfigUpdate();

    config::FirebaseRemoteConfigsService& firebaseRemoteConfigsService_;
    const config::FirebaseRemoteConfigContainer& firebaseRemoteConfigContainer_;
    ui::popup::startupchecks::TechnicalWorkPopupProvider& popup_;
    platform::reactive::CompositeDisposable disposable_;
    // The checks started by updates; they end with the controller.
    std::vector<platform::task::Task<>> running_;
};

}  // namespace tobrins::startup
