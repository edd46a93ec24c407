/*
 * Builds the object tree of the magic-level window and finds its parts again by path. Build works
 * on a bare root: it lays out the background, the header, the scrolled page and a switched-off
 * template, then attaches this component to the root. The accessors store nothing; they search
 * from Owner() by the names Build gave, so a child renamed in Build alone makes its lookup return
 * null, or the zero vector for the two border markers.
 */
#include "ui/window/magiclevel/MagicLevelWindowProvider.h"

#include <string>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/common/WidgetParts.h"
#include "ui/window/magiclevel/MagicLevelProvider.h"

namespace tobrins::ui::window::magiclevel {
namespace {

using platform::engine::GameObject;
using platform::ui::RectTransform;

// Relative to the window's root, and made of the names Build gives to the nested scroll, viewport
// and page objects.
constexpr const char* MagicLevelWindowPagePath = "Scroll/Viewport/Content";
// The window keeps clear of the resource bar above it and the HUD's buttons below it.
constexpr float MagicLevelWindowTopInset = 330.0f;
constexpr float MagicLevelWindowBottomInset = 260.0f;
// Shared by the page, its rows and both grids. Three cells of 200 with two gaps of 100 take 800,
// which leaves 100 free on either side of a centred grid row.
constexpr float MagicLevelWindowPageWidth = 1000.0f;
constexpr float MagicLevelWindowHeaderHeight = 110.0f;

// Raycasts are off so that a label lying over a button, like the "?" of the info button, does not
// take the tap meant for the button.
platform::ui::Text& MagicLevelWindowText(GameObject& object, float fontSize,
                                         platform::ui::TextAnchor alignment) {
    auto& text = object.AddComponent<platform::ui::Text>();
    text.SetRaycastTarget(false);
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    return text;
}

// No string is set on the text here; the object carries only the token, from which the locale
// component is to fill it.
void MagicLevelWindowLocale(GameObject& object, std::string_view token, float fontSize,
                            platform::ui::TextAnchor alignment) {
    MagicLevelWindowText(object, fontSize, alignment);
    object.AddComponent<tobrins::common::UILocale>().Token = std::string(token);
}

// The page's column sets its children's heights from their preferred ones, so the height goes into
// a layout element as well; the size passed to Child would not last by itself.
GameObject& MagicLevelWindowRow(GameObject& page, const char* name, float height) {
    GameObject& row = common::parts::Child(page, name, {0.0f, 0.0f}, {MagicLevelWindowPageWidth, height});
    row.AddComponent<platform::ui::LayoutElement>().SetPreferredHeight(height);
    return row;
}

// A section's title row with its info button at the right end.
GameObject& MagicLevelWindowSectionHeader(GameObject& page, const char* name, std::string_view title) {
    GameObject& header = MagicLevelWindowRow(page, name, MagicLevelWindowHeaderHeight);
    GameObject& label = common::parts::Child(header, "Title", {-210.0f, 0.0f}, {520.0f, 90.0f});
    MagicLevelWindowLocale(label, title, 52.0f, platform::ui::TextAnchor::MiddleLeft);
    // The centre lies at 1000 / 2 - 60 = 440, so the 100-wide button spans 390 to 490 and ends 10
    // short of the row's right edge.
    GameObject& info = common::parts::Child(
        header, "InfoButton", {MagicLevelWindowPageWidth / 2.0f - 60.0f, 0.0f}, {100.0f, 100.0f});
    auto& image = info.AddComponent<platform::ui::Image>();
    info.AddComponent<platform::ui::Button>().SetTargetGraphic(&image);
    GameObject& sign = info.CreateChild("Label");
    RectTransform::Of(sign).StretchToParent();
    MagicLevelWindowText(sign, 60.0f, platform::ui::TextAnchor::MiddleCenter).SetText("?");
    return header;
}

GameObject& MagicLevelWindowGrid(GameObject& page, const char* name) {
    // The height starts at zero because the column takes it from the grid's own layout: two rows
    // of cells need 2 * 260 + 40 = 560.
    GameObject& grid = common::parts::Child(page, name, {0.0f, 0.0f}, {MagicLevelWindowPageWidth, 0.0f});
    auto& cells = grid.AddComponent<platform::ui::GridLayoutGroup>();
    cells.SetCellSize({200.0f, 260.0f});
    cells.SetSpacing({100.0f, 40.0f});
    cells.SetConstraint(platform::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // The same constant is public in the header, so code that pads the last row can use the column
    // count the grid is laid out with.
    cells.SetConstraintCount(MagicLevelWindowProvider::ItemsPerRow);
    cells.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    return grid;
}

GameObject* MagicLevelWindowFind(GameObject& owner, const std::string& path) {
    return owner.FindChild(path);
}

// A missing marker gives the zero vector, which a caller cannot tell from a marker standing at the
// world origin.
platform::engine::Vector3 MagicLevelWindowMarker(GameObject& owner, const char* name) {
    GameObject* marker = MagicLevelWindowFind(owner, std::string(MagicLevelWindowPagePath) + "/" + name);
    return marker != nullptr ? marker->GetTransform().Position() : platform::engine::Vector3::Zero();
}

}  // namespace

void MagicLevelWindowProvider::Build(GameObject& root) {
    RectTransform::Of(root).StretchToParent();
    GameObject& background = root.CreateChild("Background");
    RectTransform::Of(background).StretchToParent();
    background.AddComponent<platform::ui::Image>();

    // Hung from the top edge at -330 + 40 = -290. The scroll area below starts at 350 from the
    // top, leaving the header room above it.
    GameObject& header = common::parts::ChildAt(root, "Header", {0.5f, 1.0f},
                                                {0.0f, -MagicLevelWindowTopInset + 40.0f}, {1040.0f, 100.0f});
    GameObject& title = common::parts::Child(header, "Title", {0.0f, 0.0f}, {760.0f, 90.0f});
    MagicLevelWindowLocale(title, TitleToken, 56.0f, platform::ui::TextAnchor::MiddleCenter);
    GameObject& close = common::parts::Child(header, "CloseButton", {460.0f, 0.0f}, {90.0f, 90.0f});
    auto& closeImage = close.AddComponent<platform::ui::Image>();
    close.AddComponent<platform::ui::Button>().SetTargetGraphic(&closeImage);

    GameObject& scroll = root.CreateChild("Scroll");
    RectTransform::Of(scroll).StretchToParent({20.0f, MagicLevelWindowBottomInset},
                                              {-20.0f, -MagicLevelWindowTopInset - 20.0f});
    GameObject& viewport = scroll.CreateChild("Viewport");
    RectTransform::Of(viewport).StretchToParent();
    // Clips the page to the viewport, since the page is usually moved partly outside it by
    // scrolling.
    viewport.AddComponent<platform::ui::RectMask>();
    GameObject& page = viewport.CreateChild("Content");
    auto& pageRect = RectTransform::Of(page);
    pageRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // With the pivot on the top edge the page grows downwards as items are added, and its top
    // stays in place.
    pageRect.SetPivot({0.5f, 1.0f});
    pageRect.SetSizeDelta({MagicLevelWindowPageWidth, 0.0f});
    auto& column = page.AddComponent<platform::ui::VerticalLayoutGroup>();
    column.SetSpacing(30.0f);
    column.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    // Widths stay as each child was built, while heights follow the preferred ones, so the grids
    // can grow with their contents.
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    // Gives the page the summed height of its column. The scroll rect derives its range from that
    // height, which is zero as set above.
    page.AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
        platform::ui::ContentSizeFitter::FitMode::PreferredSize);
    auto& scrolling = scroll.AddComponent<platform::ui::ScrollRect>();
    scrolling.SetContent(&pageRect);
    scrolling.SetViewport(&RectTransform::Of(viewport));
    scrolling.SetHorizontal(false);

    // From here on the order of creation is the order on screen, because the column stacks
    // children as they come. The two border rows are thin markers whose positions TopBorder and
    // BottomBorder report.
    MagicLevelWindowRow(page, "TopBorder", 1.0f);
    MagicLevelProvider::BuildPanel(page, MagicLevelWindowPageWidth);
    GameObject& legendary = MagicLevelWindowSectionHeader(page, "LegendaryHeader", LegendaryTitleToken);
    // Centred at 230 and 320 wide, the counter spans 70 to 390: it starts right of the title,
    // which ends at 50, and stops where the info button begins.
    GameObject& pages = common::parts::Child(legendary, "MysteryPages", {230.0f, 0.0f}, {320.0f, 80.0f});
    MagicLevelWindowLocale(pages, MysteryPagesToken, 44.0f, platform::ui::TextAnchor::MiddleRight);
    MagicLevelWindowGrid(page, "LegendaryItems");
    MagicLevelWindowSectionHeader(page, "RareHeader", RareTitleToken);
    MagicLevelWindowGrid(page, "RareItems");
    MagicLevelWindowRow(page, "BottomBorder", 1.0f);
    // Sits on the page object itself, not on the panel built above, and MagicLevel looks for it
    // there.
    page.AddComponent<MagicLevelProvider>();

    GameObject& templates = root.CreateChild("Templates");
    // As large as a grid cell, 200 by 260, so a copy has the proportions of a real item.
    GameObject& empty = common::parts::Child(templates, "EmptyItem", {0.0f, 0.0f}, {200.0f, 260.0f});
    empty.AddComponent<platform::ui::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.25f});
    // Keeps the template itself from being drawn; it is there only to be copied.
    templates.SetActive(false);
    root.AddComponent<MagicLevelWindowProvider>();
}

// Null when either the page or the component on it is missing; the other component accessors below
// follow the same rule.
MagicLevelProvider* MagicLevelWindowProvider::MagicLevel() const {
    GameObject* page = Owner().FindChild(MagicLevelWindowPagePath);
    return page != nullptr ? page->GetComponent<MagicLevelProvider>() : nullptr;
}

GameObject* MagicLevelWindowProvider::LegendaryItemsRoot() const {
    return MagicLevelWindowFind(Owner(), std::string(MagicLevelWindowPagePath) + "/LegendaryItems");
}

GameObject* MagicLevelWindowProvider::RareItemsRoot() const {
    return MagicLevelWindowFind(Owner(), std::string(MagicLevelWindowPagePath) + "/RareItems");
}

// The block returned lies under an inactive parent, so it shows up only through copies placed
// under an active one.
GameObject* MagicLevelWindowProvider::EmptyItemTemplate() const {
    return Owner().FindChild("Templates/EmptyItem");
}

platform::ui::ScrollRect* MagicLevelWindowProvider::ScrollRect() const {
    GameObject* scroll = Owner().FindChild("Scroll");
    return scroll != nullptr ? scroll->GetComponent<platform::ui::ScrollRect>() : nullptr;
}

platform::ui::VerticalLayoutGroup* MagicLevelWindowProvider::VerticalGroup() const {
    GameObject* page = Owner().FindChild(MagicLevelWindowPagePath);
    return page != nullptr ? page->GetComponent<platform::ui::VerticalLayoutGroup>() : nullptr;
}

platform::ui::ContentSizeFitter* MagicLevelWindowProvider::ContentFitter() const {
    GameObject* page = Owner().FindChild(MagicLevelWindowPagePath);
    return page != nullptr ? page->GetComponent<platform::ui::ContentSizeFitter>() : nullptr;
}

// Gives the locale component rather than the text, so the count can be applied to the translated
// phrase.
tobrins::common::UILocale* MagicLevelWindowProvider::MysteryPagesCounter() const {
    GameObject* counter = MagicLevelWindowFind(
        Owner(), std::string(MagicLevelWindowPagePath) + "/LegendaryHeader/MysteryPages");
    return counter != nullptr ? counter->GetComponent<tobrins::common::UILocale>() : nullptr;
}

// Read afresh on each call. The markers are children of the scrolled page, so a position kept by
// the caller goes stale once the page moves.
platform::engine::Vector3 MagicLevelWindowProvider::TopBorder() const {
    return MagicLevelWindowMarker(Owner(), "TopBorder");
}

platform::engine::Vector3 MagicLevelWindowProvider::BottomBorder() const {
    return MagicLevelWindowMarker(Owner(), "BottomBorder");
}

}  // namespace tobrins::ui::window::magiclevel
