#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class GridLayoutGroup;
class RectTransform;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::window::cards {

// One section of the cards window: its rectangle and the grid its cards are laid out in.
//
// Its parts, by path under its object: "Root" (the section's rectangle) and "Root/Grid".
class CardSectionProvider : public platform::engine::Behaviour {
public:
    static constexpr std::string_view TemplateKey = "CardSectionProvider";

    CardSectionProvider() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<CardSectionProvider>();
    }
    static void Build(platform::engine::GameObject& root);

    platform::ui::RectTransform* Root() const;
    platform::ui::GridLayoutGroup* Grid() const { return grid_.Get(); }
    // Shows or hides the section; returns it, for chaining.
    CardSectionProvider& SetActive(bool isActive);

protected:
    void Awake() override;

private:
    std::weak_ptr<platform::engine::GameObject> root_;
    platform::ui::ComponentRef<platform::ui::GridLayoutGroup> grid_;
};

}  // namespace tobrins::ui::window::cards
