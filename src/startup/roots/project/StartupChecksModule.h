#pragma once

#include <memory>

#include "startup/roots/project/GlobalService.h"

namespace tobrins::userdata {
class RemoteActionsControlService;
}  // namespace tobrins::userdata
namespace tobrins::ui::popup::startupchecks {
class ForceUpdatePopupProvider;
class TechnicalWorkPopupProvider;
}  // namespace tobrins::ui::popup::startupchecks

namespace tobrins::startup {

class ForceUpdateController;
class InAppUpdateService;
class TechWorkController;
class ProjectContext;

// The start-up checks: the maintenance, the in-app update and the forced update with their popups,
// and the remote actions.
class StartupChecksModule final {
public:
    explicit StartupChecksModule(ProjectContext& ctx);
    ~StartupChecksModule();
    StartupChecksModule(const StartupChecksModule&) = delete;
    StartupChecksModule& operator=(const StartupChecksModule&) = delete;

    // The maintenance, in-app update and forced-update checks with their popups, and the remote
    // actions.
    void BindStartupChecks();

    ui::popup::startupchecks::ForceUpdatePopupProvider& ForceUpdatePopupProvider() const {
        return GlobalService(forceUpdatePopupProvider_, "ForceUpdatePopupProvider");
    }
    ui::popup::startupchecks::TechnicalWorkPopupProvider& TechnicalWorkPopupProvider() const {
        return GlobalService(technicalWorkPopupProvider_, "TechnicalWorkPopupProvider");
    }
    startup::TechWorkController& TechWorkController() const {
        return GlobalService(techWorkController_, "TechWorkController");
    }
    startup::InAppUpdateService& InAppUpdateService() const {
        return GlobalService(inAppUpdateService_, "InAppUpdateService");
    }
    startup::ForceUpdateController& ForceUpdateController() const {
        return GlobalService(forceUpdateController_, "ForceUpdateController");
    }
    userdata::RemoteActionsControlService& RemoteActionsControlService() const {
        return GlobalService(remoteActionsControlService_, "RemoteActionsControlService");
    }

    // What is built so far, for the modules built before it that read it later.
    userdata::RemoteActionsControlService* FindRemoteActionsControlService() const {
        return remoteActionsControlService_.get();
    }

private:
    friend class ProjectContext;

    ProjectContext& ctx_;

    // The root releases these in its one order across the modules (ProjectContext::ReleaseServices).
    // On the popup layer over the loading screen, for the whole run.
    ui::popup::startupchecks::ForceUpdatePopupProvider* forceUpdatePopupProvider_ = nullptr;
    ui::popup::startupchecks::TechnicalWorkPopupProvider* technicalWorkPopupProvider_ = nullptr;
    std::unique_ptr<startup::TechWorkController> techWorkController_;
    std::unique_ptr<startup::InAppUpdateService> inAppUpdateService_;
    std::unique_ptr<startup::ForceUpdateController> forceUpdateController_;
    std::unique_ptr<userdata::RemoteActionsControlService> remoteActionsControlService_;
};

}  // namespace tobrins::startup
