#pragma once

#include "platform/reflect/ExternType.h"

#include <functional>
#include <string>

#include "common/ShaftType.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field::view {

// The potion picture of each shaft type, for the shaft's view and the shaft-activation popup.
class ShaftPotionSwitcher {
public:
    // By the shaft type's name.
    platform::json::OrderedMap<std::string, std::string> ShaftTypeToSpriteDictionary;

    // Calls the action with the picture of the type; a type without one is a content error,
    // logged, and the action is not called, so the caller keeps what it showed.
    void Switch(common::ShaftType shaftType, const std::function<void(const std::string&)>& action) const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftPotionSwitcher>& type) {
        type.Name("ShaftPotionSwitcher")
            .Field("ShaftTypeToSpriteDictionary", &ShaftPotionSwitcher::ShaftTypeToSpriteDictionary);
    }
};

}  // namespace tobrins::field::view

TOBRINS_REFLECT_EXTERN(tobrins::field::view::ShaftPotionSwitcher)
