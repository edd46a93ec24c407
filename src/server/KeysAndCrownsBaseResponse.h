#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"
#include "server/KeysAndCrowns.h"
#include "server/TobrinsServerResponse.h"

namespace tobrins::server {

// An answer that carries the player's whole keys-and-crowns state, which the server context takes
// over (ServerContext::RecordResponse).
struct KeysAndCrownsBaseResponse : TobrinsServerResponse {
    virtual const server::KeysAndCrowns& GetKeysAndCrowns() const = 0;

    static void Describe(platform::reflect::TypeBuilder<KeysAndCrownsBaseResponse>& type);
};

// The answer of every keys-and-crowns endpoint: the state alone ("keysAndCrowns").
struct KeysAndCrownsResponse : KeysAndCrownsBaseResponse {
    server::KeysAndCrowns KeysAndCrowns;

    const server::KeysAndCrowns& GetKeysAndCrowns() const override { return KeysAndCrowns; }

    static void Describe(platform::reflect::TypeBuilder<KeysAndCrownsResponse>& type);
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::KeysAndCrownsResponse)
