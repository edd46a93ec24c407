/*
 * Builds the server transactions of the real rating, each call giving a new one bound to the
 * context's server and server context. The finish transaction alone is wrapped in a holder, since
 * it takes its completion source as a raw pointer.
 */
#include "events/RealRatingContext.h"

#include <utility>

#include "server/KeysAndCrownsFinishTransaction.h"
#include "server/KeysAndCrownsGetTransaction.h"
#include "server/KeysAndCrownsStartTransaction.h"
#include "server/KeysAndCrownsUpdateTransaction.h"

namespace tobrins::events {
namespace {

// A finish transaction together with the source it completes, so that neither outlives the other.
struct RealRatingFinishHolder {
    RealRatingFinishHolder(std::shared_ptr<platform::task::TaskCompletionSource<bool>> taskSource,
                           server::TobrinsServer& server, server::ServerContext& context)
        : source(std::move(taskSource)), transaction(server, context, source.get()) {}

    // Must stay declared before the transaction: it is initialised first, so the pointer handed
    // over is valid, and destroyed last.
    std::shared_ptr<platform::task::TaskCompletionSource<bool>> source;
    server::KeysAndCrownsFinishTransaction transaction;
};

}  // namespace

std::shared_ptr<server::IServerTransaction> RealRatingContext::CreateStartTransaction() const {
    return std::make_shared<server::KeysAndCrownsStartTransaction>(startSource_, server_, context_);
}

std::shared_ptr<server::IServerTransaction> RealRatingContext::CreateUpdateTransaction(
    std::int32_t crowns) const {
    // The secrets are asked for at each update; without a reader, default ones are passed.
    return std::make_shared<server::KeysAndCrownsUpdateTransaction>(
        crowns, server_, context_, secrets_ ? secrets_() : server::GameServerSecrets{});
}

std::shared_ptr<server::IServerTransaction> RealRatingContext::CreateFinishTransaction(
    std::shared_ptr<platform::task::TaskCompletionSource<bool>> source) const {
    auto holder = std::make_shared<RealRatingFinishHolder>(std::move(source), server_, context_);
    server::KeysAndCrownsFinishTransaction* transaction = &holder->transaction;
    // The returned pointer addresses the transaction but shares ownership of the whole holder, so
    // the source lives as long as any copy of it.
    return std::shared_ptr<server::IServerTransaction>(std::move(holder), transaction);
}

std::shared_ptr<server::IServerTransaction> RealRatingContext::CreateGetTransaction() const {
    return std::make_shared<server::KeysAndCrownsGetTransaction>(server_, context_);
}

}  // namespace tobrins::events
