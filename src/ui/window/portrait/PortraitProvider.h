#pragma once

#include <memory>
#include <string_view>

#include "balance/PortraitViewData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "ui/window/portrait/PortraitProviderTemplate.h"

namespace tobrins::common {
class ISpriteProvider;
class UILocale;
}  // namespace tobrins::common
namespace tobrins::field::view {
class Marker;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Button;
class Image;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::common {
class SlicedFilledImage;
}

namespace tobrins::ui::window::portrait {

// The framed picture of a card or an item: its locked, not-found or found look, its level, the
// copies held towards the next level and a badge marking it as new. Windows and popups place it
// from its template and fill it through Value.
//
// Its parts, by path under its object: "Root" (everything below), "Root/Shadow", "Root/Icon",
// "Root/Name", "Root/Locked", "Root/LockedText", "Root/NotFound", "Root/Found", "Root/Level",
// "Root/MaxLabel", "Root/Progress" (the filled bar) with "Root/ProgressText", "Root/Marker",
// "Root/UpgradeButton" with "Root/UpgradeButton/Text", and "Root/ClickButton", which covers the
// picture and raises Click.
class PortraitProvider : public platform::engine::Behaviour {
public:
    using ViewData = balance::PortraitViewData;

    static constexpr std::string_view UpgradeCardLabel = "CardProvider_UpgradeCardLabel";
    static constexpr std::string_view GetCardLabel = "CardProvider_GetCardLabel";
    static constexpr std::string_view NewMarkerLabel = "UINewRune_Label";

    PortraitProvider(PortraitProviderTemplate settings,
                     std::shared_ptr<const tobrins::common::ISpriteProvider> sprites);
    ~PortraitProvider() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // The template that makes portraits of the settings, their pictures taken from the provider.
    static platform::engine::ViewTemplate MakeTemplate(
        const PortraitProviderTemplate& settings,
        std::shared_ptr<const tobrins::common::ISpriteProvider> sprites);
    // The portrait's tree under root, without the view.
    static void BuildParts(platform::engine::GameObject& root, const PortraitProviderTemplate& settings);

    void SetValue(const ViewData& data);
    // The height of the root's rectangle.
    float Height() const;
    platform::engine::GameObject* Shadow() const;
    platform::ui::Image* Icon() const { return icon_.Get(); }
    // Switches the root only when it is not in that state already.
    void UpdateVisibility(bool visible);
    // Raises Click with this portrait; the click button calls it.
    virtual void OnClicked();
    // The look of a portrait that only informs: no clicks, no upgrade button, no shadow.
    virtual void SetAsInfoView();
    platform::reactive::Observable<PortraitProvider*> Click() const { return click_.AsObservable(); }

    const PortraitProviderTemplate& Settings() const { return settings_; }
    platform::ui::Button* ClickButton() const { return clickButton_.Get(); }
    platform::ui::Button* UpgradeButton() const { return upgradeButton_.Get(); }

protected:
    PortraitProvider(const PortraitProvider& other);
    void Awake() override;
    const std::shared_ptr<const tobrins::common::ISpriteProvider>& Sprites() const { return sprites_; }
    void ShowSpriteOn(platform::ui::Image* image, const std::string& name) const;

    std::weak_ptr<platform::engine::GameObject> root_;
    platform::ui::ComponentRef<tobrins::common::UILocale> name_;
    platform::ui::ComponentRef<platform::ui::Image> icon_;
    std::weak_ptr<platform::engine::GameObject> lockedRoot_;
    platform::ui::ComponentRef<tobrins::common::UILocale> lockedText_;
    std::weak_ptr<platform::engine::GameObject> notFoundRoot_;
    std::weak_ptr<platform::engine::GameObject> foundRoot_;
    platform::ui::ComponentRef<tobrins::common::UILocale> level_;
    std::weak_ptr<platform::engine::GameObject> maxLabel_;
    std::weak_ptr<platform::engine::GameObject> shadow_;
    platform::ui::ComponentRef<field::view::Marker> marker_;
    platform::ui::ComponentRef<platform::ui::Button> upgradeButton_;
    platform::ui::ComponentRef<platform::ui::Button> clickButton_;
    platform::ui::ComponentRef<tobrins::common::UILocale> upgradeText_;
    platform::ui::ComponentRef<ui::common::SlicedFilledImage> progressImage_;
    platform::ui::ComponentRef<tobrins::common::UILocale> progressText_;

private:
    PortraitProviderTemplate settings_;
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites_;
    platform::reactive::Subject<PortraitProvider*> click_;
};

}  // namespace tobrins::ui::window::portrait
