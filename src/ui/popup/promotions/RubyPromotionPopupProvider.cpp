/*
 * Builds the ruby pass popup's object tree, fills it from view data and relays the presses made on
 * it. Build names the objects, and the other methods find them again by path, so a name changed in
 * one place must change in the other. UpdatePopup replaces both columns with one reward row and
 * one level row per level key and keeps the data that ScrollTarget reads, so UpdateScrollPosition
 * belongs after it. The columns are separate objects that FollowScroll keeps aligned. Claims, the
 * premium unlock and the tooltip then work on the rows already built.
 */
#include "ui/popup/promotions/RubyPromotionPopupProvider.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/input/PointerDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/promotions/RubyPromotionLevelCountEmptyPanelView.h"
#include "ui/popup/promotions/RubyPromotionLevelCountPanelView.h"
#include "ui/popup/promotions/RubyPromotionLevelPanelView.h"
#include "ui/popup/promotions/RubyPromotionRewardEmptyPanelView.h"

namespace tobrins::ui::popup::promotions {

namespace {

using RubyPopupState = tobrins::promotions::RubyPromotionRewardState;

// Where the level column stands beside the reward sides.
constexpr float RubyPopupLevelColumnX = -400.0f;

// True when at least one reward still waits for its level, on either track; a row without rewards
// does not count as locked.
bool RubyPopupLocked(const RubyPromotionLevelPanelViewData& row) {
    return std::any_of(row.Rewards.begin(), row.Rewards.end(), [](const RubyPromotionRewardViewData& r) {
        return r.State == RubyPopupState::LevelLocked;
    });
}

// Track and state must match on the same reward, so a claimed premium reward does not make the
// free side look claimed.
bool RubyPopupHas(const RubyPromotionLevelPanelViewData& row, bool isPremium, RubyPopupState state) {
    return std::any_of(row.Rewards.begin(), row.Rewards.end(),
                       [isPremium, state](const RubyPromotionRewardViewData& r) {
                           return r.IsPremium == isPremium && r.State == state;
                       });
}

}  // namespace

void RubyPromotionPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.9f);
    commonpopups::parts::Text(content, "Bonus", 740.0f, 60.0f, "RubyPromotionPopup_Bonus");
    commonpopups::parts::Text(content, "PremiumValue", 670.0f, 56.0f, "RubyPromotionPopup_PremiumValue");
    platform::ui::Button& info =
        commonpopups::parts::LabelledButton(content, "InfoButton", 400.0f, 740.0f, "SimpleText");
    platform::ui::RectTransform::Of(info.Owner()).SetSizeDelta({72.0f, 72.0f});
    platform::engine::GameObject& scroll = content.CreateChild("Scroll");
    platform::ui::RectTransform::Of(scroll).StretchToParent({0.0f, 230.0f}, {0.0f, -200.0f});
    platform::engine::GameObject& viewport = scroll.CreateChild("Viewport");
    auto& viewportRect = platform::ui::RectTransform::Of(viewport);
    viewportRect.StretchToParent();
    viewport.AddComponent<platform::ui::RectMask>();
    platform::engine::GameObject& rows = viewport.CreateChild("Rows");
    auto& rowsRect = platform::ui::RectTransform::Of(rows);
    // Rows and Levels both hang from the viewport's top centre with the pivot on their top edge,
    // so their children sit at negative y and a taller column grows downwards. The height stays 0
    // until UpdatePopup knows the number of rows.
    rowsRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rowsRect.SetPivot({0.5f, 1.0f});
    rowsRect.SetSizeDelta({940.0f, 0.0f});
    platform::engine::GameObject& levels = viewport.CreateChild("Levels");
    auto& levelsRect = platform::ui::RectTransform::Of(levels);
    levelsRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    levelsRect.SetPivot({0.5f, 1.0f});
    levelsRect.SetSizeDelta({120.0f, 0.0f});
    levelsRect.SetAnchoredPosition({RubyPopupLevelColumnX, 0.0f});
    auto& scrollRect = scroll.AddComponent<platform::ui::ScrollRect>();
    // Only Rows is the scroll's content. Levels is its sibling and would stand still if
    // FollowScroll did not move it.
    scrollRect.SetContent(&rowsRect);
    scrollRect.SetViewport(&viewportRect);
    scrollRect.SetHorizontal(false);
    platform::ui::Button& buy =
        commonpopups::parts::LabelledButton(content, "BuyButton", 0.0f, -740.0f, "SimpleText");
    platform::ui::RectTransform::Of(buy.Owner()).SetSizeDelta({320.0f, 96.0f});
    commonpopups::parts::Text(content, "PremiumPurchased", -740.0f, 60.0f,
                              "RubyPromotionPopup_PremiumPurchased");
    platform::engine::GameObject& tooltip =
        ui::common::parts::Child(content, "Tooltip", {0.0f, 0.0f}, {520.0f, 110.0f});
    // The picture takes no pointer hits; whether a press falls inside the tooltip is worked out
    // from its rectangle instead.
    tooltip.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    commonpopups::parts::Text(tooltip, "Text", 0.0f, 90.0f);
    // Added last, so the objects that PopupAwake looks up by path already exist.
    root.AddComponent<RubyPromotionPopupProvider>();
}

// A root that is not found leaves its reference empty, and the methods that use rowsRoot_ and
// levelsRoot_ check for that.
void RubyPromotionPopupProvider::PopupAwake() {
    if (platform::engine::GameObject* rows = Owner().FindChild("Content/Scroll/Viewport/Rows")) {
        rowsRoot_.Reset(&platform::ui::RectTransform::Of(*rows));
    }
    if (platform::engine::GameObject* levels = Owner().FindChild("Content/Scroll/Viewport/Levels")) {
        levelsRoot_.Reset(&platform::ui::RectTransform::Of(*levels));
    }
    if (platform::engine::GameObject* scroll = Owner().FindChild("Content/Scroll")) {
        if (auto* scrollRect = scroll->GetComponent<platform::ui::ScrollRect>()) {
            // The handler captures this, so the subscription is kept in scrollWatch_, which
            // OnDestroy disposes.
            scrollRect->OnValueChanged()
                .Subscribe([this](const platform::ui::Vector2&) { FollowScroll(); })
                .AddTo(scrollWatch_);
        }
    }
    if (tobrins::common::UILocale* info =
            commonpopups::parts::LocaleAt(Owner(), "Content/InfoButton/Label", ViewType)) {
        info->SetParams({"?"});
    }
    // Build does not switch the tooltip off, so the popup starts by hiding it.
    HideTooltip();
}

// Without the button the caller still gets an Observable, a default-constructed one, and needs no
// null check.
platform::reactive::Observable<platform::reactive::Unit> RubyPromotionPopupProvider::OnBuyButtonClicked()
    const {
    auto button = ui::common::parts::ComponentAt<platform::ui::Button>(Owner(), "Content/BuyButton");
    return button.Get() != nullptr ? button.Get()->OnClick()
                                   : platform::reactive::Observable<platform::reactive::Unit>{};
}

platform::reactive::Observable<platform::reactive::Unit> RubyPromotionPopupProvider::OnPopupInfoClicked()
    const {
    auto button = ui::common::parts::ComponentAt<platform::ui::Button>(Owner(), "Content/InfoButton");
    return button.Get() != nullptr ? button.Get()->OnClick()
                                   : platform::reactive::Observable<platform::reactive::Unit>{};
}

void RubyPromotionPopupProvider::UpdatePopup(const RubyPromotionViewData& data, std::int32_t currentLevel) {
    // ScrollTarget reads this copy after the call has returned, and UnlockPremiumContent changes
    // its bought flag.
    data_ = data;
    const auto setParam = [this](const char* path, const std::string& value) {
        if (tobrins::common::UILocale* label = commonpopups::parts::LocaleAt(Owner(), path, ViewType)) {
            label->SetParams({value});
        }
    };
    setParam("Content/BuyButton/Label", data.PriceText);
    setParam("Content/PremiumValue", data.PremiumRewardsValueText);
    setParam("Content/Bonus", data.BonusText);
    if (platform::engine::GameObject* buy = Owner().FindChild("Content/BuyButton")) {
        buy->SetActive(!data.IsPremiumBought);
    }
    if (platform::engine::GameObject* bought = Owner().FindChild("Content/PremiumPurchased")) {
        bought->SetActive(data.IsPremiumBought);
    }
    platform::ui::RectTransform* rowsRoot = rowsRoot_.Get();
    platform::ui::RectTransform* levelsRoot = levelsRoot_.Get();
    // The texts and the buy state are already up to date here; only the columns need both roots.
    if (rowsRoot == nullptr || levelsRoot == nullptr) {
        return;
    }
    // The old views go first, because the new ones are created under the same parents and with the
    // same naming.
    ClearColumns();
    const float rowHeight = RubyPromotionLevelPanelView::Height;
    startCap_.Reset(&RubyPromotionLevelCountEmptyPanelView::Build(levelsRoot->Owner(), "Start",
                                                                  -CapHeight / 2.0f, CapHeight));
    bool anyLocked = false;
    // y is the lower edge of what has been placed so far, measured down from the column's top,
    // while each Build call gets the middle of its piece. With a cap of 40 and rows of 230, the
    // first row is centred at -40 - 115 = -155 and the second at -270 - 115 = -385.
    float y = -CapHeight;
    for (const RubyPromotionLevelPanelViewData& rowData : data.LevelPanels) {
        const std::string name = "Row" + std::to_string(rowData.Level);
        RubyPromotionLevelPanelView& row =
            RubyPromotionLevelPanelView::Build(rowsRoot->Owner(), name.c_str(), y - rowHeight / 2.0f);
        // With currentLevel 4 the separator goes to the row whose Level is 5; if no level key has
        // that number, no row shows it.
        row.UpdatePanel(rowData, data.IsPremiumBought, rowData.Level == currentLevel + 1);
        // Clicks pass through the popup's own subject, so a subscriber to ClaimClicked stays
        // connected when the rows are rebuilt. The subscription is tied to the row it listens to.
        row.ClaimClicked()
            .Subscribe([this](const std::pair<std::int32_t, bool>& click) { claimClicked_.OnNext(click); })
            .AddTo(row);
        rows_.emplace_back(rowData.Level, &row);
        const std::string levelName = "Level" + std::to_string(rowData.Level);
        // The same centre and height as the reward row, which keeps each level key beside its
        // rewards.
        RubyPromotionLevelCountPanelView& levelRow = RubyPromotionLevelCountPanelView::Build(
            levelsRoot->Owner(), levelName.c_str(), y - rowHeight / 2.0f, rowHeight);
        levelRow.UpdatePanel(rowData);
        levelRows_.emplace_back(rowData.Level, &levelRow);
        anyLocked = anyLocked || RubyPopupLocked(rowData);
        y -= rowHeight;
    }
    startCap_.Get()->UpdatePanel(true);
    RubyPromotionLevelCountEmptyPanelView& endCap = RubyPromotionLevelCountEmptyPanelView::Build(
        levelsRoot->Owner(), "Finish", y - CapHeight / 2.0f, CapHeight);
    // The end cap gets the same true as the start cap only when no reward is LevelLocked; the
    // border's overlay shows in exactly the opposite case.
    endCap.UpdatePanel(!anyLocked);
    endCap_.Reset(&endCap);
    RubyPromotionRewardEmptyPanelView& border = RubyPromotionRewardEmptyPanelView::Build(
        rowsRoot->Owner(), "Border", y - CapHeight / 2.0f, CapHeight);
    border.UpdatePanel(anyLocked);
    border_.Reset(&border);
    // Counts the bottom piece in, after which -y is the full height: two rows give 40 + 2 * 230 +
    // 40 = 540. Both columns need the same height to stay aligned.
    y -= CapHeight;
    rowsRoot->SetSizeDelta({940.0f, -y});
    levelsRoot->SetSizeDelta({120.0f, -y});
    // The rows' scroll position is not reset by a rebuild; this lines the level column up with
    // wherever they stand now.
    FollowScroll();
}

void RubyPromotionPopupProvider::ClearColumns() {
    const auto drop = [](platform::engine::Behaviour* view) {
        if (view != nullptr) {
            // Switched off first, so the old view is hidden without relying on the moment at which
            // Destroy removes it.
            view->Owner().SetActive(false);
            platform::engine::Destroy(view->Owner());
        }
    };
    for (auto& [level, row] : rows_) {
        drop(row.Get());
    }
    for (auto& [level, row] : levelRows_) {
        drop(row.Get());
    }
    drop(startCap_.Get());
    drop(endCap_.Get());
    drop(border_.Get());
    rows_.clear();
    levelRows_.clear();
    startCap_.Reset(nullptr);
    endCap_.Reset(nullptr);
    border_.Reset(nullptr);
}

void RubyPromotionPopupProvider::FollowScroll() {
    platform::ui::RectTransform* rowsRoot = rowsRoot_.Get();
    platform::ui::RectTransform* levelsRoot = levelsRoot_.Get();
    if (rowsRoot != nullptr && levelsRoot != nullptr) {
        // Only y is taken from the rows; x is written again because the position is set as a pair.
        levelsRoot->SetAnchoredPosition({RubyPopupLevelColumnX, rowsRoot->AnchoredPosition().y});
    }
}

// A linear search in build order: the first entry wins if a key occurs twice, and an unknown key
// gives null.
RubyPromotionLevelCountPanelView* RubyPromotionPopupProvider::LevelRow(std::int32_t level) const {
    for (const auto& [key, row] : levelRows_) {
        if (key == level) {
            return row.Get();
        }
    }
    return nullptr;
}

// Returns an index into LevelPanels, not a level key. The cases are tried in order of priority and
// the first that fits wins; 0 also serves as the answer for an empty list.
std::size_t RubyPromotionPopupProvider::ScrollTarget() const {
    const auto& rows = data_.LevelPanels;
    if (rows.empty()) {
        return 0;
    }
    // all_of is true for an empty list, so a row without rewards does not prevent the all-claimed
    // case.
    const bool allClaimed =
        std::all_of(rows.begin(), rows.end(), [](const RubyPromotionLevelPanelViewData& row) {
            return std::all_of(
                row.Rewards.begin(), row.Rewards.end(),
                [](const RubyPromotionRewardViewData& r) { return r.State == RubyPopupState::Claimed; });
        });
    if (allClaimed) {
        return rows.size() - 1;
    }
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (RubyPopupHas(rows[index], false, RubyPopupState::LevelUnlocked)) {
            return index;
        }
    }
    // Without the purchase, an unlocked premium reward is no reason to scroll to its row.
    if (data_.IsPremiumBought) {
        for (std::size_t index = 0; index < rows.size(); ++index) {
            if (RubyPopupHas(rows[index], true, RubyPopupState::LevelUnlocked)) {
                return index;
            }
        }
    }
    // Reached when no free reward is waiting to be claimed. Both end up as the last matching
    // index: with free rewards in rows 0 to 4 and those in rows 0 to 2 claimed, lastFree is 4 and
    // lastClaimedFree is 2, so the result is 2. If row 4 is claimed as well, the two are equal and
    // the result is 0.
    std::optional<std::size_t> lastClaimedFree;
    std::optional<std::size_t> lastFree;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const bool hasFree = std::any_of(rows[index].Rewards.begin(), rows[index].Rewards.end(),
                                         [](const RubyPromotionRewardViewData& r) { return !r.IsPremium; });
        lastFree = hasFree ? std::optional(index) : lastFree;
        lastClaimedFree = RubyPopupHas(rows[index], false, RubyPopupState::Claimed) ? std::optional(index)
                                                                                    : lastClaimedFree;
    }
    if (lastClaimedFree.has_value() && lastClaimedFree != lastFree) {
        return *lastClaimedFree;
    }
    return 0;
}

void RubyPromotionPopupProvider::UpdateScrollPosition() {
    platform::ui::RectTransform* rowsRoot = rowsRoot_.Get();
    if (rowsRoot == nullptr) {
        return;
    }
    // The top edge of the target row, less the room kept above it. Index 3 gives 40 + 3 * 230 -
    // 100 = 630; index 0 gives -60, which is raised to 0 so that the column does not start below
    // the viewport's top.
    const float target = CapHeight + static_cast<float>(ScrollTarget()) * RubyPromotionLevelPanelView::Height;
    rowsRoot->SetAnchoredPosition({0.0f, std::max(0.0f, target - ScrollOffset)});
    FollowScroll();
}

RubyPromotionLevelPanelView* RubyPromotionPopupProvider::Row(std::int32_t level) const {
    for (const auto& [key, row] : rows_) {
        if (key == level) {
            return row.Get();
        }
    }
    return nullptr;
}

platform::ui::RectTransform* RubyPromotionPopupProvider::GetRewardRoot(std::int32_t level,
                                                                       bool isPremium) const {
    RubyPromotionLevelPanelView* row = Row(level);
    return row != nullptr ? row->SideRoot(isPremium) : nullptr;
}

// Does nothing when the level has no row, so a tooltip already on show keeps its place and text.
void RubyPromotionPopupProvider::ShowCantClaimRewardTooltip(std::int32_t level, bool isPremium,
                                                            const std::string& textToken) {
    platform::engine::GameObject* tooltip = Owner().FindChild("Content/Tooltip");
    platform::ui::RectTransform* side = GetRewardRoot(level, isPremium);
    if (tooltip == nullptr || side == nullptr) {
        return;
    }
    // Over the side, from the top of the content: the viewport's top, the scrolled rows, the row, the side.
    platform::engine::GameObject* row = side->Owner().Parent();
    const float rowY = row != nullptr ? platform::ui::RectTransform::Of(*row).AnchoredPosition().y : 0.0f;
    const platform::ui::RectTransform* rows = rowsRoot_.Get();
    const float scrolled = rows != nullptr ? rows->AnchoredPosition().y : 0.0f;
    auto& tooltipRect = platform::ui::RectTransform::Of(*tooltip);
    // Anchored to the content's top centre, so that the y worked out below counts from the top
    // edge.
    tooltipRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // For a row at -385, rows scrolled by 100 and a side at y 0 within its row, y is -200 + 100 -
    // 385 + 0 + 131 = -354. The -200 repeats the top inset that Build gives Scroll, so the two
    // must change together.
    tooltipRect.SetAnchoredPosition(
        {side->AnchoredPosition().x + 0.0f,
         -200.0f + scrolled + rowY + side->AnchoredPosition().y + RewardTooltipOffsetY});
    if (auto* text = commonpopups::parts::LocaleAt(Owner(), "Content/Tooltip/Text", ViewType)) {
        text->SetNewToken(textToken);
    }
    tooltip->SetActive(true);
    // Drops the watch of an earlier show, so repeated calls do not pile up subscriptions.
    tooltipWatch_.Clear();
    // With no pointer device set, the tooltip stays until HideTooltip is called.
    if (pointer_ == nullptr) {
        return;
    }
    // The handler holds the tooltip weakly: the subscription does not keep the object alive, and a
    // destroyed one is noticed before its rectangle is read.
    std::weak_ptr<platform::engine::GameObject> watched = tooltip->Weak();
    pointer_->Samples()
        .Subscribe([this, watched](const platform::input::PointerSample& sample) {
            // Moves, releases and other buttons leave the tooltip as it is.
            if (sample.phase != platform::input::PointerPhase::Down ||
                sample.button != platform::ui::PointerButton::Left) {
                return;
            }
            const auto shown = watched.lock();
            if (shown == nullptr || shown->IsDestroyed()) {
                return;
            }
            if (!platform::ui::RectTransform::Of(*shown).ContainsScreenPoint(sample.position)) {
                HideTooltip();
            }
        })
        .AddTo(tooltipWatch_);
}

// Ends the watch as well, so later presses are no longer checked. Clear leaves the container in
// use for the next show, whereas OnDestroy disposes it.
void RubyPromotionPopupProvider::HideTooltip() {
    tooltipWatch_.Clear();
    if (platform::engine::GameObject* tooltip = Owner().FindChild("Content/Tooltip")) {
        tooltip->SetActive(false);
    }
}

// Read from the object's own active flag, so there is no second flag to keep in step.
bool RubyPromotionPopupProvider::IsTooltipShown() const {
    const platform::engine::GameObject* tooltip = Owner().FindChild("Content/Tooltip");
    return tooltip != nullptr && tooltip->ActiveSelf();
}

// The handlers in both containers capture this, so they are disposed before the base class does
// its part.
void RubyPromotionPopupProvider::OnDestroy() {
    tooltipWatch_.Dispose();
    scrollWatch_.Dispose();
    BasePopupProvider::OnDestroy();
}

// Only the row changes. data_ keeps the states of the last UpdatePopup, and those are what
// ScrollTarget reads.
void RubyPromotionPopupProvider::ClaimContent(std::int32_t level, bool isPremium) {
    if (RubyPromotionLevelPanelView* row = Row(level)) {
        row->ClaimContent(isPremium);
    }
}

void RubyPromotionPopupProvider::UnlockPremiumContent() {
    // From here on ScrollTarget also considers unlocked premium rewards.
    data_.IsPremiumBought = true;
    if (platform::engine::GameObject* buy = Owner().FindChild("Content/BuyButton")) {
        buy->SetActive(false);
    }
    if (platform::engine::GameObject* bought = Owner().FindChild("Content/PremiumPurchased")) {
        bought->SetActive(true);
    }
    // The rows are updated in place instead of being rebuilt, so each can play its own unlock.
    for (auto& [level, row] : rows_) {
        if (RubyPromotionLevelPanelView* alive = row.Get()) {
            alive->UnlockPremiumContent();
        }
    }
}

}  // namespace tobrins::ui::popup::promotions
