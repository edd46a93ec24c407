/*
 * Describes the keys-and-crowns answers for reflection. KeysAndCrownsResponse names
 * KeysAndCrownsBaseResponse as its base, which in turn names TobrinsServerResponse, so the chain
 * of descriptions follows the C++ inheritance.
 */
#include "server/KeysAndCrownsBaseResponse.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::server {

void KeysAndCrownsBaseResponse::Describe(platform::reflect::TypeBuilder<KeysAndCrownsBaseResponse>& type) {
    type.Name("KeysAndCrownsBaseResponse").Base<TobrinsServerResponse>();
}

void KeysAndCrownsResponse::Describe(platform::reflect::TypeBuilder<KeysAndCrownsResponse>& type) {
    type.Name("KeysAndCrownsResponse")
        .Base<KeysAndCrownsBaseResponse>()
        .Field("KeysAndCrowns", &KeysAndCrownsResponse::KeysAndCrowns, "keysAndCrowns");
}

}  // namespace tobrins::server

TOBRINS_REFLECT_INSTANTIATE(tobrins::server::KeysAndCrownsResponse)
