#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>

#include "platform/assets/DataAsset.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"
#include "state/RotationConfigs.h"

namespace tobrins::state {

// The rotation variants of one event type in one balance version: rotation id to the providers
// of that variant, in the document's order.
class EventRotationProvider : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "EventRotationProvider";

    platform::json::OrderedMap<std::string, state::RotationConfigs> RotationConfigs;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventRotationProvider>& type) {
        type.Name("EventRotationProvider")
            .Base<platform::assets::DataAsset>()
            .Field("RotationConfigs", &EventRotationProvider::RotationConfigs);
    }
};

}  // namespace tobrins::state

TOBRINS_REFLECT_EXTERN(tobrins::state::EventRotationProvider)
