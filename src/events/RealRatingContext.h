#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/task/TaskCompletionSource.h"
#include "server/GameServerSecrets.h"

namespace tobrins::server {
class IKeysAndCrownsStartSource;
class IServerTransaction;
class ServerContext;
class TobrinsServer;
}  // namespace tobrins::server

namespace tobrins::events {

// The rating client's own composition root: builds its keys-and-crowns transactions from what the
// global root hands over.
class RealRatingContext {
public:
    RealRatingContext(server::TobrinsServer& server, server::ServerContext& context,
                      const server::IKeysAndCrownsStartSource& startSource,
                      std::function<server::GameServerSecrets()> secrets)
        : server_(server), context_(context), startSource_(startSource), secrets_(std::move(secrets)) {}

    server::ServerContext& Context() const { return context_; }

    std::shared_ptr<server::IServerTransaction> CreateStartTransaction() const;
    std::shared_ptr<server::IServerTransaction> CreateUpdateTransaction(std::int32_t crowns) const;
    // The transaction shares the source, so the source outlives it; null: nobody waits for it.
    std::shared_ptr<server::IServerTransaction> CreateFinishTransaction(
        std::shared_ptr<platform::task::TaskCompletionSource<bool>> source) const;
    std::shared_ptr<server::IServerTransaction> CreateGetTransaction() const;

private:
    server::TobrinsServer& server_;
    server::ServerContext& context_;
    const server::IKeysAndCrownsStartSource& startSource_;
    // Read for each update: the application config that holds them loads after the client is built.
    std::function<server::GameServerSecrets()> secrets_;
};

}  // namespace tobrins::events
