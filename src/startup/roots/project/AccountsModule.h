#pragma once

#include <memory>

#include "startup/roots/project/GlobalService.h"

namespace tobrins::server {
class AuthorizationService;
class DeepLinkService;
class IAuthorizationStateProvider;
class IProfileComparator;
class IProfileSaveDataSource;
class ISessionPlayerData;
class ProgressAndAuthManager;
class RemoveProgressService;
class ResendService;
class SaveProfileAnalyticsProvider;
class ServerContext;
class ServerProfileManager;
class ServerProfileService;
class SessionClientDataProvider;
}  // namespace tobrins::server

namespace tobrins::startup {

class ProjectContext;

// The player's account at the game server: the session, the sign-in, the server copy of the save,
// the removal of the progress, the deep links and the resending.
class AccountsModule final {
public:
    explicit AccountsModule(ProjectContext& ctx);
    ~AccountsModule();
    AccountsModule(const AccountsModule&) = delete;
    AccountsModule& operator=(const AccountsModule&) = delete;

    // The server context, the session description and the sign-in service, once the records exist.
    void BindAccounts();
    // Before the progress manager, which reports refused game starts to it.
    void BindProgressRemoval();
    // After the start-up checks: it hands the server's remote actions to their service.
    void BindProgressAndAuthManager();
    // After the progress manager, whose sign-in state they follow.
    void BindDeepLinksAndResend();

    server::ServerContext& ServerContext() const { return GlobalService(serverContext_, "ServerContext"); }
    // The server copy of the save folders, packed and applied; no state of its own.
    server::ServerProfileService& ServerProfileService() const {
        return GlobalService(serverProfileService_, "ServerProfileService");
    }
    // The session each game start describes.
    server::SessionClientDataProvider& SessionClientDataProvider() const {
        return GlobalService(sessionClientDataProvider_, "SessionClientDataProvider");
    }
    // Sign-in at the game server; the desktop has none of the providers' platform services.
    server::AuthorizationService& AuthorizationService() const {
        return GlobalService(authorizationService_, "AuthorizationService");
    }
    server::IAuthorizationStateProvider& IAuthorizationStateProvider() const;
    // The server copy of the save, sent at save points; the scene root subscribes its save points.
    server::ServerProfileManager& ServerProfileManager() const {
        return GlobalService(serverProfileManager_, "ServerProfileManager");
    }
    // The player's removal of the progress: its request, its cancel window and the wipe at start.
    server::RemoveProgressService& RemoveProgressService() const {
        return GlobalService(removeProgressService_, "RemoveProgressService");
    }
    // Which progress the player keeps around every sign-in; it alone applies a sign-in.
    server::ProgressAndAuthManager& ProgressAndAuthManager() const {
        return GlobalService(progressAndAuthManager_, "ProgressAndAuthManager");
    }
    // The links the game is opened with; the codes of the game's web domain are bound to the player.
    server::DeepLinkService& DeepLinkService() const {
        return GlobalService(deepLinkService_, "DeepLinkService");
    }
    server::SaveProfileAnalyticsProvider& SaveProfileAnalyticsProvider() const {
        return GlobalService(saveProfileAnalyticsProvider_, "SaveProfileAnalyticsProvider");
    }
    // Sends again what did not reach the server, when the connection or the sign-in returns.
    server::ResendService& ResendService() const { return GlobalService(resendService_, "ResendService"); }

private:
    friend class ProjectContext;

    ProjectContext& ctx_;

    // The root releases these in its one order across the modules (ProjectContext::ReleaseServices).
    std::unique_ptr<server::ServerContext> serverContext_;
    std::unique_ptr<server::ServerProfileService> serverProfileService_;
    std::unique_ptr<server::ISessionPlayerData> sessionPlayerData_;
    std::unique_ptr<server::SessionClientDataProvider> sessionClientDataProvider_;
    std::unique_ptr<server::AuthorizationService> authorizationService_;
    std::unique_ptr<server::IProfileSaveDataSource> profileSaveData_;
    std::unique_ptr<server::ServerProfileManager> serverProfileManager_;
    std::unique_ptr<server::IProfileComparator> profileComparator_;
    std::unique_ptr<server::RemoveProgressService> removeProgressService_;
    std::unique_ptr<server::ProgressAndAuthManager> progressAndAuthManager_;
    std::unique_ptr<server::DeepLinkService> deepLinkService_;
    std::unique_ptr<server::SaveProfileAnalyticsProvider> saveProfileAnalyticsProvider_;
    std::unique_ptr<server::ResendService> resendService_;
};

}  // namespace tobrins::startup
