/*
 * Builds the cards window's object tree and gives access to the parts that change while it is
 * open. Build lays out the header, the found-cards label and a scrolled column of three sections,
 * with a marker at each end of the scrolled area. Awake finds most of these parts again by path,
 * while the sections are looked up on each request, so object names in Build and the lookups must
 * change together. FitSection sizes a section from the number of cards in its grid and has to be
 * called again whenever cards are added.
 */
#include "ui/window/cards/CardWindowProvider.h"

#include <algorithm>

#include "common/LocaleArgument.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/common/ScrolledColumn.h"
#include "ui/common/WidgetParts.h"
#include "ui/window/cards/CardSectionProvider.h"

namespace tobrins::ui::window::cards {

namespace cardwindow {

using platform::engine::GameObject;
using platform::ui::RectTransform;

// Awake and SectionAt both resolve this path, so it must match the objects that
// BuildScrolledColumn makes under "Scroll".
constexpr const char* kCardWindowContentPath = "Scroll/Viewport/Content";
// The window keeps clear of the resource bar above it.
constexpr float kCardWindowTopInset = 200.0f;
constexpr float kCardWindowBottomInset = 40.0f;
// The header's title, then the count of cards found, then the scrolled column.
constexpr float kCardWindowHeaderHeight = 100.0f;
constexpr float kCardWindowTotalHeight = 60.0f;
constexpr float kCardWindowSectionWidth = 680.0f;
// Used three times for each section: as the title's height, as the grid's offset below the top and
// as the extra height in FitSection. The three must agree, or the title and the cards overlap.
constexpr float kCardWindowSectionTitleHeight = 70.0f;

platform::ui::Text& CardWindowLabel(GameObject& object, const char* token, float fontSize) {
    auto& label = object.AddComponent<platform::ui::Text>();
    // The label takes no pointer input, so it does not block what lies beneath it.
    label.SetRaycastTarget(false);
    label.SetFontSize(fontSize);
    label.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    object.AddComponent<tobrins::common::UILocale>().SetNewToken(token);
    return label;
}

// A section of the column: its title at the top, its card grid below.
void CardWindowSection(GameObject& content, const char* name, const char* titleToken) {
    GameObject& section = content.CreateChild(name);
    // Build makes "Root" and "Root/Grid", which are dereferenced without a check further down, so
    // this has to come first.
    CardSectionProvider::Build(section);
    auto& rect = RectTransform::Of(section);
    // With anchor and pivot both at the top middle, a change of height moves only the lower edge.
    // The title, the root and the grid are set up the same way, which keeps them in place as cards
    // are added.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    GameObject& title = section.CreateChild("Title");
    auto& titleRect = RectTransform::Of(title);
    titleRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    titleRect.SetPivot({0.5f, 1.0f});
    titleRect.SetSizeDelta({kCardWindowSectionWidth, kCardWindowSectionTitleHeight});
    titleRect.SetAnchoredPosition({0.0f, 0.0f});
    CardWindowLabel(title, titleToken, 44.0f);
    // The grid stands under the title and grows downwards with its cards.
    GameObject& root = *section.FindChild("Root");
    auto& rootRect = RectTransform::Of(root);
    rootRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rootRect.SetPivot({0.5f, 1.0f});
    rootRect.SetAnchoredPosition({0.0f, -kCardWindowSectionTitleHeight});
    auto& gridRect = RectTransform::Of(*root.FindChild("Grid"));
    gridRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    gridRect.SetPivot({0.5f, 1.0f});
    gridRect.SetAnchoredPosition({0.0f, 0.0f});
    CardWindowProvider::FitSection(*section.GetComponent<CardSectionProvider>());
}

// The weak reference covers freed memory, and IsDestroyed covers an object that is destroyed but
// still held elsewhere. The returned pointer owns nothing, so it is meant for immediate use and
// not for keeping.
GameObject* CardWindowLive(const std::weak_ptr<GameObject>& object) {
    const auto held = object.lock();
    return held != nullptr && !held->IsDestroyed() ? held.get() : nullptr;
}

}  // namespace cardwindow

void CardWindowProvider::Build(platform::engine::GameObject& root) {
    namespace parts = common::parts;
    using platform::engine::GameObject;
    using platform::ui::RectTransform;
    RectTransform::Of(root).StretchToParent();
    GameObject& background = root.CreateChild("Background");
    RectTransform::Of(background).StretchToParent();
    background.AddComponent<platform::ui::Image>();

    const float headerY = -cardwindow::kCardWindowTopInset + cardwindow::kCardWindowHeaderHeight / 2.0f;
    GameObject& header = parts::ChildAt(root, "Header", {0.5f, 1.0f}, {0.0f, headerY},
                                        {1040.0f, cardwindow::kCardWindowHeaderHeight});
    cardwindow::CardWindowLabel(parts::Child(header, "Title", {0.0f, 0.0f}, {760.0f, 90.0f}), TitleToken,
                                56.0f);
    GameObject& close = parts::Child(header, "CloseButton", {460.0f, 0.0f}, {90.0f, 90.0f});
    auto& closeImage = close.AddComponent<platform::ui::Image>();
    close.AddComponent<platform::ui::Button>().SetTargetGraphic(&closeImage);
    // The anchor is the top edge, so positions below it are negative: -200 - 100 - 30 = -330,
    // where 30 is half the label's height.
    const float totalY = -cardwindow::kCardWindowTopInset - cardwindow::kCardWindowHeaderHeight -
                         cardwindow::kCardWindowTotalHeight / 2.0f;
    cardwindow::CardWindowLabel(parts::ChildAt(root, "FoundCardsTotal", {0.5f, 1.0f}, {0.0f, totalY},
                                               {800.0f, cardwindow::kCardWindowTotalHeight}),
                                FoundCardsTotalToken, 40.0f);

    // 200 + 100 + 60 + 10 = 370 from the top, which leaves a gap of 10 under the count label.
    const float scrollTop = cardwindow::kCardWindowTopInset + cardwindow::kCardWindowHeaderHeight +
                            cardwindow::kCardWindowTotalHeight + 10.0f;
    GameObject& scroll = root.CreateChild("Scroll");
    // Stretched with offsets instead of a fixed size, so the scrolled area takes whatever height
    // the screen leaves between the two insets.
    RectTransform::Of(scroll).StretchToParent({20.0f, cardwindow::kCardWindowBottomInset},
                                              {-20.0f, -scrollTop});
    GameObject& content = common::BuildScrolledColumn(scroll, cardwindow::kCardWindowSectionWidth, 30.0f);
    // The section names are the ones FoundSection, NotFoundSection and LockedSection look up; the
    // order here is the order in the column.
    cardwindow::CardWindowSection(content, "FoundSection", "CardWindow_FoundSection");
    cardwindow::CardWindowSection(content, "NotFoundSection", "CardWindow_NotFoundSection");
    cardwindow::CardWindowSection(content, "LockedSection", "CardWindow_LockedSection");

    // The markers stand at the scrolled area's edges.
    GameObject& top = scroll.CreateChild("TopBorder");
    auto& topRect = RectTransform::Of(top);
    topRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    topRect.SetSizeDelta({0.0f, 0.0f});
    GameObject& bottom = scroll.CreateChild("BottomBorder");
    auto& bottomRect = RectTransform::Of(bottom);
    bottomRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    bottomRect.SetSizeDelta({0.0f, 0.0f});
    // Added after the whole tree exists, because Awake looks its parts up by path.
    root.AddComponent<CardWindowProvider>();
}

void CardWindowProvider::Awake() {
    // The base class is set up first, before this window's own parts are looked up.
    BaseWindow::Awake();
    namespace parts = common::parts;
    platform::engine::GameObject& owner = Owner();
    scrollRect_ = parts::ComponentAt<platform::ui::ScrollRect>(owner, "Scroll");
    verticalGroup_ =
        parts::ComponentAt<platform::ui::VerticalLayoutGroup>(owner, cardwindow::kCardWindowContentPath);
    contentFitter_ =
        parts::ComponentAt<platform::ui::ContentSizeFitter>(owner, cardwindow::kCardWindowContentPath);
    foundCardsTotalText_ = parts::ComponentAt<tobrins::common::UILocale>(owner, "FoundCardsTotal");
    topBorder_ = parts::ObjectAt(owner, "Scroll/TopBorder");
    bottomBorder_ = parts::ObjectAt(owner, "Scroll/BottomBorder");
}

// Looks the section up afresh on each call. A missing column, section or component gives null,
// which callers have to handle.
CardSectionProvider* CardWindowProvider::SectionAt(std::string_view path) const {
    platform::engine::GameObject* content = Owner().FindChild(cardwindow::kCardWindowContentPath);
    platform::engine::GameObject* section = content != nullptr ? content->FindChild(path) : nullptr;
    return section != nullptr ? section->GetComponent<CardSectionProvider>() : nullptr;
}

CardSectionProvider* CardWindowProvider::FoundSection() const {
    return SectionAt("FoundSection");
}

CardSectionProvider* CardWindowProvider::NotFoundSection() const {
    return SectionAt("NotFoundSection");
}

CardSectionProvider* CardWindowProvider::LockedSection() const {
    return SectionAt("LockedSection");
}

// Walks from this object up through its parents and returns the nearest canvas, or null when none
// of them has one.
platform::ui::Canvas* CardWindowProvider::Canvas1() const {
    for (platform::engine::Transform* at = &GetTransform(); at != nullptr; at = at->Parent()) {
        platform::engine::GameObject* object = at->Owner();
        if (auto* canvas = object != nullptr ? object->GetComponent<platform::ui::Canvas>() : nullptr) {
            return canvas;
        }
    }
    return nullptr;
}

// A world position, comparable with the cards' own positions in the visibility sweep. Both borders
// fall back to 0 when their marker is gone.
float CardWindowProvider::TopBorder() const {
    platform::engine::GameObject* top = cardwindow::CardWindowLive(topBorder_);
    return top != nullptr ? top->GetTransform().Position().y : 0.0f;
}

float CardWindowProvider::BottomBorder() const {
    platform::engine::GameObject* bottom = cardwindow::CardWindowLive(bottomBorder_);
    return bottom != nullptr ? bottom->GetTransform().Position().y : 0.0f;
}

CardWindowProvider& CardWindowProvider::SetFoundCardsTotal(std::int32_t found, std::int32_t total) {
    if (auto* text = foundCardsTotalText_.Get()) {
        // The order matters to the localized text: the first parameter is the number found, the
        // second the total.
        text->SetParams({tobrins::common::LocaleArgument(found), tobrins::common::LocaleArgument(total)});
    }
    return *this;
}

// Sets three rectangles to match the number of cards: the grid, the root around it and the section
// with its title. Nothing changes if the section's parts are not resolved, for example before its
// Awake.
void CardWindowProvider::FitSection(CardSectionProvider& section) {
    platform::ui::GridLayoutGroup* grid = section.Grid();
    platform::ui::RectTransform* root = section.Root();
    if (grid == nullptr || root == nullptr) {
        return;
    }
    // At least one column, which keeps the division below from dividing by zero.
    const int columns = std::max(grid->ConstraintCount(), 1);
    // Counts every child of the grid's object, so anything but cards placed there would add to the
    // height.
    const int cards = static_cast<int>(grid->Owner().Children().size());
    // Rounds up to whole rows: 7 cards in 3 columns give (7 + 2) / 3 = 3. An empty grid still
    // counts as one row, so the height never falls below one cell.
    const int rows = std::max((cards + columns - 1) / columns, 1);
    // There is one gap fewer than there are rows. With cells 260 high and gaps of 20, three rows
    // take 3 * 260 + 2 * 20 = 820.
    const float gridHeight =
        static_cast<float>(rows) * grid->CellSize().y + static_cast<float>(rows - 1) * grid->Spacing().y;
    const platform::ui::Vector2 gridSize{cardwindow::kCardWindowSectionWidth, gridHeight};
    platform::ui::RectTransform::Of(grid->Owner()).SetSizeDelta(gridSize);
    root->SetSizeDelta(gridSize);
    // The section's own rectangle also includes the title, so a grid 820 high gives a section of
    // 890.
    platform::ui::RectTransform::Of(section.Owner())
        .SetSizeDelta(
            {cardwindow::kCardWindowSectionWidth, gridHeight + cardwindow::kCardWindowSectionTitleHeight});
}

}  // namespace tobrins::ui::window::cards
