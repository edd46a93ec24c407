/*
 * Describes the time request and response for reflection: the request adds no fields, and the
 * response maps Time to the JSON key "time" on top of its base type.
 */
#include "server/TimeTransaction.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::server {

void TimeRequest::Describe(platform::reflect::TypeBuilder<TimeRequest>& type) {
    type.Name("TimeRequest");
}

void TimeResponse::Describe(platform::reflect::TypeBuilder<TimeResponse>& type) {
    type.Name("TimeResponse").Base<TobrinsServerResponse>().Field("Time", &TimeResponse::Time, "time");
}

}  // namespace tobrins::server

TOBRINS_REFLECT_INSTANTIATE(tobrins::server::TimeRequest)
TOBRINS_REFLECT_INSTANTIATE(tobrins::server::TimeResponse)
