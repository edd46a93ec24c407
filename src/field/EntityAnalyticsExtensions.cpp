#include "field/EntityAnalyticsExtensions.h"

#include <typeindex>

#include "field/Dynamite.h"
#include "field/Entity.h"
#include "field/EntityClasses.h"
#include "field/Resource.h"
#include "field/Worker.h"
#include "platform/reflect/DerivedType.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/TypeInfo.h"

namespace tobrins::field {

std::string EntityAnalyticsExtensions::ToAnalyticsName(const Entity* entity) {
    if (entity == nullptr) {
        return {};
    }
    // The entity's own class in the field's closed list, described on first use.
    const platform::reflect::DerivedType* derived =
        platform::reflect::TypeInfoOf<Entity>().FindDerived(std::type_index(typeid(*entity)));
    if (derived == nullptr) {
        return {};
    }
    // A saved name carries its assembly after a comma: "Runtime.Entities.Gem, Runtime".
    const std::string& tag = derived->Info().Tag();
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
