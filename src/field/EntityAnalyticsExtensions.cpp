#include "field/EntityAnalyticsExtensions.h"

#include <typeindex>

#include "field/Coin.h"
#include "field/Dynamite.h"
#include "field/Elixir.h"
#include "field/Entity.h"
#include "field/Gem.h"
#include "field/Resource.h"
#include "field/Worker.h"
#include "platform/reflect/Registry.h"

namespace tobrins::field {

std::string EntityAnalyticsExtensions::ToAnalyticsName(const Entity* entity) {
    if (entity == nullptr) {
        return {};
    }
    const platform::reflect::TypeInfo* info =
        platform::reflect::Registry::Find(std::type_index(typeid(*entity)));
    // The kinds an ad offer gives need no earlier load to be known by name.
    if (info == nullptr && dynamic_cast<const Gem*>(entity) != nullptr) {
        info = &platform::reflect::TypeInfoOf<Gem>();
    } else if (info == nullptr && dynamic_cast<const Coin*>(entity) != nullptr) {
        info = &platform::reflect::TypeInfoOf<Coin>();
    } else if (info == nullptr && dynamic_cast<const Elixir*>(entity) != nullptr) {
        info = &platform::reflect::TypeInfoOf<Elixir>();
    } else if (info == nullptr && dynamic_cast<const Worker*>(entity) != nullptr) {
        info = &platform::reflect::TypeInfoOf<Worker>();
    } else if (info == nullptr && dynamic_cast<const Dynamite*>(entity) != nullptr) {
        info = &platform::reflect::TypeInfoOf<Dynamite>();
    }
    if (info == nullptr) {
        return {};
    }
    // A saved name carries its assembly after a comma: "Runtime.Entities.Gem, Runtime".
    const std::string& tag = info->Tag();
    return tag.substr(0, tag.find(','));
}

std::string EntityAnalyticsExtensions::ToAnalyticsAmount(const Entity* entity) {
    if (const auto* resource = dynamic_cast<const Resource*>(entity)) {
        return resource->Value().ToString();
    }
    if (const auto* worker = dynamic_cast<const Worker*>(entity)) {
        return std::to_string(worker->Level());
    }
    if (const auto* dynamite = dynamic_cast<const Dynamite*>(entity)) {
        return std::to_string(dynamite->Level());
    }
    return {};
}

}  // namespace tobrins::field
