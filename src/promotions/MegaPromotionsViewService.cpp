/*
 * Opens mega promotion popups and records when each was last closed. Activations from the
 * controller open a popup at once. A level load goes through TryShowPromotionByTime, which picks a
 * promotion from the saved close times and may wait in ShowWhenPopupsClosed for other popups to
 * go. Both paths end in ShowMegaPromotionPopup, and the hiding event then writes the close time
 * that the next level load compares against. The bonus strip queries all read through SavedSlots.
 */
#include "promotions/MegaPromotionsViewService.h"

#include <utility>

#include "common/ServerTime.h"
#include "platform/log/Logger.h"
#include "promotions/MegaPromotionConfig.h"
#include "promotions/MegaPromotionsController.h"
#include "promotions/MegaPromotionsInfoProvider.h"
#include "promotions/PromotionModeConfigs.h"

namespace tobrins::promotions {

// The references are kept as plain pointers and not owned, so the four objects must outlive the
// service. They are set together, so a non-null controller_ implies that the others are set too.
MegaPromotionsViewService::MegaPromotionsViewService(MegaPromotionsController& controller,
                                                     const PromotionModeConfigs& configs,
                                                     userdata::IUserDataProxy<PromotionsData>& promotions,
                                                     const MegaPromotionsInfoProvider& info, Sources sources)
    : controller_(&controller),
      configs_(&configs),
      promotions_(&promotions),
      info_(&info),
      sources_(std::move(sources)) {}

MegaPromotionsViewService::~MegaPromotionsViewService() {
    Dispose();
}

// Call Dispose before calling this again, otherwise each event would be handled twice.
void MegaPromotionsViewService::Initialize() {
    if (controller_ == nullptr) {
        return;
    }
    disposables_.Add(controller_->MegaPromotionActivated().Subscribe(
        [this](const std::string& id) { ShowMegaPromotionPopup(id, MegaPromotionOpenSource::Auto); }));
    disposables_.Add(
        sources_.MegaPopupHiding.Subscribe([this](const std::string& id) { OnPopupHiding(id); }));
    disposables_.Add(sources_.LevelLoaded.Subscribe([this] { TryShowPromotionByTime(); }));
}

// The handlers and the waiting tasks use this object, so both are dropped here before its members
// go away.
void MegaPromotionsViewService::Dispose() {
    disposables_.Clear();
    pending_.clear();
}

void MegaPromotionsViewService::ShowMegaPromotionPopup(const std::string& promotionId,
                                                       MegaPromotionOpenSource source) {
    if (info_ == nullptr) {
        return;
    }
    // Listeners are told first, so they see the state as it was before the popup is requested.
    beforeShow_.OnNext(MegaPromotionOpenEvent{promotionId, info_->GetPromotions(promotionId), source});
    if (sources_.OpenPopup) {
        sources_.OpenPopup(promotionId);
    }
}

// The pointer leads into the saved record and is not a copy, so use it at once and do not store
// it.
const MegaPromotionsRewardsData* MegaPromotionsViewService::SavedSlots(
    const std::string& megaPromotionId) const {
    if (promotions_ == nullptr) {
        return nullptr;
    }
    const auto& saved = promotions_->ReadOnly().ActiveMegaPromotionsRewardData();
    const auto slots = saved.find(megaPromotionId);
    return slots == saved.end() ? nullptr : &slots->second;
}

BonusRewardMetaData MegaPromotionsViewService::GetBonusRewardMetaData(
    const std::string& megaPromotionId) const {
    const MegaPromotionsRewardsData* slots = SavedSlots(megaPromotionId);
    return slots == nullptr ? BonusRewardMetaData{} : BonusRewardMetaData::FromSlots(*slots);
}

std::int32_t MegaPromotionsViewService::GetStartViewBonusRewardElementIndex(
    const std::string& megaPromotionId) const {
    const MegaPromotionsRewardsData* slots = SavedSlots(megaPromotionId);
    return slots == nullptr ? 0 : BonusRewardMetaData::StartViewElementIndex(*slots);
}

// Here -1 means no match, because 0 is a valid element index.
std::int32_t MegaPromotionsViewService::GetFirstElementWithActiveTimer(
    const std::string& megaPromotionId) const {
    const MegaPromotionsRewardsData* slots = SavedSlots(megaPromotionId);
    return slots == nullptr ? -1 : slots->FirstElementWithState(MegaPromotionRewardState::Opening);
}

void MegaPromotionsViewService::TryShowPromotionByTime() {
    if (controller_ == nullptr) {
        return;
    }
    const std::int64_t now = common::ServerTime::CurrentUtc();
    const auto& lastClose = promotions_->ReadOnly().MegaPromotionLastClose();
    for (const auto& [id, entry] : controller_->ActiveMegaPromotions()) {
        const auto config = configs_->MegaPromotions.find(id);
        // A promotion with no recorded close is skipped, so this path only ever reopens a popup.
        const auto closed = lastClose.find(id);
        // The pause must be exceeded, not just reached. With a close at 1000 and a pause of 3600,
        // a load at 4600 is skipped and one at 4601 qualifies.
        if (config == configs_->MegaPromotions.end() || closed == lastClose.end() ||
            now - closed->second <= config->second.TimeBeforeNextAutoShow) {
            continue;
        }
        std::erase_if(pending_, [](const platform::task::Task<>& task) { return task.IsCompleted(); });
        auto show = ShowWhenPopupsClosed(id);
        // With nothing to wait for, the task has already finished and need not be kept.
        if (!show.IsCompleted()) {
            pending_.push_back(std::move(show));
        }
        return;
    }
}

// The id is taken by value because the coroutine can outlive the caller's string while it waits.
platform::task::Task<> MegaPromotionsViewService::ShowWhenPopupsClosed(std::string megaPromotionId) {
    if (sources_.AwaitAllPopupsClose) {
        co_await sources_.AwaitAllPopupsClose();
    }
    ShowMegaPromotionPopup(megaPromotionId, MegaPromotionOpenSource::Auto);
}

void MegaPromotionsViewService::OnPopupHiding(const std::string& megaPromotionId) {
    if (megaPromotionId.empty()) {
        platform::log::Logger::Warning("MegaPromotions> A mega popup without a mega promotion was hidden");
        return;
    }
    // Each hide overwrites the earlier time, so the pause restarts at the latest close.
    promotions_->ReadWrite().MegaPromotionLastClose.insert_or_assign(megaPromotionId,
                                                                     common::ServerTime::CurrentUtc());
    promotions_->RequestSave();
}

}  // namespace tobrins::promotions
