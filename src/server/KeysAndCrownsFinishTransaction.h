/*
 * Declares the request and the transaction that tell the server an event has finished. The request
 * fixes its endpoint on construction and carries the event id. The transaction supplies it through
 * CreateRequest and has its own Execute, since the outcome must also reach the completion source
 * handed in.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "platform/task/TaskCompletionSource.h"
#include "server/Endpoints.h"
#include "server/KeysAndCrownsBaseResponse.h"
#include "server/ServerTransaction.h"
#include "server/TobrinsServerRequest.h"

namespace tobrins::server {

struct KeysAndCrownsFinishRequest : TobrinsServerRequest {
    KeysAndCrownsFinishRequest() : TobrinsServerRequest(Endpoints::KeysAndCrownsFinish) {}

    std::string EventId;

    static void Describe(platform::reflect::TypeBuilder<KeysAndCrownsFinishRequest>& type);
};

// Reports the end of the server's last event; the completion source learns whether it was taken.
class KeysAndCrownsFinishTransaction final
    : public ServerTransaction<KeysAndCrownsFinishRequest, KeysAndCrownsResponse> {
public:
    KeysAndCrownsFinishTransaction(TobrinsServer& server, ServerContext& context,
                                   platform::task::TaskCompletionSource<bool>* taskSource)
        : ServerTransaction(server, context), taskSource_(taskSource) {}

    KeysAndCrownsFinishRequest CreateRequest() const override;
    platform::task::Task<> Execute() override;

private:
    // Not owned: the destructor leaves it alone, so whoever passes it must keep the source alive
    // for as long as Execute may use it.
    platform::task::TaskCompletionSource<bool>* taskSource_;
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::KeysAndCrownsFinishRequest)
