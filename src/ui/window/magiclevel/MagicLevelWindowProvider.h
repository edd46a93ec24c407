#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Vector3.h"
#include "ui/window/BaseWindow.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class ContentSizeFitter;
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::window::magiclevel {

class MagicLevelProvider;

// The magic-level window: the magic level page over the legendary and the rare items, in one
// scrolled column under the window's header.
//
// Parts: "Background", "Header" with "Header/Title" and "Header/CloseButton", "Scroll" with
// "Scroll/Viewport/Content", the page (the MagicLevelProvider's object), holding in order
// "TopBorder", "MagicLevel", "LegendaryHeader" (its title, "MysteryPages" counter and info
// button), "LegendaryItems", "RareHeader", "RareItems" (three-column grids) and "BottomBorder";
// and "Templates/EmptyItem", the block that fills a grid's last row.
class MagicLevelWindowProvider : public BaseWindow {
public:
    static constexpr std::string_view ViewType = "MagicLevelWindowProvider";
    static constexpr std::string_view TemplateKey = "MagicLevelWindow";
    static constexpr std::string_view TitleToken = "MagicLevelWindow_Title";
    static constexpr std::string_view LegendaryTitleToken = "MagicLevelWindow_LegendaryItems";
    static constexpr std::string_view RareTitleToken = "MagicLevelWindow_RareItems";
    static constexpr std::string_view MysteryPagesToken = "MagicLevelWindow_MysteryPages";
    static constexpr int ItemsPerRow = 3;

    static void Build(platform::engine::GameObject& root);

    std::string_view WindowType() const override { return ViewType; }
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<MagicLevelWindowProvider>();
    }

    MagicLevelProvider* MagicLevel() const;
    platform::engine::GameObject* LegendaryItemsRoot() const;
    platform::engine::GameObject* RareItemsRoot() const;
    platform::engine::GameObject* EmptyItemTemplate() const;
    platform::ui::ScrollRect* ScrollRect() const;
    platform::ui::VerticalLayoutGroup* VerticalGroup() const;
    platform::ui::ContentSizeFitter* ContentFitter() const;
    tobrins::common::UILocale* MysteryPagesCounter() const;
    // The world positions of the page's top and bottom markers.
    platform::engine::Vector3 TopBorder() const;
    platform::engine::Vector3 BottomBorder() const;
};

}  // namespace tobrins::ui::window::magiclevel
