#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "ads/OfferwallType.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "promotions/PromotionViewData.h"
#include "shop/ShopCategoryType.h"
#include "ui/banners/IDisableAdBannerButtonProvider.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/shop/ShopCategoryView.h"

namespace tobrins::platform::engine {
class GameObject;
class ViewTemplate;
}  // namespace tobrins::platform::engine
namespace tobrins::platform::ui {
class ContentSizeFitter;
class ScrollRect;
class Text;
class VerticalLayoutGroup;
}  // namespace tobrins::platform::ui
namespace tobrins::ui::promotions {
class PromotionView;
}

namespace tobrins::ui::window::shop {

class ShopChestItemViewProvider;
class ShopElixirItemViewProvider;
class ShopFreeChestItemViewProvider;
class ShopGemItemViewProvider;
class ShopOfferwallView;
class ShopTimePotionItemViewProvider;
class ShopWindowController;

// The shop window: a scrolled column of categories under a title that follows the scrolling, with
// three offerwall banners among them. It makes the category and item views from its hidden
// templates; what goes in them is its controller's.
//
// Parts: "Header" (with "CloseButton"), "DynamicTitle" (plain text), "Scroll" (the scroll view)
// with "Viewport/Content" (the categories' column), "Content" holding the banners "Offerwall1",
// "Offerwall2" and "Offerwall3", and "Templates" with "Category", "CategoryVertical", "ChestItem",
// "FreeChestItem", "TimePotionItem", "ElixirItem" and "GemItem".
class ShopWindowProvider : public BaseWindow, public banners::IDisableAdBannerButtonProvider {
public:
    static constexpr std::string_view ViewType = "ShopWindowProvider";
    static constexpr std::string_view TemplateKey = "ShopWindow";
    static void Build(platform::engine::GameObject& root);

    std::string_view WindowType() const override { return ViewType; }

    ShopWindowController* Controller() const { return controller_; }
    void SetController(ShopWindowController* controller) { controller_ = controller; }
    // The controller of this opening lives as long as its window.
    void KeepController(std::shared_ptr<ShopWindowController> controller);

    // The categories made so far.
    const std::map<tobrins::shop::ShopCategoryType, ShopCategoryView*>& Categories() const {
        return categories_;
    }
    // Makes a category under the content (the offers in a column, the others in a grid), kept
    // under its type in place of an earlier one.
    ShopCategoryView* CreateCategoryView(const ShopCategoryView::ViewData& data);

    ShopChestItemViewProvider* CreateShopChestItem(platform::engine::GameObject& parent);
    ShopFreeChestItemViewProvider* CreateShopFreeChestItem(platform::engine::GameObject& parent);
    ShopTimePotionItemViewProvider* CreateTimePotionItem(platform::engine::GameObject& parent);
    ShopElixirItemViewProvider* CreateElixirItem(platform::engine::GameObject& parent);
    ShopGemItemViewProvider* CreateGemItem(platform::engine::GameObject& parent);
    // Places an offer's view; its buy clicks reach BuyButtonClicked only when canBuy lets them.
    promotions::PromotionView* CreateShopPromotion(const platform::engine::ViewTemplate& viewTemplate,
                                                   platform::engine::GameObject& parent,
                                                   std::function<bool()> canBuy);

    // The offers' buy clicks that went through.
    platform::reactive::Observable<tobrins::promotions::PromotionViewData> BuyButtonClicked() const override;
    platform::engine::GameObject* NoAdsButtonProvider() const override;

    std::map<ads::OfferwallType, ShopOfferwallView*> OfferwallBanners() const;

    platform::engine::GameObject* CategoriesRoot() const;
    platform::ui::ScrollRect* ScrollRect() const { return scrollRect_.Get(); }
    platform::ui::Text* DynamicTitle() const { return dynamicTitle_.Get(); }

    // Moves the content so that target stands at the top of the scroll view.
    void ScrollTo(platform::engine::GameObject& target);
    // Switches the content's layout on or off (on while it is rearranged).
    void SetLayoutsState(bool enabled);
    // The title of the category the scrolled-to position is in.
    void UpdateDynamicTitle(float scrollY);

    // Once, when the view is destroyed.
    platform::reactive::Observable<platform::reactive::Unit> DestroyedStream() const {
        return destroyed_.AsObservable();
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <typename T>
    T* CreateItem(const char* templateName, platform::engine::GameObject& parent);
    void OnScroll();

    ShopWindowController* controller_ = nullptr;
    std::shared_ptr<ShopWindowController> keptController_;
    std::map<tobrins::shop::ShopCategoryType, ShopCategoryView*> categories_;
    platform::reactive::Subject<tobrins::promotions::PromotionViewData> buyButtonPromotions_;
    platform::reactive::Subject<platform::reactive::Unit> destroyed_;
    platform::ui::ComponentRef<platform::ui::Text> dynamicTitle_;
    platform::ui::ComponentRef<platform::ui::ScrollRect> scrollRect_;
    platform::ui::ComponentRef<platform::ui::VerticalLayoutGroup> contentLayout_;
    platform::ui::ComponentRef<platform::ui::ContentSizeFitter> contentFitter_;
    std::weak_ptr<platform::engine::GameObject> content_;
    std::weak_ptr<platform::engine::GameObject> templates_;
};

}  // namespace tobrins::ui::window::shop
