#pragma once

#include "platform/reflect/ExternType.h"

#include <memory>
#include <string_view>

#include "common/EventType.h"
#include "meta/minigames/MiniGameAddressablePack.h"
#include "platform/assets/AssetDependency.h"
#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::meta::minigames {

// The two mini-game packs, one for the main game and one shared by every event.
class MiniGameBundle : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "MiniGameBundle";

    platform::assets::AssetDependency<MiniGameAddressablePack> Main;
    platform::assets::AssetDependency<MiniGameAddressablePack> Event;

    // The main pack for the main game, the event pack for any other mode.
    const std::shared_ptr<MiniGameAddressablePack>& operator[](common::EventType eventType) const {
        return eventType == common::EventType::Main ? Main.Get() : Event.Get();
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MiniGameBundle>& type) {
        type.Name("MiniGameBundle")
            .Base<platform::assets::DataAsset>()
            .Field("Main", &MiniGameBundle::Main)
            .Field("Event", &MiniGameBundle::Event);
    }
};

}  // namespace tobrins::meta::minigames

TOBRINS_REFLECT_EXTERN(tobrins::meta::minigames::MiniGameBundle)
