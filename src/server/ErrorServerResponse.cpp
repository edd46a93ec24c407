/*
 * Maps the flat error body to its keys for reflection and instantiates the description. Here
 * "error" is a plain string, whereas ErrorResponse holds a nested record under that key.
 */
#include "server/ErrorServerResponse.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::server {

void ErrorServerResponse::Describe(platform::reflect::TypeBuilder<ErrorServerResponse>& type) {
    type.Name("ErrorServerResponse")
        .Field("Code", &ErrorServerResponse::Code, "code")
        .Field("Error", &ErrorServerResponse::Error, "error")
        .Field("Exception", &ErrorServerResponse::Exception, "exception")
        .Field("Text", &ErrorServerResponse::Text, "text");
}

}  // namespace tobrins::server

TOBRINS_REFLECT_INSTANTIATE(tobrins::server::ErrorServerResponse)
