/*
 * Picks the first running or claimable gift and asks for its popup, at entry from Initialize and
 * later from OnAdSkipped. Both go through ShowGiftPopup, which waits frame by frame until the
 * interface is quiet, with pending_ keeping a second request out meanwhile.
 */
#include "meta/gift/GiftShowService.h"

#include <utility>

#include "common/ServerTime.h"

namespace tobrins::meta::gift {

GiftShowService::GiftShowService(GiftShowServiceSources sources,
                                 userdata::IUserDataProxy<userdata::GiftUserData>& gifts)
    : sources_(std::move(sources)), gifts_(gifts) {}

GiftShowService::~GiftShowService() {
    *alive_ = false;
}

void GiftShowService::Initialize() {
    disposable_.Clear();
    if (sources_.isMainMode && sources_.isMainMode()) {
        // The entry offer does not look at how long the gift has run; only the ad path does.
        if (const std::optional<std::string> gift = FirstShownGift()) {
            ShowGiftPopup(*gift, OpeningSourceType::ToGamePopup).Forget();
        }
    }
    disposable_.Add(sources_.adSkipped.Subscribe([this](const platform::reactive::Unit&) { OnAdSkipped(); }));
}

void GiftShowService::Dispose() {
    disposable_.Clear();
}

std::optional<std::string> GiftShowService::FirstShownGift() const {
    for (const auto& [id, gift] : gifts_.ReadOnly().GiftsData()) {
        if (gift.State == userdata::GiftState::Activated ||
            gift.State == userdata::GiftState::ReadyForIssue) {
            return id;
        }
    }
    return std::nullopt;
}

void GiftShowService::OnAdSkipped() {
    if (!sources_.isMainMode || !sources_.isMainMode()) {
        return;
    }
    const std::optional<std::string> gift = FirstShownGift();
    if (!gift) {
        return;
    }
    const std::int64_t started = gifts_.ReadOnly().GiftsData().at(*gift).StartTimestamp;
    const std::int64_t delay = sources_.autoTriggerDelaySec ? sources_.autoTriggerDelaySec() : 100;
    // With a delay of 100, a gift started at 1000 is offered from 1100 on, not at 1099.
    if (common::ServerTime::CurrentUtc() - started >= delay) {
        ShowGiftPopup(*gift, OpeningSourceType::Trigger).Forget();
    }
}

platform::task::Task<> GiftShowService::ShowGiftPopup(std::string giftId, OpeningSourceType source) {
    if (pending_) {
        co_return;
    }
    pending_ = true;
    // The coroutine keeps its own share of the flag, so it can be read after the service is
    // destroyed. It must be checked before any member is touched again.
    const std::shared_ptr<bool> alive = alive_;
    while (sources_.isQuiet && !sources_.isQuiet()) {
        platform::task::Task<> frame = sources_.nextFrame();
        co_await std::move(frame);
        if (!*alive) {
            co_return;
        }
    }
    pending_ = false;
    if (sources_.openPopup) {
        sources_.openPopup(giftId, source);
    }
}

}  // namespace tobrins::meta::gift
