#pragma once

#include <string_view>

#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The event-wide config asset of one event type and balance version. Its contents are the event
// configs'; the asset layer only loads, holds and releases it.
class EventGlobalConfig : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "EventGlobalConfig";

    static void Describe(platform::reflect::TypeBuilder<EventGlobalConfig>& type) {
        type.Name("EventGlobalConfig").Base<platform::assets::DataAsset>();
    }
};

}  // namespace tobrins::config
