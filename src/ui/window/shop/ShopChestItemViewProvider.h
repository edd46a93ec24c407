#pragma once

#include <memory>
#include <string>

#include "config/ChestConfig.h"
#include "config/ShopChestConfig.h"
#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/window/shop/ShopResourceView.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
class CanvasGroup;
class Image;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::window::shop {

// A chest slot of the shop: the chest's name and picture, its price, and a glow that draws the eye
// to it (a chest that can drop scrolls, when the shop was opened for an item's scrolls).
//
// Parts: "Title", "Chest" (the chest's picture), "Price", "Button" and "Glow" (a canvas group).
class ShopChestItemViewProvider : public platform::engine::Behaviour {
public:
    struct ViewData {
        config::ChestConfig ChestConfig;
        config::ShopChestConfig ShopChestConfig;
        ShopResourceView::ViewData Cost;
        bool Glow = false;
    };

    static ShopChestItemViewProvider& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value);
    const config::ShopChestConfig& ShopChestConfig() const { return shopChestConfig_; }

    platform::reactive::Observable<platform::reactive::Unit> ClickStream() const;
    // Each click, as the slot shown at that moment.
    platform::reactive::Observable<config::ShopChestConfig> ShopChestClickStream() const;

    // Ends the glow at once.
    void StopGlow();
    bool IsGlowing() const;

    platform::ui::Button* Button() const;
    platform::ui::Image* ChestImage() const;

protected:
    // The parts every chest item has, for the free chest item's own.
    static platform::engine::GameObject& BuildParts(platform::engine::GameObject& parent, const char* name);
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Bind() const;

    config::ShopChestConfig shopChestConfig_;
    // Seconds of glow left before it fades out; negative when there is none.
    double glowDelayLeft_ = -1.0;
    double glowFadeLeft_ = -1.0;
    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> title_;
    mutable platform::ui::ComponentRef<platform::ui::Image> chest_;
    mutable platform::ui::ComponentRef<ShopResourceView> price_;
    mutable platform::ui::ComponentRef<platform::ui::Button> button_;
    mutable platform::ui::ComponentRef<platform::ui::CanvasGroup> glow_;
};

}  // namespace tobrins::ui::window::shop
