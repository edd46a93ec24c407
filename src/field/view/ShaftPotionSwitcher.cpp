/*
 * Looks up a shaft type's potion sprite by the type's name and hands it to the caller's action.
 */
#include "field/view/ShaftPotionSwitcher.h"

#include "field/Shaft.h"
#include "platform/log/Logger.h"
#include "platform/reflect/InstantiateType.h"

namespace tobrins::field::view {

void ShaftPotionSwitcher::Switch(common::ShaftType shaftType,
                                 const std::function<void(const std::string&)>& action) const {
    const std::string name(Shaft::TypeName(shaftType));
    const auto found = ShaftTypeToSpriteDictionary.find(name);
    // An empty sprite name counts as missing, so the action never receives one.
    if (found == ShaftTypeToSpriteDictionary.end() || found->second.empty()) {
        platform::log::Logger::Error("ShaftPotionSwitcher> No potion sprite for shaft type {}", name);
        return;
    }
    // An empty action is allowed; the lookup and its error log still happen.
    if (action) {
        action(found->second);
    }
}

}  // namespace tobrins::field::view

TOBRINS_REFLECT_INSTANTIATE(tobrins::field::view::ShaftPotionSwitcher)
