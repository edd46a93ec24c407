#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/ChestVisualType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ViewTemplate.h"

namespace tobrins::platform::engine::animation {
class Animator;
}

namespace tobrins::ui::common {

// A chest shown as a model in the interface, one model template per chest look (indexed by the
// look's value), made under the "Root" part. It owns the model it made.
class ChestThirdDRender : public platform::engine::Behaviour {
public:
    // With the default models: every look's chest picture carrying the chest animator.
    static ChestThirdDRender& Build(platform::engine::GameObject& parent, const char* name);
    static std::vector<platform::engine::ViewTemplate> DefaultChestVisuals();

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetChestVisuals(std::vector<platform::engine::ViewTemplate> visuals) {
        chestVisuals_ = std::move(visuals);
    }

    // The same look again keeps the model and its animation; another look (or the same after
    // Clear) makes a new one. A look without a template is logged and shows nothing.
    void SetChestType(tobrins::common::ChestVisualType type);
    void Clear();
    void SetClickAnimation();
    void SetClosedWithAttractionAnimation();
    void SetClosedStaticAnimation();

    platform::engine::GameObject* ChestView() const;
    platform::engine::animation::Animator* Animator() const { return animator_; }
    const std::optional<tobrins::common::ChestVisualType>& ChestVisualType() const {
        return chestVisualType_;
    }

private:
    std::vector<platform::engine::ViewTemplate> chestVisuals_;
    platform::engine::animation::Animator* animator_ = nullptr;
    std::weak_ptr<platform::engine::GameObject> chestView_;
    std::optional<tobrins::common::ChestVisualType> chestVisualType_;
};

}  // namespace tobrins::ui::common
