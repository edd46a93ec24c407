#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>

#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"
#include "ui/common/EmitterParameters.h"

namespace tobrins::field {
class Entity;
}
namespace tobrins::userdata {
class ResourceBase;
}

namespace tobrins::ui::common {

// The flying-reward emitters of one mode: the keys of their view templates, the two parameter
// sets and the icon of each flying resource (sprite names).
class EmitterSettings : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "EmitterSettings";

    std::string IconAndTextEmitter = "IconAndTextEmitter";
    std::string IconEmitter = "IconEmitter";
    std::string BonusLevelUpEmitter = "BonusLevelUpEmitter";
    // Flights of icons, and the motion of the icon-and-text emitters sent with them.
    EmitterParameters IconsEmitterSettings;
    // How many icon-and-text emitters go with a flight, and their pool.
    EmitterParameters IconAndTextEmitterSettings;
    std::string CoinEmitter;
    std::string ElixirEmitter;
    std::string GemEmitter;
    std::string KeyEmitter;
    std::string CrownEmitter;
    std::string JettonEmitter;
    std::string EventModeJettonEmitter;
    std::string ConeEmiitter;
    std::string CrystalEmitter;

    // The icon of a field resource, by its exact class; empty for any other kind.
    std::string GetResourceSpriteEmitter(const field::Entity& resource) const;
    // The icon of a player's resource counter, by its exact class; empty for any other kind.
    std::string GetResourceSpriteEmitter(const userdata::ResourceBase& resource) const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EmitterSettings>& type) {
        using S = EmitterSettings;
        type.Name("EmitterSettings")
            .template Base<platform::assets::DataAsset>()
            .Field("IconAndTextEmitter", &S::IconAndTextEmitter)
            .Field("IconEmitter", &S::IconEmitter)
            .Field("BonusLevelUpEmitter", &S::BonusLevelUpEmitter)
            .Field("IconsEmitterSettings", &S::IconsEmitterSettings)
            .Field("IconAndTextEmitterSettings", &S::IconAndTextEmitterSettings)
            .Field("CoinEmitter", &S::CoinEmitter)
            .Field("ElixirEmitter", &S::ElixirEmitter)
            .Field("GemEmitter", &S::GemEmitter)
            .Field("KeyEmitter", &S::KeyEmitter)
            .Field("CrownEmitter", &S::CrownEmitter)
            .Field("JettonEmitter", &S::JettonEmitter)
            .Field("EventModeJettonEmitter", &S::EventModeJettonEmitter)
            .Field("ConeEmiitter", &S::ConeEmiitter)
            .Field("CrystalEmitter", &S::CrystalEmitter);
    }
};

}  // namespace tobrins::ui::common

TOBRINS_REFLECT_EXTERN(tobrins::ui::common::EmitterSettings)
