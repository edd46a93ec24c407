#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>

#include "common/MultiAssetReferenceDictionaryValueList.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::common {

// The authored levels of one event type and balance version: first key, then complexity, then the
// level files in level order.
class EventLevelDataProvider : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "EventLevelDataProvider";

    MultiAssetReferenceDictionaryValueList<std::string, std::string, platform::assets::TextAsset> Map;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventLevelDataProvider>& type) {
        type.Name("EventLevelDataProvider")
            .Base<platform::assets::DataAsset>()
            .Field("Map", &EventLevelDataProvider::Map);
    }
};

}  // namespace tobrins::common

TOBRINS_REFLECT_EXTERN(tobrins::common::EventLevelDataProvider)
