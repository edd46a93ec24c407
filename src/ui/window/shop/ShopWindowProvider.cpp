/*
 * Lays out the shop window's object tree and then works on it while the window lives. Build makes
 * the tree by name, with hidden item templates and inactive offerwall banners; Awake finds the
 * same objects again by those names, so the two must agree. The controller then asks for
 * categories and for items inside them, which are copies of the templates, while offers come from
 * view templates passed in. Presses on the offers' buy buttons are gathered into one stream.
 * Scrolling drives the title at the top, which follows the category that has reached the upper
 * edge of the list.
 */
#include "ui/window/shop/ShopWindowProvider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/common/ScrolledColumn.h"
#include "ui/common/WidgetParts.h"
#include "ui/promotions/PromotionView.h"
#include "ui/promotions/VIPSubscriptionPromotionPopup.h"
#include "ui/window/shop/ShopChestItemViewProvider.h"
#include "ui/window/shop/ShopElixirItemViewProvider.h"
#include "ui/window/shop/ShopFreeChestItemViewProvider.h"
#include "ui/window/shop/ShopGemItemViewProvider.h"
#include "ui/window/shop/ShopOfferwallView.h"
#include "ui/window/shop/ShopTimePotionItemViewProvider.h"
#include "ui/window/shop/ShopWindowController.h"

namespace tobrins::ui::window::shop {

namespace shopwindow {

using platform::engine::GameObject;
using platform::ui::RectTransform;

// Must match the objects that BuildScrolledColumn makes under "Scroll". The content object, its
// layout and its fitter are looked up by this path in Awake.
constexpr const char* kContentPath = "Scroll/Viewport/Content";
// The window keeps clear of the resource bar above it.
constexpr float kTopInset = 330.0f;
constexpr float kBottomInset = 40.0f;

// Anchors the child to the middle of the parent's top edge, so y counts from that edge and is
// negative downwards.
GameObject& TopAnchored(GameObject& parent, const char* name, float y, platform::ui::Vector2 size) {
    GameObject& child = parent.CreateChild(name);
    auto& rect = RectTransform::Of(child);
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0.0f, y});
    return child;
}

// An object can be destroyed while something still holds it, so a successful lock alone is not
// enough. The hold ends on return: use the pointer at once and ask again later instead of storing
// it.
GameObject* Live(const std::weak_ptr<GameObject>& object) {
    const auto held = object.lock();
    return held != nullptr && !held->IsDestroyed() ? held.get() : nullptr;
}

}  // namespace shopwindow

void ShopWindowProvider::Build(platform::engine::GameObject& root) {
    namespace parts = common::parts;
    using platform::engine::GameObject;
    using platform::ui::RectTransform;
    using shopwindow::TopAnchored;
    RectTransform::Of(root).StretchToParent();
    GameObject& background = root.CreateChild("Background");
    RectTransform::Of(background).StretchToParent();
    background.AddComponent<platform::ui::Image>();

    // -330 + 40 puts the header 290 units below the window's top edge. The title further down uses
    // the same height, so both share one row.
    GameObject& header = TopAnchored(root, "Header", -shopwindow::kTopInset + 40.0f, {1040.0f, 100.0f});
    GameObject& close = parts::Child(header, "CloseButton", {460.0f, 0.0f}, {90.0f, 90.0f});
    auto& closeImage = close.AddComponent<platform::ui::Image>();
    close.AddComponent<platform::ui::Button>().SetTargetGraphic(&closeImage);
    GameObject& title = TopAnchored(root, "DynamicTitle", -shopwindow::kTopInset + 40.0f, {800.0f, 90.0f});
    auto& titleText = title.AddComponent<platform::ui::Text>();
    // The title lies across the header row, so it lets presses through to what is beneath it.
    titleText.SetRaycastTarget(false);
    titleText.SetFontSize(56.0f);
    titleText.SetAlignment(platform::ui::TextAnchor::MiddleCenter);

    GameObject& scroll = root.CreateChild("Scroll");
    // Leaves 20 units free at each side, 40 at the bottom and 330 + 20 = 350 at the top, which
    // keeps the list below the header row.
    RectTransform::Of(scroll).StretchToParent({20.0f, shopwindow::kBottomInset},
                                              {-20.0f, -shopwindow::kTopInset - 20.0f});
    GameObject& content = common::BuildScrolledColumn(scroll, ShopCategoryView::Width, 30.0f);
    // The names are the ones OfferwallBanners looks up directly under the content. The banners
    // start inactive, and UpdateDynamicTitle passes over inactive children.
    for (const char* banner : {"Offerwall1", "Offerwall2", "Offerwall3"}) {
        ShopOfferwallView::Build(content, banner).Owner().SetActive(false);
    }

    GameObject& templates = root.CreateChild("Templates");
    ShopCategoryView::Build(templates, "Category", false);
    ShopCategoryView::Build(templates, "CategoryVertical", true);
    ShopChestItemViewProvider::Build(templates, "ChestItem");
    ShopFreeChestItemViewProvider::Build(templates, "FreeChestItem");
    ShopTimePotionItemViewProvider::Build(templates, "TimePotionItem");
    ShopElixirItemViewProvider::Build(templates, "ElixirItem");
    ShopGemItemViewProvider::Build(templates, "GemItem");
    // Hides the originals as a group; CreateItem switches on the copies it makes of them.
    templates.SetActive(false);
    // Added last, so that the children Awake looks up by name are already there whenever it runs.
    root.AddComponent<ShopWindowProvider>();
}

void ShopWindowProvider::Awake() {
    BaseWindow::Awake();
    namespace parts = common::parts;
    platform::engine::GameObject& owner = Owner();
    dynamicTitle_ = parts::ComponentAt<platform::ui::Text>(owner, "DynamicTitle");
    scrollRect_ = parts::ComponentAt<platform::ui::ScrollRect>(owner, "Scroll");
    content_ = parts::ObjectAt(owner, shopwindow::kContentPath);
    contentLayout_ = parts::ComponentAt<platform::ui::VerticalLayoutGroup>(owner, shopwindow::kContentPath);
    contentFitter_ = parts::ComponentAt<platform::ui::ContentSizeFitter>(owner, shopwindow::kContentPath);
    templates_ = parts::ObjectAt(owner, "Templates");
    if (auto* scroll = scrollRect_.Get()) {
        // Tied to the owner, so the handler, which uses this component, does not outlive the
        // window's object.
        scroll->OnValueChanged().Subscribe([this] { OnScroll(); }).AddTo(owner);
    }
}

void ShopWindowProvider::OnDestroy() {
    // Raised before the base class tears down, so listeners still find the base window's state in
    // place.
    destroyed_.OnNext(platform::reactive::Unit{});
    BaseWindow::OnDestroy();
}

// The window shares ownership of its controller and so keeps it alive. The controller's own fields
// refer back by plain and weak pointers, so the two do not hold each other. The plain pointer is
// read first because the move empties the argument.
void ShopWindowProvider::KeepController(std::shared_ptr<ShopWindowController> controller) {
    controller_ = controller.get();
    keptController_ = std::move(controller);
}

platform::engine::GameObject* ShopWindowProvider::CategoriesRoot() const {
    return shopwindow::Live(content_);
}

// Copies the named template into the parent. The result is null when the window or its templates
// are gone, when no template has that name, or when the copy carries no T, so callers have to
// check it.
template <typename T>
T* ShopWindowProvider::CreateItem(const char* templateName, platform::engine::GameObject& parent) {
    platform::engine::GameObject* templates = shopwindow::Live(templates_);
    platform::engine::GameObject* original =
        templates != nullptr ? templates->FindChild(templateName) : nullptr;
    if (original == nullptr || IsDestroyed()) {
        return nullptr;
    }
    platform::engine::GameObject* made = platform::engine::Instantiate(*original, parent);
    if (made == nullptr) {
        return nullptr;
    }
    made->SetActive(true);
    return made->GetComponent<T>();
}

// Offers get the vertical template and the other types the plain one. The view is registered under
// its type, so a second category of the same type takes over the entry of the first.
ShopCategoryView* ShopWindowProvider::CreateCategoryView(const ShopCategoryView::ViewData& data) {
    platform::engine::GameObject* content = CategoriesRoot();
    if (content == nullptr) {
        return nullptr;
    }
    const bool vertical = data.Type == tobrins::shop::ShopCategoryType::Promotions;
    ShopCategoryView* view =
        CreateItem<ShopCategoryView>(vertical ? "CategoryVertical" : "Category", *content);
    if (view == nullptr) {
        return nullptr;
    }
    view->Owner().SetName("Category" + std::to_string(static_cast<int>(data.Type)));
    categories_[data.Type] = view;
    view->SetView(data);
    return view;
}

ShopChestItemViewProvider* ShopWindowProvider::CreateShopChestItem(platform::engine::GameObject& parent) {
    return CreateItem<ShopChestItemViewProvider>("ChestItem", parent);
}

ShopFreeChestItemViewProvider* ShopWindowProvider::CreateShopFreeChestItem(
    platform::engine::GameObject& parent) {
    return CreateItem<ShopFreeChestItemViewProvider>("FreeChestItem", parent);
}

ShopTimePotionItemViewProvider* ShopWindowProvider::CreateTimePotionItem(
    platform::engine::GameObject& parent) {
    return CreateItem<ShopTimePotionItemViewProvider>("TimePotionItem", parent);
}

ShopElixirItemViewProvider* ShopWindowProvider::CreateElixirItem(platform::engine::GameObject& parent) {
    return CreateItem<ShopElixirItemViewProvider>("ElixirItem", parent);
}

ShopGemItemViewProvider* ShopWindowProvider::CreateGemItem(platform::engine::GameObject& parent) {
    return CreateItem<ShopGemItemViewProvider>("GemItem", parent);
}

// Places an offer's view and joins its buy presses to the window's stream. Null when the window is
// gone, the template is empty or the placed object holds no PromotionView; the search covers
// inactive children too.
promotions::PromotionView* ShopWindowProvider::CreateShopPromotion(
    const platform::engine::ViewTemplate& viewTemplate, platform::engine::GameObject& parent,
    std::function<bool()> canBuy) {
    if (IsDestroyed() || viewTemplate.IsEmpty()) {
        return nullptr;
    }
    platform::engine::GameObject* placed = viewTemplate.Instantiate(parent);
    if (placed == nullptr) {
        return nullptr;
    }
    placed->SetActive(true);
    auto* view = placed->GetComponentInChildren<promotions::PromotionView>(true);
    if (view == nullptr) {
        return nullptr;
    }
    // A plan of a multi-content offer carries no offer id of its own: it is the view's.
    auto forward = [this, view,
                    canBuy = std::move(canBuy)](const tobrins::promotions::PromotionViewData& data) {
        // Asked at each press and not when the view is made, as the answer can change while the
        // window is open. Without a canBuy function the press goes through.
        if (canBuy && !canBuy()) {
            return;
        }
        tobrins::promotions::PromotionViewData clicked = data;
        if (clicked.PromotionId.empty()) {
            clicked.PromotionId = view->Id();
        }
        buyButtonPromotions_.OnNext(clicked);
    };
    view->BuyButtonClicked().Subscribe(forward).AddTo(Owner());
    // The VIP offer's full view raises its plans' presses on a stream of its own.
    if (auto* vip = dynamic_cast<promotions::VIPSubscriptionPromotionPopup*>(view)) {
        vip->BuyVIPButtonClicked().Subscribe(forward).AddTo(Owner());
    }
    return view;
}

// Presses arrive here after passing canBuy and with a missing offer id filled in from the view, so
// subscribers need to do neither.
platform::reactive::Observable<tobrins::promotions::PromotionViewData> ShopWindowProvider::BuyButtonClicked()
    const {
    return buyButtonPromotions_.AsObservable();
}

platform::engine::GameObject* ShopWindowProvider::NoAdsButtonProvider() const {
    return &Owner();
}

// Looks the banners up anew at each call. One that is not found is left out of the map, and the
// map is empty once the content is gone, so callers should not count on finding a given type.
std::map<ads::OfferwallType, ShopOfferwallView*> ShopWindowProvider::OfferwallBanners() const {
    std::map<ads::OfferwallType, ShopOfferwallView*> banners;
    platform::engine::GameObject* content = CategoriesRoot();
    if (content == nullptr) {
        return banners;
    }
    const std::pair<ads::OfferwallType, const char*> places[] = {
        {ads::OfferwallType::Basic, "Offerwall1"},
        {ads::OfferwallType::Bonus50Percent, "Offerwall2"},
        {ads::OfferwallType::BonusX3, "Offerwall3"}};
    for (const auto& [type, name] : places) {
        platform::engine::GameObject* banner = content->FindChild(name);
        if (auto* view = banner != nullptr ? banner->GetComponent<ShopOfferwallView>() : nullptr) {
            banners[type] = view;
        }
    }
    return banners;
}

// Moves the content so that the target's top edge meets the top of the view, as far as the scroll
// range allows.
void ShopWindowProvider::ScrollTo(platform::engine::GameObject& target) {
    using platform::ui::RectTransform;
    platform::engine::GameObject* content = CategoriesRoot();
    if (content == nullptr || IsDestroyed()) {
        return;
    }
    // The distances measured below are written back as an anchored position, so the window has to
    // stand at full scale while they are taken.
    Owner().GetTransform().localScale = platform::engine::Vector3::One();
    auto& contentRect = RectTransform::Of(*content);
    // The areas are read right after this, so categories just added or resized must have their
    // final places by now.
    platform::ui::LayoutRebuilder::ForceRebuild(contentRect);
    const platform::ui::Rect contentArea = contentRect.CanvasRect();
    const platform::ui::Rect targetArea = RectTransform::Of(target).CanvasRect();
    // The distance between the two top edges, as y grows upwards: with the content's top at 1000
    // and the target's at 400, the depth is 600.
    const float depth = (contentArea.y + contentArea.height) - (targetArea.y + targetArea.height);
    // Within the content's scroll range, and with any glide of the scroll view stopped: a category
    // near the end stops where the content ends instead of springing back from beyond it.
    float range = 0.0f;
    if (auto* scroll = scrollRect_.Get()) {
        scroll->StopMovement();
        range = std::max(0.0f, contentArea.height - scroll->Viewport().CanvasRect().height);
    }
    const platform::ui::Vector2 position = contentRect.AnchoredPosition();
    // With content 2000 high and a viewport of 1200 the range is 800: a depth of 600 is used as it
    // is, a depth of 1500 stops at 800. Content shorter than the viewport, or no scroll view,
    // gives a range of 0 and so the top.
    contentRect.SetAnchoredPosition({position.x, std::clamp(depth, 0.0f, range)});
}

// Switches the layout and the size fitter of the content together, so that the height keeps in
// step with the placing. The layouts inside the categories are not touched. While these are off,
// an added or resized category is not placed until they are switched on again.
void ShopWindowProvider::SetLayoutsState(bool enabled) {
    if (auto* layout = contentLayout_.Get()) {
        layout->SetEnabled(enabled);
    }
    if (auto* fitter = contentFitter_.Get()) {
        fitter->SetEnabled(enabled);
    }
}

void ShopWindowProvider::OnScroll() {
    platform::engine::GameObject* content = CategoriesRoot();
    if (content == nullptr) {
        return;
    }
    // Pulling the list down past its start makes the position negative. At -50 even the first
    // child, at depth 0, would lie beyond the limit of -49 and the title would go blank; the clamp
    // keeps it as it is at rest.
    UpdateDynamicTitle(std::max(platform::ui::RectTransform::Of(*content).AnchoredPosition().y, 0.0f));
}

// The last active child whose top has reached the scroll position gives the title. With tops at 0,
// 600 and 1400 and a scroll of 700, the first two pass, the third exceeds 701, and the second
// one's title is shown.
void ShopWindowProvider::UpdateDynamicTitle(float scrollY) {
    using platform::ui::RectTransform;
    platform::engine::GameObject* content = CategoriesRoot();
    auto* title = dynamicTitle_.Get();
    if (content == nullptr || title == nullptr) {
        return;
    }
    const platform::ui::Rect contentArea = RectTransform::Of(*content).CanvasRect();
    const float contentTop = contentArea.y + contentArea.height;
    std::string text;
    for (platform::engine::GameObject* child : content->Children()) {
        // Inactive children take no visible place in the list, so their areas must neither set the
        // title nor end the search.
        if (child->IsDestroyed() || !child->ActiveSelf()) {
            continue;
        }
        const platform::ui::Rect area = RectTransform::Of(*child).CanvasRect();
        // How far below the content's top the child begins; within a unit counts as there, as the
        // layout's placing leaves rounding behind.
        const float top = contentTop - (area.y + area.height);
        if (std::abs(top) > scrollY + 1.0f) {
            // Stopping here relies on the children being in the order they appear from top to
            // bottom.
            break;
        }
        const auto* category = child->GetComponent<ShopCategoryView>();
        // A child that is not a category, such as an offerwall banner, clears the title instead of
        // leaving the one of the category above it.
        text = category != nullptr ? category->TitleText() : std::string();
    }
    // Set even when empty, so that an old title does not stay once no active child has reached the
    // top.
    title->SetText(text);
}

}  // namespace tobrins::ui::window::shop
