/*
 * Builds and fills a chest slot and runs its glow as a small countdown in Update. SetValue starts
 * the glow, which stays at full alpha for the delay and then fades; a click or the slot's
 * destruction ends it through StopGlow. Two counters hold this state, negative meaning not
 * running, and the delay hands over to the fade. Parts are looked up by name once, on first use,
 * so they must exist before the component that reads them is added.
 */
#include "ui/window/shop/ShopChestItemViewProvider.h"

#include <algorithm>

#include "common/Constants.h"
#include "common/UILocale.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/window/shop/ShopItemParts.h"

namespace tobrins::ui::window::shop {

namespace shopchestitem {

// The glow shows this long before it fades, and fades this long.
constexpr double kGlowDelaySeconds = 15.0;
constexpr double kGlowFadeSeconds = 1.0;

}  // namespace shopchestitem

// Returns the root without a provider on it, so that a derived item can add its own component to
// the same parts.
platform::engine::GameObject& ShopChestItemViewProvider::BuildParts(platform::engine::GameObject& parent,
                                                                    const char* name) {
    namespace parts = common::parts;
    platform::engine::GameObject& root = ShopItemParts::Cell(parent, name);
    platform::engine::GameObject& glow = parts::Child(
        root, "Glow", {0.0f, 0.0f}, {ShopItemParts::CellWidth + 20.0f, ShopItemParts::CellHeight + 20.0f});
    glow.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    glow.AddComponent<platform::ui::CanvasGroup>();
    glow.SetActive(false);
    // The glow is 20 units wider and taller than the cell, and takes the first place among the
    // cell's children.
    glow.SetSiblingIndex(0);
    ShopItemParts::LocaleText(root, "Title", "SimpleText", 160.0f, 60.0f);
    parts::Child(root, "Chest", {0.0f, 20.0f}, {200.0f, 200.0f})
        .AddComponent<platform::ui::Image>()
        .SetRaycastTarget(false);
    // Cell has to provide the "Button" child, as the result is dereferenced unchecked. Bind later
    // finds the price at "Button/Price".
    ShopResourceView::Build(*root.FindChild("Button"), "Price");
    return root;
}

ShopChestItemViewProvider& ShopChestItemViewProvider::Build(platform::engine::GameObject& parent,
                                                            const char* name) {
    // The component comes after the parts: Awake subscribes to the button, and that already
    // triggers the single Bind.
    return BuildParts(parent, name).AddComponent<ShopChestItemViewProvider>();
}

std::unique_ptr<platform::engine::Behaviour> ShopChestItemViewProvider::Clone() const {
    return std::make_unique<ShopChestItemViewProvider>();
}

void ShopChestItemViewProvider::Bind() const {
    if (bound_) {
        return;
    }
    bound_ = true;
    namespace parts = common::parts;
    title_ = parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Title");
    chest_ = parts::ComponentAt<platform::ui::Image>(Owner(), "Chest");
    price_ = parts::ComponentAt<ShopResourceView>(Owner(), "Button/Price");
    button_ = parts::ComponentAt<platform::ui::Button>(Owner(), "Button");
    glow_ = parts::ComponentAt<platform::ui::CanvasGroup>(Owner(), "Glow");
}

void ShopChestItemViewProvider::Awake() {
    // Any click ends the glow: the player found the chest.
    ClickStream().Subscribe([this] { StopGlow(); }).AddTo(Owner());
}

platform::ui::Button* ShopChestItemViewProvider::Button() const {
    Bind();
    return button_.Get();
}

platform::ui::Image* ShopChestItemViewProvider::ChestImage() const {
    Bind();
    return chest_.Get();
}

platform::reactive::Observable<platform::reactive::Unit> ShopChestItemViewProvider::ClickStream() const {
    return ShopItemParts::Clicks(Button());
}

platform::reactive::Observable<config::ShopChestConfig> ShopChestItemViewProvider::ShopChestClickStream()
    const {
    // The config is read when the click arrives, so a subscription made before a later SetValue
    // still reports the current slot. The selector holds this, so the stream must not be used
    // after the view is gone.
    return ClickStream().Select([this](const platform::reactive::Unit&) { return shopChestConfig_; });
}

void ShopChestItemViewProvider::SetValue(const ViewData& value) {
    Bind();
    shopChestConfig_ = value.ShopChestConfig;
    if (auto* title = title_.Get()) {
        title->SetNewToken(value.ChestConfig.ChestNameToken());
    }
    if (auto* chest = chest_.Get()) {
        common::ImageExtensions::SetSpriteByName(
            *chest, tobrins::common::Constants::IconNames::Chest(value.ChestConfig.Type));
    }
    if (auto* price = price_.Get()) {
        price->SetValue(value.Cost);
    }
    // Only a value with Glow set touches the glow. Setting it again restarts the full delay at
    // alpha 1, even in the middle of a fade.
    if (value.Glow) {
        if (auto* glow = glow_.Get()) {
            glow->Owner().SetActive(true);
            glow->SetAlpha(1.0f);
            glowDelayLeft_ = shopchestitem::kGlowDelaySeconds;
            glowFadeLeft_ = -1.0;
        }
    }
}

bool ShopChestItemViewProvider::IsGlowing() const {
    Bind();
    const auto* glow = glow_.Get();
    // Alpha counts too, because a finished fade leaves the glow object active at alpha 0.
    return glow != nullptr && glow->Owner().ActiveSelf() && glow->Alpha() > 0.0f;
}

// May be called with no glow running. Alpha goes back to 1 while the object is hidden, which
// undoes a partial fade.
void ShopChestItemViewProvider::StopGlow() {
    Bind();
    glowDelayLeft_ = -1.0;
    glowFadeLeft_ = -1.0;
    if (auto* glow = glow_.Get()) {
        glow->Owner().SetActive(false);
        glow->SetAlpha(1.0f);
    }
}

void ShopChestItemViewProvider::Update() {
    if (glowDelayLeft_ < 0.0 && glowFadeLeft_ < 0.0) {
        return;
    }
    const double delta = platform::time::FrameClock::Current().DeltaTime();
    if (glowDelayLeft_ >= 0.0) {
        glowDelayLeft_ -= delta;
        // The fade starts at its full length and the overshoot is dropped: with 0.01 s left and a
        // frame of 0.03 s, this frame only sets the fade to 1.0, and the next one brings alpha to
        // about 0.97.
        if (glowDelayLeft_ < 0.0) {
            glowFadeLeft_ = shopchestitem::kGlowFadeSeconds;
        }
        return;
    }
    glowFadeLeft_ = std::max(0.0, glowFadeLeft_ - delta);
    if (auto* glow = glow_.Get()) {
        glow->SetAlpha(static_cast<float>(glowFadeLeft_ / shopchestitem::kGlowFadeSeconds));
    }
    // Zero would still count as running in the check at the top, so the finished fade is set to
    // negative and later frames return early.
    if (glowFadeLeft_ <= 0.0) {
        glowFadeLeft_ = -1.0;
    }
}

void ShopChestItemViewProvider::OnDestroy() {
    StopGlow();
}

}  // namespace tobrins::ui::window::shop
