/*
 * Maps the error record's members to their lower-case keys for reflection and instantiates the
 * description. A new member needs its own Field entry to be part of it.
 */
#include "server/Error.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::server {

void Error::Describe(platform::reflect::TypeBuilder<Error>& type) {
    type.Name("Error")
        .Field("Exception", &Error::Exception, "exception")
        .Field("Text", &Error::Text, "text")
        .Field("Params", &Error::Params, "params")
        .Field("File", &Error::File, "file")
        .Field("Trace", &Error::Trace, "trace");
}

}  // namespace tobrins::server

TOBRINS_REFLECT_INSTANTIATE(tobrins::server::Error)
