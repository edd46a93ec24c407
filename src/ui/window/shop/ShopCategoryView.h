#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"
#include "shop/ShopCategoryType.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class GridLayoutGroup;
class Image;
class Text;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::window::shop {

// One section of the shop: a title with its picture, the items under it, optionally a second
// titled section (the crystals under the gem packs) and the header of a running gem promotion
// with its countdown.
//
// Parts: "Title" (plain text) with "TitleImage", "Items" (a grid, or a column for the offers),
// "ScrollPoint", and the optional "Title2" (with "Text" and "Image"), "Items2",
// "PromotionBackground" and "PromotionHeader" (a locale text whose parameter is the time left).
class ShopCategoryView : public platform::engine::Behaviour {
public:
    struct ViewData {
        struct PromotionViewData {
            std::int64_t EndTime = 0;
            std::string LocaleKey;

            friend bool operator==(const PromotionViewData&, const PromotionViewData&) = default;
        };

        tobrins::shop::ShopCategoryType Type = tobrins::shop::ShopCategoryType::Default;
        // Default: no second section.
        tobrins::shop::ShopCategoryType Type2 = tobrins::shop::ShopCategoryType::Default;
        // Sprite names.
        std::string TitleImage;
        std::string TitleImage2;
        std::optional<PromotionViewData> Promotion;

        friend bool operator==(const ViewData&, const ViewData&) = default;
    };

    // A category as the child name of parent; vertical lays its items out in one column (the
    // offers), else in a grid of three.
    static ShopCategoryView& Build(platform::engine::GameObject& parent, const char* name, bool vertical);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetView(const ViewData& data);
    const ViewData& View() const { return data_; }

    // The title's current text.
    std::string TitleText() const;
    platform::engine::GameObject* ItemsRoot() const;
    platform::engine::GameObject* Items2Root() const;
    platform::engine::GameObject* ScrollPoint() const;
    platform::ui::GridLayoutGroup* GridLayout() const;
    tobrins::common::UILocale* PromotionHeader() const;
    std::int64_t PromotionEndTime() const { return promotionEndTime_; }

    // Writes the time left of the promotion into its header; done every frame while it has one.
    void RefreshTimer();
    // Sizes the category to its title, its active items and its second section, and places them.
    void FitHeight();

    static constexpr float Width = 1000.0f;
    static constexpr float TitleHeight = 110.0f;
    static constexpr float PromotionHeaderHeight = 70.0f;
    static constexpr float ItemSpacing = 24.0f;

protected:
    void Update() override;

private:
    void Bind() const;

    ViewData data_;
    std::int64_t promotionEndTime_ = 0;
    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<platform::ui::Text> title_;
    mutable platform::ui::ComponentRef<platform::ui::Image> titleImage_;
    mutable std::weak_ptr<platform::engine::GameObject> items_;
    mutable std::weak_ptr<platform::engine::GameObject> scrollPoint_;
    mutable platform::ui::ComponentRef<platform::ui::GridLayoutGroup> grid_;
    mutable std::weak_ptr<platform::engine::GameObject> title2Root_;
    mutable platform::ui::ComponentRef<platform::ui::Text> title2Text_;
    mutable platform::ui::ComponentRef<platform::ui::Image> title2Image_;
    mutable std::weak_ptr<platform::engine::GameObject> items2_;
    mutable std::weak_ptr<platform::engine::GameObject> promotionBackground_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> promotionHeader_;
};

}  // namespace tobrins::ui::window::shop
