#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>

#include "config/RotationConfigs.h"
#include "platform/assets/DataAsset.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The rotation variants of one event type in one balance version: rotation id to the providers
// of that variant, in the document's order.
class EventRotationProvider : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "EventRotationProvider";

    platform::json::OrderedMap<std::string, config::RotationConfigs> RotationConfigs;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventRotationProvider>& type) {
        type.Name("EventRotationProvider")
            .Base<platform::assets::DataAsset>()
            .Field("RotationConfigs", &EventRotationProvider::RotationConfigs);
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::EventRotationProvider)
