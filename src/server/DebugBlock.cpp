/*
 * Registers the block's one member with the reflection system under the key "events" and
 * instantiates its type description.
 */
#include "server/DebugBlock.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::server {

void DebugBlock::Describe(platform::reflect::TypeBuilder<DebugBlock>& type) {
    type.Name("DebugBlock").Field("Events", &DebugBlock::Events, "events");
}

}  // namespace tobrins::server

TOBRINS_REFLECT_INSTANTIATE(tobrins::server::DebugBlock)
