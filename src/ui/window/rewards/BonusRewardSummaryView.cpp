/*
 * Shows the rewards a player has received as a grid, split into pages when they do not fit on one,
 * and waits until the player closes it. Show filters the items into queue_, draws the first page,
 * subscribes to the pagination and then awaits a click on the closing button. Page changes run as
 * separate ChangePage tasks while Show is waiting; both draw through DrawPage. Items are held
 * weakly throughout, so one destroyed meanwhile is simply left out.
 */
#include "ui/window/rewards/BonusRewardSummaryView.h"

#include <algorithm>
#include <utility>

#include "common/SoundType.h"
#include "common/UILocale.h"
#include "field/view/AudioSystem.h"
#include "field/view/ISoundController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/engine/animation/Animator.h"
#include "platform/log/Logger.h"
#include "platform/task/FirstValueAsync.h"
#include "platform/task/Waits.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/window/cards/CardProvider.h"
#include "ui/window/portrait/PortraitViewParts.h"
#include "ui/window/rewards/ChestOpenPortraitView.h"
#include "ui/window/rewards/RedrawEventListener.h"

namespace tobrins::ui::window::rewards {

using platform::engine::GameObject;
namespace parts = portrait::parts;

namespace bonus_reward_summary_detail {

// Items in the summary show neither the portrait's given effect nor the card's given amount.
void SummaryLook(GameObject& item) {
    // An item may carry either component or neither; without them it is left as it is.
    if (auto* portraitItem = item.GetComponent<ChestOpenPortraitView>()) {
        portraitItem->SetGivenEffectVisible(false);
    }
    if (auto* card = item.GetComponent<cards::CardProvider>()) {
        if (GameObject* effect = card->GivenAmountEffect()) {
            effect->SetActive(false);
        }
        card->SetAsInfoView();
    }
}

}  // namespace bonus_reward_summary_detail

// Copies the page size alone; the bound parts, queue, subscription and running page changes belong
// to one instance, and the copy binds its own parts in Awake.
BonusRewardSummaryView::BonusRewardSummaryView(const BonusRewardSummaryView& other)
    : platform::engine::Behaviour(other), itemsPerPage_(other.itemsPerPage_) {}

BonusRewardSummaryView::~BonusRewardSummaryView() = default;

std::unique_ptr<platform::engine::Behaviour> BonusRewardSummaryView::Clone() const {
    return std::unique_ptr<BonusRewardSummaryView>(new BonusRewardSummaryView(*this));
}

// The names given here must match the paths that Awake binds.
BonusRewardSummaryView& BonusRewardSummaryView::Build(GameObject& parent, const char* name,
                                                      std::int32_t itemsPerPage) {
    GameObject& root = parts::Part(parent, name, {0.0f, 0.0f}, {720.0f, 1280.0f});
    GameObject& header = parts::Part(root, "Header", {0.0f, 420.0f}, {640.0f, 90.0f});
    parts::Picture(header).SetColor({0.2f, 0.15f, 0.3f, 1.0f});
    parts::Label(parts::Part(header, "Label", {0.0f, 0.0f}, {600.0f, 80.0f}), "RewardsSummary_Label");
    GameObject& finalRoot = parts::Part(root, "FinalRoot", {0.0f, 60.0f}, {660.0f, 560.0f});
    auto& grid = finalRoot.AddComponent<platform::ui::GridLayoutGroup>();
    // Three columns take 3 * 200 + 2 * 16 = 632 of the 660 width, and two rows take 2 * 260 + 16 =
    // 536 of the 560 height, so six items fit the panel. Check this when changing the cell size or
    // passing a larger page size.
    grid.SetCellSize({200.0f, 260.0f});
    grid.SetSpacing({16.0f, 16.0f});
    grid.SetConstraint(platform::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    // Sits on the grid's own object, where Awake looks for it; ChangePage waits for its signal
    // before swapping the items.
    finalRoot.AddComponent<RedrawEventListener>();
    GameObject& finish = parts::Part(root, "FinishPanel", {0.0f, -420.0f}, {640.0f, 160.0f});
    GameObject& continueButton = parts::Part(finish, "ContinueButton", {0.0f, 0.0f}, {320.0f, 100.0f});
    parts::Picture(continueButton).SetColor({0.3f, 0.6f, 0.2f, 1.0f});
    parts::ButtonOn(continueButton);
    parts::Label(parts::Part(continueButton, "Label", {0.0f, 0.0f}, {300.0f, 80.0f}),
                 "RewardsSummary_Continue");
    // Takes the same place as the continue button, since Show displays just one of the two.
    parts::Label(parts::Part(finish, "TapToOpen", {0.0f, 0.0f}, {600.0f, 60.0f}),
                 "RewardsSummary_TapToContinue");
    GameObject& pagination = parts::Part(root, "PaginationPanel", {0.0f, -260.0f}, {400.0f, 60.0f});
    common::PaginationControls::Build(pagination, "Pagination");
    // Shown by a summary of more than one page only.
    pagination.SetActive(false);
    auto& view = root.AddComponent<BonusRewardSummaryView>();
    view.itemsPerPage_ = itemsPerPage;
    return view;
}

void BonusRewardSummaryView::Awake() {
    const platform::engine::ViewBinder binder(Owner(), "BonusRewardSummaryView");
    summaryHeader_ = binder.Child("Header").Weak();
    summaryLabel_.Reset(&binder.Component<tobrins::common::UILocale>("Header/Label"));
    finalRoot_ = binder.Child("FinalRoot").Weak();
    redrawListener_.Reset(&binder.Component<RedrawEventListener>("FinalRoot"));
    finishPanel_ = binder.Child("FinishPanel").Weak();
    continueButton_.Reset(&binder.Component<platform::ui::Button>("FinishPanel/ContinueButton"));
    tapToOpenLabel_ = binder.Child("FinishPanel/TapToOpen").Weak();
    paginationPanel_ = binder.Child("PaginationPanel").Weak();
    pagination_.Reset(&binder.Component<common::PaginationControls>("PaginationPanel/Pagination"));
    // Show divides by the page size, so zero must not get through.
    if (itemsPerPage_ < 1) {
        platform::log::Logger::Error(
            "BonusRewardSummaryView> {} items per page on \"{}\"; one per page instead", itemsPerPage_,
            Owner().Name());
        itemsPerPage_ = 1;
    }
}

// The subscription goes first, because its handler captures this and adds to the list cleared
// next.
void BonusRewardSummaryView::OnDestroy() {
    pageSubscription_.Dispose();
    pageChanges_.clear();
}

// Leaves the pagination panel alone, which is why the empty case in Show hides it separately.
void BonusRewardSummaryView::Hide() {
    parts::Show(summaryHeader_, false);
    if (auto* label = summaryLabel_.Get()) {
        label->Owner().SetActive(false);
    }
    parts::Show(finalRoot_, false);
    parts::Show(finishPanel_, false);
}

platform::task::Task<> BonusRewardSummaryView::Show(std::vector<std::weak_ptr<GameObject>> items,
                                                    platform::ui::Button* fullscreenButton, bool canSkip) {
    const platform::task::CancellationToken token = GetCancellationTokenOnDestroy();
    queue_.clear();
    for (const std::weak_ptr<GameObject>& handle : items) {
        // Null and destroyed items are dropped before the pages are counted, so they leave no gaps
        // and add no empty page.
        if (const auto item = handle.lock(); item != nullptr && !item->IsDestroyed()) {
            bonus_reward_summary_detail::SummaryLook(*item);
            queue_.push_back(handle);
        }
    }
    if (queue_.empty()) {
        // Nothing to sum up: an empty page and a button to close it would only hold the player.
        Hide();
        parts::Show(paginationPanel_, false);
        pagesTotal_ = 0;
        co_return;
    }

    parts::Show(summaryHeader_, true);
    if (auto* label = summaryLabel_.Get()) {
        label->Owner().SetActive(true);
    }
    parts::Show(finalRoot_, true);
    const auto count = static_cast<std::int32_t>(queue_.size());
    // Rounds up: with 6 per page, 6 items give 11 / 6 = 1 page and 7 items give 12 / 6 = 2.
    pagesTotal_ = (count + itemsPerPage_ - 1) / itemsPerPage_;
    const std::int32_t pages = pagesTotal_;
    parts::Show(finishPanel_, true);
    parts::Show(paginationPanel_, pages > 1);
    // A tap anywhere closes only a single skippable page. With several pages the fullscreen button
    // is hidden further down, so it could not close the summary.
    const bool continueByButton = pages > 1 || !canSkip;
    parts::Show(tapToOpenLabel_, !continueByButton);
    if (auto* button = continueButton_.Get()) {
        button->Owner().SetActive(continueByButton);
    }

    DrawPage(0);
    if (auto* pagination = pagination_.Get()) {
        pagination->SetValue({true, pages, 0});
    }

    // Held weakly because the button's object may be gone by the time the waits below are over.
    const std::weak_ptr<GameObject> fullscreen =
        fullscreenButton != nullptr ? fullscreenButton->Owner().Weak() : std::weak_ptr<GameObject>();
    // Remembered so that the end of Show restores the button's earlier state instead of always
    // switching it on.
    const bool fullscreenWasActive = parts::IsShown(fullscreen);
    if (pages > 1) {
        if (auto* pagination = pagination_.Get()) {
            // Drops a subscription left from an earlier Show, so that one page turn does not start
            // two changes.
            pageSubscription_.Dispose();
            pageSubscription_ = pagination->PageChanged().Subscribe(
                [this, pages](const common::PaginationControls::PageChangedData& data) {
                    // The list keeps running changes alive; finished ones are removed here so that
                    // it does not grow with each page turn.
                    std::erase_if(pageChanges_,
                                  [](const platform::task::Task<>& change) { return change.IsCompleted(); });
                    pageChanges_.push_back(ChangePage(data, pages));
                });
        }
        parts::Show(fullscreen, false);
    }

    platform::ui::Button* closing = continueByButton ? continueButton_.Get() : fullscreenButton;
    // The panel with the closing button stays hidden for the delay. Paging is already subscribed
    // by then, so the player can turn pages during the wait.
    if (!canSkip) {
        parts::Show(finishPanel_, false);
        co_await platform::task::Delay(UnskippableDelaySeconds, token);
        parts::Show(finishPanel_, true);
    }
    // Happens, for example, with a single skippable page when the caller passed no fullscreen
    // button. Returning is better than waiting for a click that cannot come.
    if (closing == nullptr) {
        platform::log::Logger::Error(
            "BonusRewardSummaryView> \"{}\" has no button to close it; it closes at once", Owner().Name());
    } else {
        co_await platform::task::FirstValueAsync(closing->OnClick(), token);
    }
    pageSubscription_.Dispose();
    parts::Show(fullscreen, fullscreenWasActive);
}

// Also plays the sound for the first page, and does so even if the grid is gone.
void BonusRewardSummaryView::DrawPage(std::int32_t page) {
    if (field::view::IAudioController* audio = field::view::AudioSystem::Instance()) {
        audio->Sound().StopAndPlay(tobrins::common::SoundType::SpecialAction);
    }
    const auto root = finalRoot_.lock();
    if (root == nullptr) {
        return;
    }
    // Hides whatever is in the grid, not just the previous page, because items stay its children
    // once they have been shown.
    for (GameObject* child : root->Children()) {
        child->SetActive(false);
    }
    shownPage_ = page;
    if (queue_.empty()) {
        return;
    }
    // With 7 items and 6 per page, page 1 starts at 6 and ends at min(7, 12) = 7, so it shows one
    // item. A negative page counts as 0, and a page past the end leaves the grid empty.
    const auto first = static_cast<std::size_t>(std::max(page, 0)) * static_cast<std::size_t>(itemsPerPage_);
    const std::size_t last = std::min(queue_.size(), first + static_cast<std::size_t>(itemsPerPage_));
    for (std::size_t index = first; index < last; ++index) {
        // An item destroyed since Show began is skipped; the following ones do not move up from
        // the next page.
        if (const auto item = queue_[index].lock(); item != nullptr && !item->IsDestroyed()) {
            item->SetParent(root.get(), false);
            item->SetActive(true);
        }
    }
}

// Takes the data by value, since the coroutine can outlive the reference its subscriber was given.
platform::task::Task<> BonusRewardSummaryView::ChangePage(common::PaginationControls::PageChangedData data,
                                                          std::int32_t pages) {
    const platform::task::CancellationToken token = GetCancellationTokenOnDestroy();
    if (auto* pagination = pagination_.Get()) {
        // The flag is false while the change runs and true again after the cooldown, with the new
        // page already set in both calls.
        pagination->SetValue({false, pages, data.NewPage});
    }
    platform::engine::animation::Animator* animator = pagesAnimation_;
    auto* listener = redrawListener_.Get();
    // Without an animator or a listener there is no signal to wait for, so the page is redrawn
    // straight away.
    if (animator != nullptr && listener != nullptr) {
        // Subscribed before the trigger, so an animation that redraws at once is not missed.
        platform::task::Task<platform::reactive::Unit> redraw =
            platform::task::FirstValueAsync(listener->RedrawStream(), token);
        // Going from page 0 to 1 triggers "Right", and from 1 to 0 "Left".
        animator->SetTrigger(data.OldPage < data.NewPage ? "Right" : "Left");
        co_await std::move(redraw);
    }
    // Drawn only after the redraw signal, so the items are swapped at the moment the animation
    // asks for it.
    DrawPage(data.NewPage);
    co_await platform::task::Delay(PageChangeCooldownSeconds, token);
    if (auto* pagination = pagination_.Get()) {
        pagination->SetValue({true, pages, data.NewPage});
    }
}

}  // namespace tobrins::ui::window::rewards
