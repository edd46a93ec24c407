/*
 * Picks the sprite name of the icon that flies for a resource. One overload takes an object on the
 * field, the other a player's counter, and both answer from the same loaded strings, so a coin and
 * the soft counter share one icon. Neither changes any state.
 */
#include "ui/common/EmitterSettings.h"

#include <typeinfo>

#include "field/Coin.h"
#include "field/Cone.h"
#include "field/Crown.h"
#include "field/Crystal.h"
#include "field/Elixir.h"
#include "field/Gem.h"
#include "field/Key.h"
#include "platform/reflect/InstantiateType.h"
#include "userdata/ConeResource.h"
#include "userdata/CrownResource.h"
#include "userdata/CrystalResource.h"
#include "userdata/ElixirResource.h"
#include "userdata/HardResource.h"
#include "userdata/JettonResource.h"
#include "userdata/KeyResource.h"
#include "userdata/SoftResource.h"

namespace tobrins::ui::common {

// The typeid of a reference to a polymorphic object gives its runtime class, so a class derived
// from Coin does not match Coin and gets the empty name. A new field resource needs its own branch
// here.
std::string EmitterSettings::GetResourceSpriteEmitter(const field::Entity& resource) const {
    const std::type_info& kind = typeid(resource);
    if (kind == typeid(field::Coin)) {
        return CoinEmitter;
    }
    if (kind == typeid(field::Elixir)) {
        return ElixirEmitter;
    }
    if (kind == typeid(field::Gem)) {
        return GemEmitter;
    }
    if (kind == typeid(field::Key)) {
        return KeyEmitter;
    }
    if (kind == typeid(field::Crown)) {
        return CrownEmitter;
    }
    if (kind == typeid(field::Cone)) {
        return ConeEmiitter;
    }
    if (kind == typeid(field::Crystal)) {
        return CrystalEmitter;
    }
    return {};
}

// Mirrors the field overload for counters and must be kept in step with it by hand; jettons have a
// branch only here. EventModeJettonEmitter is returned by neither overload.
std::string EmitterSettings::GetResourceSpriteEmitter(const userdata::ResourceBase& resource) const {
    const std::type_info& kind = typeid(resource);
    if (kind == typeid(userdata::SoftResource)) {
        return CoinEmitter;
    }
    if (kind == typeid(userdata::ElixirResource)) {
        return ElixirEmitter;
    }
    if (kind == typeid(userdata::HardResource)) {
        return GemEmitter;
    }
    if (kind == typeid(userdata::KeyResource)) {
        return KeyEmitter;
    }
    if (kind == typeid(userdata::CrownResource)) {
        return CrownEmitter;
    }
    if (kind == typeid(userdata::JettonResource)) {
        return JettonEmitter;
    }
    if (kind == typeid(userdata::ConeResource)) {
        return ConeEmiitter;
    }
    if (kind == typeid(userdata::CrystalResource)) {
        return CrystalEmitter;
    }
    return {};
}

}  // namespace tobrins::ui::common

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::ui::common::EmitterSettings)
