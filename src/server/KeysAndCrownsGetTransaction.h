/*
 * Declares a request without fields of its own and the transaction that sends it. The transaction
 * supplies just CreateRequest; running it is left to ServerTransaction, whose constructors it
 * inherits.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"
#include "server/Endpoints.h"
#include "server/KeysAndCrownsBaseResponse.h"
#include "server/ServerTransaction.h"
#include "server/TobrinsServerRequest.h"

namespace tobrins::server {

struct KeysAndCrownsGetRequest : TobrinsServerRequest {
    KeysAndCrownsGetRequest() : TobrinsServerRequest(Endpoints::KeysAndCrownsGet) {}

    static void Describe(platform::reflect::TypeBuilder<KeysAndCrownsGetRequest>& type);
};

// Fetches the keys-and-crowns state with the leaderboard.
class KeysAndCrownsGetTransaction final
    : public ServerTransaction<KeysAndCrownsGetRequest, KeysAndCrownsResponse> {
public:
    using ServerTransaction::ServerTransaction;

    // The empty braces call the default constructor, which sets the endpoint; this compiles while
    // that constructor is not explicit.
    KeysAndCrownsGetRequest CreateRequest() const override { return {}; }
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::KeysAndCrownsGetRequest)
