#pragma once

#include <map>

#include "common/AbstractAssetBundle.h"
#include "common/EventType.h"
#include "platform/assets/AssetReference.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::common {

// A mode bundle with its own variant per mode. In a document: "bundles", a map from the mode's
// name to an asset key.
template <typename T>
class SpecificModeAssetBundle : public AbstractAssetBundle<T> {
public:
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SpecificModeAssetBundle>& type) {
        type.Name("SpecificModeAssetBundle")
            .template Base<AbstractAssetBundle<T>>()
            .Field("bundles", &SpecificModeAssetBundle::bundles);
    }

protected:
    bool TryGetBundleToLoad(common::EventType eventType,
                            platform::assets::AssetReference<T>& reference) const override {
        reference = {};
        const auto found = bundles.find(eventType);
        if (found == bundles.end()) {
            return false;
        }
        reference = found->second;
        return true;
    }

private:
    std::map<common::EventType, platform::assets::AssetReference<T>> bundles;
};

}  // namespace tobrins::common
