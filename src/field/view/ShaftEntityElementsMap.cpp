/*
 * Switches one element of a shaft view between its variants by shaft type. The usual order is
 * SetType, which hides every variant and stores the type, then Enable, which shows the variant of
 * the stored type. Both rest on HasNullElement.
 */
#include "field/view/ShaftEntityElementsMap.h"

#include <algorithm>
#include <string>

#include "field/Shaft.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"

namespace tobrins::field::view {
namespace {

std::string ShaftTypeName(common::ShaftType type) {
    return std::string(Shaft::TypeName(type));
}

// An object can be marked destroyed while something still holds it, so an expired pointer is not
// the only sign.
bool IsMissing(const std::weak_ptr<platform::engine::GameObject>& element) {
    const auto object = element.lock();
    return object == nullptr || object->IsDestroyed();
}

}  // namespace

void ShaftEntityElementsMap::AddElement(common::ShaftType type, platform::engine::GameObject* element) {
    elements_.emplace_back(
        type, element != nullptr ? element->Weak() : std::weak_ptr<platform::engine::GameObject>());
}

bool ShaftEntityElementsMap::HasNullElement() const {
    for (const auto& [type, element] : elements_) {
        if (IsMissing(element)) {
            platform::log::Logger::Error("ShaftEntityElementsMap> In {} for type {} value has null!",
                                         Owner().Name(), ShaftTypeName(type));
            return true;
        }
    }
    return false;
}

void ShaftEntityElementsMap::Disable() {
    if (HasNullElement()) {
        return;
    }
    for (const auto& entry : elements_) {
        // The lock needs no test, as HasNullElement has just found every object present.
        entry.second.lock()->SetActive(false);
    }
}

void ShaftEntityElementsMap::SetType(common::ShaftType shaftType) {
    // Nothing is shown for the new type until Enable is called.
    Disable();
    current_ = shaftType;
}

void ShaftEntityElementsMap::Enable() {
    if (HasNullElement()) {
        return;
    }
    // With two entries of one type, the first one added is shown.
    const auto found = std::find_if(elements_.begin(), elements_.end(),
                                    [this](const Entry& entry) { return entry.first == current_; });
    if (found == elements_.end()) {
        platform::log::Logger::Warning("ShaftEntityElementsMap> In {} not found type {}", Owner().Name(),
                                       ShaftTypeName(current_));
        return;
    }
    found->second.lock()->SetActive(true);
}

}  // namespace tobrins::field::view
