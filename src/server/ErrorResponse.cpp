/*
 * Describes the wrapper for reflection, with the nested error record under the key "error", and
 * instantiates that description.
 */
#include "server/ErrorResponse.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::server {

void ErrorResponse::Describe(platform::reflect::TypeBuilder<ErrorResponse>& type) {
    type.Name("ErrorResponse").Field("Error", &ErrorResponse::Error, "error");
}

}  // namespace tobrins::server

TOBRINS_REFLECT_INSTANTIATE(tobrins::server::ErrorResponse)
