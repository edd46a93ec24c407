#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "server/Endpoints.h"
#include "server/GameServerSecrets.h"
#include "server/KeysAndCrownsBaseResponse.h"
#include "server/ServerTransaction.h"
#include "server/TobrinsServerRequest.h"

namespace tobrins::server {

struct KeysAndCrownsUpdateRequest : TobrinsServerRequest {
    KeysAndCrownsUpdateRequest() : TobrinsServerRequest(Endpoints::KeysAndCrownsUpdate) {}

    std::int32_t Scores = 0;
    std::string Sign;

    static void Describe(platform::reflect::TypeBuilder<KeysAndCrownsUpdateRequest>& type);
};

// Reports the crowns the player holds in the running event. When the server refuses the report
// as the score it already holds, its own score is taken into the context (so the next update is
// computed from it) and the transaction still fails.
class KeysAndCrownsUpdateTransaction final
    : public ServerTransaction<KeysAndCrownsUpdateRequest, KeysAndCrownsResponse> {
public:
    KeysAndCrownsUpdateTransaction(std::int32_t crowns, TobrinsServer& server, ServerContext& context,
                                   GameServerSecrets secrets)
        : ServerTransaction(server, context), crowns_(crowns), secrets_(std::move(secrets)) {}

    KeysAndCrownsUpdateRequest CreateRequest() const override;
    platform::task::Task<> Execute() override;

    // The MD5 of the decimal text of crowns * crownsFactor + userId * userIdFactor, wrapping at
    // 32 bits as the server computes it.
    static std::string GetSign(std::int32_t crowns, std::int32_t userId, const GameServerSecrets& secrets);

private:
    std::int32_t crowns_;
    GameServerSecrets secrets_;
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::KeysAndCrownsUpdateRequest)
