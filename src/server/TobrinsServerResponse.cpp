/*
 * Describes the base part of a server response to reflection, under the keys "debug" and "error",
 * so that derived responses need not repeat it.
 */
#include "server/TobrinsServerResponse.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::server {

void TobrinsServerResponse::Describe(platform::reflect::TypeBuilder<TobrinsServerResponse>& type) {
    type.Name("TobrinsServerResponse")
        .Field("Debug", &TobrinsServerResponse::Debug, "debug")
        .Field("Error", &TobrinsServerResponse::Error, "error");
}

}  // namespace tobrins::server

TOBRINS_REFLECT_INSTANTIATE(tobrins::server::TobrinsServerResponse)
