/*
 * Compares the text of each ObjectTag on the object, so one object may carry several tags at once.
 */
#include "ui/balloons/ObjectTag.h"

#include "platform/engine/GameObject.h"

namespace tobrins::ui::balloons {

bool ObjectTag::Has(const platform::engine::GameObject& object, std::string_view tag) {
    for (const ObjectTag* marker : object.GetComponents<ObjectTag>()) {
        if (marker->Tag() == tag) {
            return true;
        }
    }
    return false;
}

}  // namespace tobrins::ui::balloons
