/*
 * Owns the services that load and reload the content, and lends them out by reference. A single
 * bind call fills all the pointers, so no accessor here can be used before it. Apart from the
 * level sets, each held object has an accessor.
 */
#pragma once

#include <memory>

#include "startup/roots/project/GlobalService.h"

namespace tobrins::field {
class LevelDataContainer;
}  // namespace tobrins::field
namespace tobrins::state {
class AbTestService;
class BalanceVersionService;
}  // namespace tobrins::state

namespace tobrins::startup {

class ApproveService;
class ContentLevelSets;
class GameSceneLoader;
class GlobalUserDataSyncHelper;
class LoadingScreenController;
class ReloadService;
class ProjectContext;

// The loading of the content and its reloads: the balance versions, the A/B tests, the levels, the
// scene loader, the loading screen and the reload service.
class ReloadModule final {
public:
    // Keeps the root's reference and builds nothing, so the root must outlive the module.
    explicit ReloadModule(ProjectContext& ctx);
    ~ReloadModule();
    // Without copies or moves the module's address is fixed, which the step stored in the reload
    // service relies on through its captured this.
    ReloadModule(const ReloadModule&) = delete;
    ReloadModule& operator=(const ReloadModule&) = delete;

    // Needs the events service and the tutorial loader to exist, as it passes their addresses to
    // the reload service.
    void BindReload();

    // The startup:: prefix is required: inside the class the plain name ApproveService means this
    // method, not the type. The same goes for the other startup types that share a name with their
    // accessor.
    startup::ApproveService& ApproveService() const {
        return GlobalService(approveService_, "ApproveService");
    }
    state::BalanceVersionService& BalanceVersionService() const {
        return GlobalService(balanceVersionService_, "BalanceVersionService");
    }
    startup::GlobalUserDataSyncHelper& GlobalUserDataSyncHelper() const {
        return GlobalService(globalUserDataSyncHelper_, "GlobalUserDataSyncHelper");
    }
    state::AbTestService& AbTestService() const { return GlobalService(abTestService_, "AbTestService"); }
    field::LevelDataContainer& LevelDataContainer() const {
        return GlobalService(levelDataContainer_, "LevelDataContainer");
    }
    startup::GameSceneLoader& GameSceneLoader() const {
        return GlobalService(gameSceneLoader_, "GameSceneLoader");
    }
    startup::LoadingScreenController& LoadingScreenController() const {
        return GlobalService(loadingScreenController_, "LoadingScreenController");
    }
    // RemoteConfigModule takes its before and after event reload streams from this service, so
    // BindReload has to precede BindServerRemoteConfigs.
    startup::ReloadService& ReloadService() const { return GlobalService(reloadService_, "ReloadService"); }

private:
    // Gives the root access to the pointers for its release order.
    friend class ProjectContext;

    ProjectContext& ctx_;

    // The root releases these in its one order across the modules (ProjectContext::ReleaseServices).
    std::unique_ptr<startup::ApproveService> approveService_;
    std::unique_ptr<state::BalanceVersionService> balanceVersionService_;
    std::unique_ptr<startup::GlobalUserDataSyncHelper> globalUserDataSyncHelper_;
    std::unique_ptr<state::AbTestService> abTestService_;
    // Has no accessor and so needs no namespace prefix. BindReload passes it to the level data
    // container.
    std::unique_ptr<ContentLevelSets> contentLevelSets_;
    std::unique_ptr<field::LevelDataContainer> levelDataContainer_;
    std::unique_ptr<startup::GameSceneLoader> gameSceneLoader_;
    // Was given references to many services of this and other modules, as well as the address of
    // the loading screen controller.
    std::unique_ptr<startup::ReloadService> reloadService_;
    std::unique_ptr<startup::LoadingScreenController> loadingScreenController_;
};

}  // namespace tobrins::startup
