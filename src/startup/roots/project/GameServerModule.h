#pragma once

#include <memory>

#include "startup/roots/project/GlobalService.h"

namespace tobrins::platform::http {
class CurlHttpClient;
}  // namespace tobrins::platform::http
namespace tobrins::server {
class ClientController;
class ConnectionChecker;
class ServerTimeSynchronizer;
class TobrinsServer;
class TransactionSender;
}  // namespace tobrins::server

namespace tobrins::startup {

class ProjectContext;

// The game server's client: its HTTP client, the connection check, the transaction sender and the
// server's clock.
class GameServerModule final {
public:
    explicit GameServerModule(ProjectContext& ctx);
    ~GameServerModule();
    GameServerModule(const GameServerModule&) = delete;
    GameServerModule& operator=(const GameServerModule&) = delete;

    // The HTTP client, the connection check and the game-server client, online when the template
    // names a game server; then the transaction sender and the server's clock.
    void BindGameServerClient();

    server::ConnectionChecker& ConnectionChecker() const {
        return GlobalService(connectionChecker_, "ConnectionChecker");
    }
    server::TobrinsServer& TobrinsServer() const { return GlobalService(tobrinsServer_, "TobrinsServer"); }
    server::TransactionSender& TransactionSender() const {
        return GlobalService(transactionSender_, "TransactionSender");
    }
    server::ServerTimeSynchronizer& ServerTime() const { return GlobalService(serverTime_, "ServerTime"); }

private:
    friend class ProjectContext;

    void BuildClient();

    ProjectContext& ctx_;

    // The root releases these in its one order across the modules (ProjectContext::ReleaseServices).
    // Before the services that send through them, so that those go first.
    std::unique_ptr<platform::http::CurlHttpClient> httpClient_;
    std::unique_ptr<server::ClientController> clientController_;
    std::unique_ptr<server::ConnectionChecker> connectionChecker_;
    std::unique_ptr<server::TobrinsServer> tobrinsServer_;
    std::unique_ptr<server::TransactionSender> transactionSender_;
    std::unique_ptr<server::ServerTimeSynchronizer> serverTime_;
};

}  // namespace tobrins::startup
