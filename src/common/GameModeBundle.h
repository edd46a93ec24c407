#pragma once

#include "common/AbstractAssetBundle.h"
#include "common/EventType.h"
#include "platform/assets/AssetReference.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::common {

// A mode bundle with one variant for the main game and one for every event. In a document:
// "mainProvider" and "eventProvider", asset keys.
template <typename T>
class GameModeBundle : public AbstractAssetBundle<T> {
public:
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GameModeBundle>& type) {
        type.Name("GameModeBundle")
            .template Base<AbstractAssetBundle<T>>()
            .Field("mainProvider", &GameModeBundle::mainProvider)
            .Field("eventProvider", &GameModeBundle::eventProvider);
    }

protected:
    bool TryGetBundleToLoad(common::EventType eventType,
                            platform::assets::AssetReference<T>& reference) const override {
        reference = eventType == common::EventType::Main ? mainProvider : eventProvider;
        return true;
    }

private:
    platform::assets::AssetReference<T> mainProvider;
    platform::assets::AssetReference<T> eventProvider;
};

}  // namespace tobrins::common
