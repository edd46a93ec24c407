/*
 * Turns promotion events, popup events and skipped ads into requests to open the delayed-rewards
 * popup, and records what has been seen. Subscribe wires these sources, and most of them lead
 * straight to ShowPromotionPopup. Unlocked packs take a longer path: one waiting task polls frame
 * by frame until the screen is free, then checks whether there is still something unseen. The
 * viewed flags live in the promotion's data, so MarkViewed and HasUnviewedRewards work on the same
 * state.
 */
#include "ui/popup/promotions/DelayedRewardsPromotionsViewService.h"

#include <typeindex>
#include <utility>

#include "common/ServerTime.h"
#include "platform/reactive/CompositeDisposable.h"
#include "promotions/PromotionDelayedRewardsController.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/promotions/DelayedRewardsPromotionPopupProvider.h"

namespace tobrins::ui::popup::promotions {

using tobrins::promotions::DelayedRewardsPromotionContentState;

DelayedRewardsPromotionsViewService::DelayedRewardsPromotionsViewService(
    tobrins::promotions::PromotionDelayedRewardsController& promotion, PopupController& popups,
    Sources sources)
    : promotion_(promotion), popups_(popups), sources_(std::move(sources)) {}

DelayedRewardsPromotionsViewService::~DelayedRewardsPromotionsViewService() {
    // Drops the held wait before the members it uses are destroyed.
    waiting_ = {};
}

void DelayedRewardsPromotionsViewService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(promotion_.PromotionActivated().Subscribe(
        [this](const std::pair<std::string, std::string>&) { ShowPromotionPopup(); }));
    disposable.Add(promotion_.PromotionForcedShowRequested().Subscribe([this] { ShowPromotionPopup(); }));
    const auto isOurs = [](const std::type_index& type) {
        return type == std::type_index(typeid(DelayedRewardsPromotionPopupProvider));
    };
    disposable.Add(
        popups_.PopupShowStream().Where(isOurs).Subscribe([this](const std::type_index&) { MarkViewed(); }));
    // Marking on hide as well covers packs that unlocked while the popup was open.
    disposable.Add(
        popups_.PopupHideStream().Where(isOurs).Subscribe([this](const std::type_index&) { MarkViewed(); }));
    disposable.Add(sources_.AdSkipped.Subscribe([this] {
        const auto& data = promotion_.PromotionDataReadOnly();
        const std::int64_t delay = sources_.AutoTriggerDelaySeconds ? sources_.AutoTriggerDelaySeconds() : 0;
        // With a start of 1000 and a delay of 600, a skipped ad opens the popup from 1600 on.
        // Without a delay source the delay is 0.
        if (data.IsActive && !data.IsPurchased &&
            tobrins::common::ServerTime::CurrentUtc() - data.StartDate >= delay) {
            ShowPromotionPopup();
        }
    }));
    disposable.Add(promotion_.ContentUnlocked().Subscribe([this] { TryShowUnlockedContent(); }));
    // Picks up packs that were unlocked before this subscription existed.
    TryShowUnlockedContent();
}

void DelayedRewardsPromotionsViewService::Unsubscribe() {
    waiting_ = {};
}

void DelayedRewardsPromotionsViewService::ShowPromotionPopup() {
    if (sources_.ShowPopup) {
        sources_.ShowPopup();
    }
}

bool DelayedRewardsPromotionsViewService::HasUnviewedRewards(std::vector<std::size_t>& packs) const {
    // Cleared first, so the list holds only this call's result, and is empty when the promotion is
    // inactive.
    packs.clear();
    const auto& data = promotion_.PromotionDataReadOnly();
    if (!data.IsActive) {
        return false;
    }
    for (std::size_t index = 0; index < data.CurrentContentData.size(); ++index) {
        const auto& pack = data.CurrentContentData[index];
        if (pack.ContentState != DelayedRewardsPromotionContentState::Locked && !pack.HasBeenViewed) {
            packs.push_back(index);
        }
    }
    return !packs.empty();
}

void DelayedRewardsPromotionsViewService::MarkViewed() {
    if (!promotion_.PromotionDataReadOnly().HasBeenViewed) {
        promotion_.PromotionDataReadWrite().HasBeenViewed = true;
        viewed_.OnNext();
    }
    std::vector<std::size_t> packs;
    if (HasUnviewedRewards(packs)) {
        auto& saved = promotion_.PromotionDataReadWrite().CurrentContentData;
        // The indexes come from the read-only view of the same list, so they address the same
        // packs here.
        for (const std::size_t index : packs) {
            saved[index].HasBeenViewed = true;
        }
        promotion_.ForceIsDirty();
    }
}

void DelayedRewardsPromotionsViewService::TryShowUnlockedContent() {
    // One wait is enough for several unlocks, since the packs are only collected when it ends.
    if (popups_.IsPopupOpenedOfType<DelayedRewardsPromotionPopupProvider>() ||
        (waiting_.IsValid() && !waiting_.IsCompleted())) {
        return;
    }
    waiting_ = ShowWhenOnlyHudIsOpen();
}

platform::task::Task<> DelayedRewardsPromotionsViewService::ShowWhenOnlyHudIsOpen() {
    while (popups_.IsAnyPopupOpen() ||
           (sources_.IsOnlyNotClosableWindowsOpened && !sources_.IsOnlyNotClosableWindowsOpened())) {
        // Without a frame source the loop could not yield, so the wait ends without opening
        // anything.
        if (!sources_.NextFrame) {
            co_return;
        }
        co_await sources_.NextFrame();
    }
    // Checked after the wait, because the popup may have been shown meanwhile and its packs
    // marked.
    std::vector<std::size_t> packs;
    if (HasUnviewedRewards(packs)) {
        ShowPromotionPopup();
    }
}

}  // namespace tobrins::ui::popup::promotions
