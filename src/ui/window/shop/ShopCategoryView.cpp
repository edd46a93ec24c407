/*
 * Builds one titled shop section, fills it from a ViewData and stacks its parts from the top down.
 * Build creates the child objects by name, and Bind finds them again by the same names, once, on
 * the first call that needs them. SetView stores the data, switches the optional parts on or off,
 * and then runs RefreshTimer and FitHeight, which read that stored state. After that Update
 * rewrites only the countdown, so a change to the items needs another FitHeight before the sizes
 * are right.
 */
#include "ui/window/shop/ShopCategoryView.h"

#include <algorithm>

#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/window/shop/ShopCategoryNames.h"

namespace tobrins::ui::window::shop {

namespace shopcategory {

using platform::engine::GameObject;
using platform::ui::RectTransform;

// Three cells and two gaps take 3 * 300 + 2 * 24 = 948, which fits the section's width of 1000.
constexpr platform::ui::Vector2 kCellSize{300.0f, 400.0f};
constexpr int kColumns = 3;

// A part anchored to the top middle of the category, its own top at y.
GameObject& TopChild(GameObject& parent, const char* name, float y, platform::ui::Vector2 size) {
    GameObject& child = parent.CreateChild(name);
    auto& rect = RectTransform::Of(child);
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // With anchors and pivot both at the top edge, y is the distance from the parent's top: zero
    // touches it, negative goes down. A part whose height changes keeps its top in place, which
    // FitHeight relies on.
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0.0f, y});
    return child;
}

void TitleParts(GameObject& title, const char* imageName) {
    // The x offset is -1000 * 0.5 + 70 = -430 and follows Width if that changes. Raycasts are off
    // because the picture is only decoration.
    common::parts::Child(title, imageName, {-ShopCategoryView::Width * 0.5f + 70.0f, 0.0f}, {100.0f, 100.0f})
        .AddComponent<platform::ui::Image>()
        .SetRaycastTarget(false);
}

GameObject& ItemsRoot(GameObject& parent, const char* name, bool vertical) {
    // Starts with zero height; FitHeight gives the root its real height once the items are known.
    GameObject& items =
        TopChild(parent, name, -ShopCategoryView::TitleHeight, {ShopCategoryView::Width, 0.0f});
    if (vertical) {
        auto& layout = items.AddComponent<platform::ui::VerticalLayoutGroup>();
        layout.SetSpacing(ShopCategoryView::ItemSpacing);
        layout.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
        // The column leaves the children's sizes alone. ItemsHeight adds up those same sizes, so
        // turning control or expansion on would make its sum differ from the layout.
        layout.SetChildControlWidth(false);
        layout.SetChildControlHeight(false);
        layout.SetChildForceExpandWidth(false);
        layout.SetChildForceExpandHeight(false);
    } else {
        auto& grid = items.AddComponent<platform::ui::GridLayoutGroup>();
        grid.SetCellSize(kCellSize);
        grid.SetSpacing({ShopCategoryView::ItemSpacing, ShopCategoryView::ItemSpacing});
        grid.SetConstraint(platform::ui::GridLayoutGroup::Constraint::FixedColumnCount);
        grid.SetConstraintCount(kColumns);
        grid.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    }
    return items;
}

// The height the active children of an items root take.
float ItemsHeight(GameObject* items, platform::ui::GridLayoutGroup* grid) {
    if (items == nullptr || !items->ActiveSelf()) {
        return 0.0f;
    }
    // The height is computed from the children themselves, so it doesn't depend on the layout
    // group having run. The column sum is built in both modes, but a grid uses only the count.
    int count = 0;
    float column = 0.0f;
    for (GameObject* child : items->Children()) {
        // Destroyed or inactive children take neither height nor a gap.
        if (child->IsDestroyed() || !child->ActiveSelf()) {
            continue;
        }
        // The gap goes in front of each counted child but the first: three offers 200 high give 3
        // * 200 + 2 * 24 = 648.
        if (count > 0) {
            column += ShopCategoryView::ItemSpacing;
        }
        ++count;
        const RectTransform* rect = RectTransform::Find(*child);
        column += rect != nullptr ? rect->SizeDelta().y * child->GetTransform().localScale.y : 0.0f;
    }
    // Without this return an empty grid would have zero rows and a height of 0 * 400 - 1 * 24 =
    // -24.
    if (count == 0) {
        return 0.0f;
    }
    if (grid == nullptr) {
        return column;
    }
    // At least one column, so the division below can't be by zero. Rows round up: four items in
    // three columns give (4 + 2) / 3 = 2 rows, and 2 * 400 + 24 = 824.
    const int columns = std::max(1, grid->ConstraintCount());
    const int rows = (count + columns - 1) / columns;
    return static_cast<float>(rows) * grid->CellSize().y + static_cast<float>(rows - 1) * grid->Spacing().y;
}

}  // namespace shopcategory

// Makes the parts under the exact names that Bind looks up, so a rename has to be made in both
// places. The promotion parts and the second section start inactive until SetView turns them on.
ShopCategoryView& ShopCategoryView::Build(platform::engine::GameObject& parent, const char* name,
                                          bool vertical) {
    namespace parts = common::parts;
    using shopcategory::TopChild;
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, 0.0f}, {Width, TitleHeight});
    platform::engine::GameObject& background =
        TopChild(root, "PromotionBackground", 0.0f, {Width, TitleHeight + PromotionHeaderHeight});
    background.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    background.SetActive(false);

    platform::engine::GameObject& title = TopChild(root, "Title", 0.0f, {Width, TitleHeight});
    auto& titleText = title.AddComponent<platform::ui::Text>();
    titleText.SetRaycastTarget(false);
    titleText.SetFontSize(52.0f);
    titleText.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    shopcategory::TitleParts(title, "TitleImage");

    platform::engine::GameObject& header =
        TopChild(root, "PromotionHeader", -TitleHeight, {Width, PromotionHeaderHeight});
    header.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    header.AddComponent<tobrins::common::UILocale>().Token = "SimpleText";
    header.SetActive(false);

    shopcategory::ItemsRoot(root, "Items", vertical);
    TopChild(root, "ScrollPoint", 0.0f, {10.0f, 10.0f});
    // Only the grid form gets a second section. In the vertical form these parts don't exist, so
    // the code that uses them has to cope with their absence.
    if (!vertical) {
        platform::engine::GameObject& title2 = TopChild(root, "Title2", -TitleHeight, {Width, TitleHeight});
        platform::engine::GameObject& text2 =
            parts::Child(title2, "Text", {0.0f, 0.0f}, {Width - 240.0f, TitleHeight});
        auto& title2Text = text2.AddComponent<platform::ui::Text>();
        title2Text.SetRaycastTarget(false);
        title2Text.SetFontSize(44.0f);
        title2Text.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
        shopcategory::TitleParts(title2, "Image");
        title2.SetActive(false);
        shopcategory::ItemsRoot(root, "Items2", false).SetActive(false);
    }
    return root.AddComponent<ShopCategoryView>();
}

// The copy carries over neither data nor part references. It is unbound, so it finds the parts
// under its own owner on first use.
std::unique_ptr<platform::engine::Behaviour> ShopCategoryView::Clone() const {
    return std::make_unique<ShopCategoryView>();
}

// Const with mutable references, so that the getters can bind on demand. The search runs once: a
// part created or replaced under the same name afterwards isn't picked up.
void ShopCategoryView::Bind() const {
    if (bound_) {
        return;
    }
    bound_ = true;
    namespace parts = common::parts;
    platform::engine::GameObject& owner = Owner();
    title_ = parts::ComponentAt<platform::ui::Text>(owner, "Title");
    titleImage_ = parts::ComponentAt<platform::ui::Image>(owner, "Title/TitleImage");
    items_ = parts::ObjectAt(owner, "Items");
    scrollPoint_ = parts::ObjectAt(owner, "ScrollPoint");
    grid_ = parts::ComponentAt<platform::ui::GridLayoutGroup>(owner, "Items");
    title2Root_ = parts::ObjectAt(owner, "Title2");
    title2Text_ = parts::ComponentAt<platform::ui::Text>(owner, "Title2/Text");
    title2Image_ = parts::ComponentAt<platform::ui::Image>(owner, "Title2/Image");
    items2_ = parts::ObjectAt(owner, "Items2");
    promotionBackground_ = parts::ObjectAt(owner, "PromotionBackground");
    promotionHeader_ = parts::ComponentAt<tobrins::common::UILocale>(owner, "PromotionHeader");
}

namespace shopcategory {

// Gives null for an object that is gone or marked destroyed. The returned pointer doesn't keep the
// object alive, so use it at once and don't store it.
platform::engine::GameObject* Live(const std::weak_ptr<platform::engine::GameObject>& object) {
    const auto held = object.lock();
    return held != nullptr && !held->IsDestroyed() ? held.get() : nullptr;
}

}  // namespace shopcategory

std::string ShopCategoryView::TitleText() const {
    Bind();
    const platform::ui::Text* title = title_.Get();
    return title != nullptr ? title->GetText() : std::string();
}

platform::engine::GameObject* ShopCategoryView::ItemsRoot() const {
    Bind();
    return shopcategory::Live(items_);
}

platform::engine::GameObject* ShopCategoryView::Items2Root() const {
    Bind();
    return shopcategory::Live(items2_);
}

platform::engine::GameObject* ShopCategoryView::ScrollPoint() const {
    Bind();
    return shopcategory::Live(scrollPoint_);
}

platform::ui::GridLayoutGroup* ShopCategoryView::GridLayout() const {
    Bind();
    return grid_.Get();
}

tobrins::common::UILocale* ShopCategoryView::PromotionHeader() const {
    Bind();
    return promotionHeader_.Get();
}

void ShopCategoryView::SetView(const ViewData& data) {
    Bind();
    // Stored first, because FitHeight reads the promotion from data_ and not from the argument.
    data_ = data;
    if (platform::ui::Image* image = titleImage_.Get()) {
        common::ImageExtensions::SetSpriteByName(*image, data.TitleImage);
    }
    if (platform::ui::Text* title = title_.Get()) {
        title->SetText(ShopCategoryNames::CategoryTitle(data.Type));
    }
    // Type2 alone decides on the second section; TitleImage2 is ignored while Type2 is Default.
    // Both roots are switched here, before FitHeight, which skips inactive ones.
    const bool second = data.Type2 != tobrins::shop::ShopCategoryType::Default;
    common::parts::SetActive(title2Root_, second);
    common::parts::SetActive(items2_, second);
    if (second) {
        if (platform::ui::Text* title2 = title2Text_.Get()) {
            title2->SetText(ShopCategoryNames::CategoryTitle(data.Type2));
        }
        if (platform::ui::Image* image2 = title2Image_.Get()) {
            common::ImageExtensions::SetSpriteByName(*image2, data.TitleImage2);
        }
    }
    common::parts::SetActive(promotionBackground_, data.Promotion.has_value());
    if (tobrins::common::UILocale* header = promotionHeader_.Get()) {
        if (data.Promotion.has_value()) {
            header->SetNewToken(data.Promotion->LocaleKey);
        }
        header->Owner().SetActive(data.Promotion.has_value());
    }
    // Zero marks the absence of a promotion and makes RefreshTimer return at once, so an earlier
    // countdown stops when the new data has none.
    promotionEndTime_ = data.Promotion.has_value() ? data.Promotion->EndTime : 0;
    RefreshTimer();
    FitHeight();
}

void ShopCategoryView::RefreshTimer() {
    if (promotionEndTime_ <= 0) {
        return;
    }
    tobrins::common::UILocale* header = PromotionHeader();
    if (header == nullptr) {
        return;
    }
    // Clamped at zero: with an end time of 1000 and a server time of 1005 the header gets 0, not
    // -5. The view doesn't hide the header by itself when time runs out; that takes another
    // SetView.
    const std::int64_t left =
        std::max<std::int64_t>(promotionEndTime_ - tobrins::common::ServerTime::CurrentUtc(), 0);
    header->SetParams({tobrins::common::UILocale::GetAliquotTimeWithWordsAndRounding(left, 2, true)});
}

void ShopCategoryView::Update() {
    RefreshTimer();
}

void ShopCategoryView::FitHeight() {
    Bind();
    using platform::ui::RectTransform;
    // y is the depth used so far, counted downwards, and is negated when a part is placed. With
    // four grid items and no promotion it goes from 110 to 110 + 824 = 934; a promotion header
    // adds 70 before the items.
    float y = TitleHeight;
    if (data_.Promotion.has_value() && promotionHeader_.Get() != nullptr) {
        y += PromotionHeaderHeight;
    }
    if (platform::engine::GameObject* items = ItemsRoot()) {
        const float height = shopcategory::ItemsHeight(items, grid_.Get());
        auto& rect = RectTransform::Of(*items);
        rect.SetAnchoredPosition({0.0f, -y});
        rect.SetSizeDelta({Width, height});
        y += height;
    }
    platform::engine::GameObject* title2 = shopcategory::Live(title2Root_);
    platform::engine::GameObject* items2 = Items2Root();
    if (title2 != nullptr && title2->ActiveSelf()) {
        y += ItemSpacing;
        RectTransform::Of(*title2).SetAnchoredPosition({0.0f, -y});
        y += TitleHeight;
    }
    if (items2 != nullptr && items2->ActiveSelf()) {
        // The second grid is fetched here, since Bind keeps a reference only to the first.
        auto* grid2 = items2->GetComponent<platform::ui::GridLayoutGroup>();
        const float height = shopcategory::ItemsHeight(items2, grid2);
        auto& rect = RectTransform::Of(*items2);
        rect.SetAnchoredPosition({0.0f, -y});
        rect.SetSizeDelta({Width, height});
        y += height;
    }
    // The background ends with the content. The category itself is one ItemSpacing taller, which
    // leaves a gap below: 934 + 24 = 958 in the example above.
    if (platform::engine::GameObject* background = shopcategory::Live(promotionBackground_)) {
        RectTransform::Of(*background).SetSizeDelta({Width, y});
    }
    RectTransform::Of(Owner()).SetSizeDelta({Width, y + ItemSpacing});
}

}  // namespace tobrins::ui::window::shop
