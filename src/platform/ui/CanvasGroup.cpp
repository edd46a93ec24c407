/*
 * Answers each query by walking from an object up through its parents and folding the enabled
 * groups it meets into one value. Nothing is cached, so a changed group or parent shows in the
 * next query.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::ui {

namespace {

template <typename Visit>
void ForEachGroup(const engine::GameObject& object, Visit visit) {
    for (const engine::GameObject* node = &object; node != nullptr; node = node->Parent()) {
        const auto* group = node->GetComponent<CanvasGroup>();
        // A disabled group is passed over entirely, so its ignore-parents flag does not end the
        // walk either.
        if (group == nullptr || !group->Enabled()) {
            continue;
        }
        // Visited before the flag is tested, so a group that ignores its parents still applies its
        // own settings.
        visit(*group);
        if (group->IgnoreParentGroups()) {
            return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // std::clamp would let NaN through, since its comparisons are all false, and it would then
    // spread into each product.
    if (std::isnan(alpha)) {
        log::Logger::Warning("UI> canvas group alpha NaN on '{}' refused, keeping {}", Owner().Name(),
                             alpha_);
        return;
    }
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::EffectiveAlpha(const engine::GameObject& object) {
    float alpha = 1.0f;
    // A group at 0.5 inside another at 0.5 gives 0.25; with no group the result stays 1.
    ForEachGroup(object, [&alpha](const CanvasGroup& group) { alpha *= group.Alpha(); });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const engine::GameObject& object) {
    bool allows = true;
    ForEachGroup(object, [&allows](const CanvasGroup& group) { allows = allows && group.Interactable(); });
    return allows;
}

bool CanvasGroup::AllowsRaycasts(const engine::GameObject& object) {
    bool allows = true;
    ForEachGroup(object, [&allows](const CanvasGroup& group) { allows = allows && group.BlocksRaycasts(); });
    return allows;
}

}  // namespace tobrins::platform::ui
