/*
 * Moves stored gifts through their states as events arrive. A days event can create a gift as
 * Activated; a second tick deactivates it once its time is over, and the close of its promotion
 * makes it ReadyForIssue or Deactivated; Issue pays a ReadyForIssue gift and leaves it Issued.
 * These changes go through SetGiftsState, which writes the shared gift record and then publishes
 * the update. The streams have no effect until Initialize subscribes to them, and Dispose ends the
 * subscriptions.
 */
#include "meta/gift/GiftController.h"

#include <exception>
#include <utility>

#include "common/ServerTime.h"
#include "config/EnumName.h"
#include "platform/log/Logger.h"
#include "userdata/GiftDataExtensions.h"
#include "userdata/GiftsDataExtensions.h"

namespace tobrins::meta::gift {
namespace {

using platform::log::Logger;
using userdata::GiftState;

}  // namespace

GiftController::GiftController(GiftControllerSources sources, GiftRecord& gifts, GiftControllerEvents& events)
    : sources_(std::move(sources)), gifts_(gifts), events_(events) {}

void GiftController::Initialize() {
    // Dropping the old subscriptions first lets a repeated call replace them; otherwise each event
    // would be handled twice.
    disposable_.Clear();
    disposable_.Add(sources_.daysElapsed.Subscribe([this](const std::pair<std::string, std::int32_t>& event) {
        OnDaysElapsed(event.first, event.second);
    }));
    disposable_.Add(sources_.promotionClosed.Subscribe(
        [this](const std::string& promotionId) { OnPromotionClosed(promotionId); }));
    disposable_.Add(
        sources_.secondPassed.Subscribe([this](const platform::reactive::Unit&) { OnSecondTick(); }));
    // A gift whose time ran out before this call ends now instead of at the next second.
    OnSecondTick();
}

void GiftController::Dispose() {
    disposable_.Clear();
}

const config::GiftConfigs* GiftController::Configs() const {
    return sources_.configs ? sources_.configs() : nullptr;
}

bool GiftController::CheckDaysElapsed(const std::string& formula, std::int32_t days) const {
    return sources_.checkDaysElapsed && sources_.checkDaysElapsed(formula, days);
}

void GiftController::OnDaysElapsed(const std::string& promotionId, std::int32_t days) {
    const bool vip = sources_.vipEverActivated && sources_.vipEverActivated();
    const std::int32_t active = sources_.activeStandardPromotions ? sources_.activeStandardPromotions() : 0;
    Logger::Log(
        "Gifts> PromotionId: {0} Days: {1} VIPSubscribtion.IsActivatedAtLeastOnce: {2} "
        "AllActiveStandardPromotions.Count: {3}",
        promotionId, days, vip ? "True" : "False", active);
    const config::GiftConfigs* configs = Configs();
    // A gift starts only for a player who never had VIP, and only while exactly one standard
    // promotion runs; with 0 or 2 running the event is ignored.
    if (vip || active != 1 || configs == nullptr) {
        return;
    }
    for (const auto& [id, config] : *configs) {
        if (config.PromoId != promotionId ||
            !userdata::GiftsDataExtensions::CanCreateNewGift(gifts_.ReadOnly().GiftsData(), id) ||
            !CheckDaysElapsed(config.PromoDaysElapsedFormula, days)) {
            continue;
        }
        userdata::GiftData gift;
        gift.Id = id;
        gift.StartTimestamp = common::ServerTime::CurrentUtc();
        gift.CanOnlyBeActivatedOnce = config.CanOnlyBeActivatedOnce;
        // The gift must be stored before its state is set, because SetGiftsState only logs an
        // error for an id it cannot find. An older record under the same id is replaced, start
        // time included.
        gifts_.ReadWrite().Data.insert_or_assign(id, gift);
        SetGiftsState(id, GiftState::Activated);
    }
}

void GiftController::OnSecondTick() {
    const config::GiftConfigs* configs = Configs();
    static const config::GiftConfigs noConfigs;
    // Ids are collected first and changed after the loop: SetGiftsState writes the same record and
    // calls subscribers, which could alter the map while it is being walked.
    std::vector<std::string> ended;
    for (const auto& [id, gift] : gifts_.ReadOnly().GiftsData()) {
        if (gift.State == GiftState::Activated &&
            userdata::GiftDataExtensions::IsTimeEnded(gift, configs != nullptr ? *configs : noConfigs)) {
            ended.push_back(id);
        }
    }
    for (const std::string& id : ended) {
        SetGiftsState(id, GiftState::Deactivated);
        events_.PublishTimerEnded(id);
    }
}

void GiftController::OnPromotionClosed(const std::string& promotionId) {
    const std::optional<std::int32_t> reason =
        sources_.closedPromotionReason ? sources_.closedPromotionReason(promotionId) : std::nullopt;
    const config::GiftConfigs* configs = Configs();
    if (!reason || configs == nullptr) {
        return;
    }
    for (const auto& [id, config] : *configs) {
        // Only a running gift reacts, so a purchase does not revive one that has already timed out
        // or pay again for one already issued.
        if (config.PromoId != promotionId || gifts_.ReadOnly().GetState(id) != GiftState::Activated) {
            continue;
        }
        // Close reason 2 makes the gift claimable; any other reason ends it.
        SetGiftsState(
            id, *reason == PromotionCloseReasonBought ? GiftState::ReadyForIssue : GiftState::Deactivated);
    }
}

void GiftController::SetGiftsState(const std::string& giftId, GiftState state) {
    auto& gifts = gifts_.ReadWrite().Data;
    const auto found = gifts.find(giftId);
    if (found == gifts.end()) {
        Logger::Error("Gifts> No stored gift with id {0} to set to {1}", giftId, config::EnumName::Of(state));
        return;
    }
    found->second.State = state;
    events_.PublishUpdated(giftId, state);
}

// The id is taken by value so that the coroutine owns it and can still use it after a suspension,
// when the caller's string may be gone.
platform::task::Task<> GiftController::Issue(std::string giftId) {
    const GiftState state = gifts_.ReadOnly().GetState(giftId);
    if (state != GiftState::ReadyForIssue) {
        // A second tap, or a gift that was never bought: the claim pays only once.
        Logger::Error("Gifts> Gift {0} is {1}, not ready for issue; nothing is paid", giftId,
                      config::EnumName::Of(state));
        co_return;
    }
    const config::GiftConfigs* configs = Configs();
    // The empty iterator stands in when there are no configs; the test below checks the pointer
    // first, so it is never compared.
    const auto config = configs != nullptr ? configs->find(giftId) : config::GiftConfigs::const_iterator{};
    GiftControllerEvents::ReceivedRewards received;
    if (configs != nullptr && config != configs->end()) {
        for (const config::ContentConfig& content : config->second.Content) {
            try {
                auto [type, value] = sources_.pay(content);
                // Lines of one type add up: values of 5 and 7 are published as 12. A line that
                // throws adds nothing, and the loop goes on to the next.
                received[type] = received[type] + value;
            } catch (const std::exception& error) {
                Logger::Error("Gifts> A reward of gift {0} ({1}) could not be paid: {2}", giftId,
                              config::EnumName::Of(content.RewardType), error.what());
            }
        }
    } else {
        Logger::Error("Gifts> Gift {0} has no config; it is closed without a payout", giftId);
    }
    // The claim and what it credited reach the disk together, before any popup is awaited: a kill
    // from here on neither pays twice nor loses the claim.
    SetGiftsState(giftId, GiftState::Issued);
    gifts_.ForceSave();
    events_.PublishRewardsReceived(giftId, std::move(received));
    // Nothing after this wait touches the record; the claim is complete even if the popup never
    // finishes.
    if (sources_.present) {
        platform::task::Task<> shown = sources_.present(giftId);
        co_await std::move(shown);
    }
}

}  // namespace tobrins::meta::gift
