#pragma once

#include <map>
#include <string_view>

#include "config/EventGlobalConfig.h"
#include "events/EventType.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// Per event type, the event-wide config asset of one balance version.
using EventGlobalConfigsDictionary =
    std::map<events::EventType, platform::assets::AssetReference<EventGlobalConfig>>;

// The providers of the mode-independent configs of one balance version. Only what the asset layer
// reads so far: the event-wide config assets.
class GlobalConfigProvider : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "GlobalConfigProvider";

    EventGlobalConfigsDictionary EventGlobalConfigAssets;

    // The event type has a reference with a key.
    bool HasEventGlobalConfig(events::EventType eventType) const {
        const auto found = EventGlobalConfigAssets.find(eventType);
        return found != EventGlobalConfigAssets.end() && found->second.HasKey();
    }

    static void Describe(platform::reflect::TypeBuilder<GlobalConfigProvider>& type) {
        type.Name("GlobalConfigProvider")
            .Base<platform::assets::DataAsset>()
            .Field("EventGlobalConfigAssets", &GlobalConfigProvider::EventGlobalConfigAssets);
    }
};

}  // namespace tobrins::config
