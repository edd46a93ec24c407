#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class Transform;
}
namespace tobrins::platform::ui {
class Button;
class CanvasGroup;
class Image;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::window::minigames::storage {

// The field's ultimate prize above the crates, as the storage game drives it.
class IUltimatePrizeElement {
public:
    virtual ~IUltimatePrizeElement() = default;

    virtual platform::engine::GameObject* Checkmark() = 0;
    virtual platform::engine::Transform* RewardRoot() = 0;
    virtual tobrins::common::UILocale* PrizeInfoLabel() = 0;
    virtual platform::ui::Button* ActiveNewFieldButton() = 0;
    virtual platform::engine::GameObject* NotTakenSection() = 0;
    virtual platform::engine::GameObject* TakenSection() = 0;
    virtual platform::ui::CanvasGroup* CanvasGroup() = 0;

protected:
    IUltimatePrizeElement() = default;
    IUltimatePrizeElement(const IUltimatePrizeElement&) = default;
    IUltimatePrizeElement& operator=(const IUltimatePrizeElement&) = default;
};

// Parts, by path under its object: "Panel", "RewardRoot" (the prize's picture), "Checkmark",
// "PrizeInfo" (the prize's text), "NotTaken" (the text while the prize waits in a crate),
// "Taken" (the text once it was found) and "NewFieldButton" (starts a new field).
class StorageUltimatePrizeElementView : public platform::engine::Behaviour, public IUltimatePrizeElement {
public:
    static constexpr const char* PrizeInfoKey = "MiniGame_UltimatePrizeInfo";

    static StorageUltimatePrizeElementView& Build(platform::engine::GameObject& parent);
    StorageUltimatePrizeElementView() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<StorageUltimatePrizeElementView>();
    }

    platform::engine::GameObject* Checkmark() override;
    platform::engine::Transform* RewardRoot() override;
    tobrins::common::UILocale* PrizeInfoLabel() override;
    platform::ui::Button* ActiveNewFieldButton() override;
    platform::engine::GameObject* NotTakenSection() override;
    platform::engine::GameObject* TakenSection() override;
    platform::ui::CanvasGroup* CanvasGroup() override;
};

// The full-size picture of the ultimate prize, shown for a while when it is found. Its picture
// is the part "Image".
class UltimatePrizeWindow : public platform::engine::Behaviour {
public:
    static UltimatePrizeWindow& Build(platform::engine::GameObject& parent);
    UltimatePrizeWindow() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<UltimatePrizeWindow>();
    }

    platform::ui::Image* Image();
};

}  // namespace tobrins::ui::window::minigames::storage
