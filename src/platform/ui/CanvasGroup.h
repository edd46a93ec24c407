#pragma once

#include <memory>

#include "platform/ui/UiBehaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::platform::ui {

// Settings for a whole subtree: a fade (alpha, multiplied down the tree), whether its controls
// can be used, and whether its graphics take raycast hits at all (off lets touches through to
// what lies below). Each setting combines with the groups above (alphas multiply, flags must
// all allow) up to a group that ignores its parents. A disabled group has no effect.
class CanvasGroup : public UiBehaviour {
public:
    std::unique_ptr<engine::Behaviour> Clone() const override { return std::make_unique<CanvasGroup>(*this); }
    // Kept within 0..1; NaN is refused with a warning.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // The combined settings of the groups on the object and above it.
    static float EffectiveAlpha(const engine::GameObject& object);
    static bool AllowsInteraction(const engine::GameObject& object);
    static bool AllowsRaycasts(const engine::GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace tobrins::platform::ui
