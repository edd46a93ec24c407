/*
 * Opens the rewards popup and leads it through reward pages, each awaited before the next. One
 * Show takes bare pages and passes errors on to its caller; the other takes a finished event's
 * data, runs detached and logs errors. The event order is key pages, key bonus and, if crown
 * rewards exist, the rank page, crown pages and crown bonus. The popup can vanish during a wait,
 * so a weak handle to its object is checked before the popup is used again.
 */
#include "ui/popup/eventrewards/EventRewardsPopupController.h"

#include <exception>
#include <string>
#include <typeinfo>
#include <utility>

#include "common/ISpriteProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/task/FirstValueAsync.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/ui/Button.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/eventrewards/ChestRewardStage.h"
#include "ui/popup/eventrewards/EventRewardPopupProvider.h"
#include "ui/popup/eventrewards/EventRewardsInfo.h"
#include "ui/popup/eventrewards/RewardStage.h"
#include "ui/window/chest/ChestRewardWindow.h"
#include "ui/window/rewards/ItemQueueRewardWindow.h"

namespace tobrins::ui::popup::eventrewards {

namespace eventrewardspopup {

// The handles are weak, so the caller's list has to keep the objects alive while the page shows
// them. Null entries are dropped, and the result can be shorter than the input.
std::vector<std::weak_ptr<platform::engine::GameObject>> Handles(
    const EventRewardsPopupController::Items& items) {
    std::vector<std::weak_ptr<platform::engine::GameObject>> handles;
    handles.reserve(items.size());
    for (const auto& item : items) {
        if (item != nullptr) {
            handles.push_back(item);
        }
    }
    return handles;
}

// The popup while it is open and not closing.
bool IsOpen(const std::weak_ptr<platform::engine::GameObject>& object,
            const EventRewardPopupProvider& popup) {
    // The order of the tests matters: the popup reference may dangle once its object is gone, so
    // IsClosing is asked only after the handle has proved the object alive.
    const auto held = object.lock();
    return held != nullptr && !held->IsDestroyed() && !popup.IsClosing();
}

}  // namespace eventrewardspopup

EventRewardsPopupController::EventRewardsPopupController(PopupController& popups, SpriteSource sprites)
    : popups_(popups), sprites_(std::move(sprites)) {}

EventRewardsPopupController::~EventRewardsPopupController() = default;

platform::task::Task<> EventRewardsPopupController::Show(Stages rewardStages) {
    EventRewardPopupProvider* popup = co_await popups_.ShowPopupOfType<EventRewardPopupProvider>();
    // Ends quietly without a popup, whereas the event showing logs an error in the same case.
    if (popup == nullptr) {
        co_return;
    }
    // Taken before the first page, because after a wait the popup reference alone cannot tell
    // whether its object still exists.
    const std::weak_ptr<platform::engine::GameObject> object = popup->Owner().Weak();
    try {
        co_await ShowRewardStages(*popup, rewardStages);
    } catch (const platform::task::OperationCanceledException&) {
        // The popup went away under the pages (closed by the framework, or a scene reload): the
        // rewards are paid, the showing is simply over.
        if (eventrewardspopup::IsOpen(object, *popup)) {
            // With the popup still open the cancellation has another cause, so the caller has to
            // hear of it.
            popup->Close();
            throw;
        }
        co_return;
    } catch (...) {
        // A half-shown popup would stay over the game with nothing left to close it.
        if (eventrewardspopup::IsOpen(object, *popup)) {
            popup->Close();
        }
        throw;
    }
    // The pages also return normally when the popup was closed under them, so it is tested before
    // it is closed here.
    if (eventrewardspopup::IsOpen(object, *popup)) {
        popup->Close();
    }
}

void EventRewardsPopupController::Show(EventRewardsInfo info) {
    // Nobody awaits this task, so a shared pointer to the controller travels with it. The lock
    // gives null when no shared pointer owns the controller; then its owner must keep it until the
    // showing ends.
    ShowEventRewards(weak_from_this().lock(), *this, std::move(info)).Forget();
}

platform::task::Task<> EventRewardsPopupController::ShowEventRewards(
    std::shared_ptr<EventRewardsPopupController> keepAlive, EventRewardsPopupController& self,
    EventRewardsInfo info) {
    // Not used for anything but its lifetime: it sits in the coroutine's frame so that self stays
    // valid across the waits.
    static_cast<void>(keepAlive);
    EventRewardPopupProvider* popup = nullptr;
    std::weak_ptr<platform::engine::GameObject> object;
    try {
        popup = co_await self.popups_.ShowPopupOfType<EventRewardPopupProvider>();
        if (popup == nullptr) {
            platform::log::Logger::Error(
                "EventRewardsPopup> The rewards popup did not open; the paid rewards are not shown");
            co_return;
        }
        object = popup->Owner().Weak();
        // The source is asked at each showing and may be empty. Without a provider the rank page
        // appears with no picture.
        const std::shared_ptr<const tobrins::common::ISpriteProvider> sprites =
            self.sprites_ ? self.sprites_() : nullptr;

        // A popup the framework closed under a page has ended the showing.
        const auto gone = [&object, popup] { return !eventrewardspopup::IsOpen(object, *popup); };
        // The info is held by value in this coroutine, so its lists can be passed by reference to
        // the awaited steps and its objects outlive the weak handles made from them.
        co_await self.ShowRewardStages(*popup, info.KeyRewards);
        if (gone()) {
            co_return;
        }
        co_await self.TryShowBonusSummaryView(*popup, info, info.KeyRewardsBonus);
        if (gone()) {
            co_return;
        }
        // Without crown rewards the rank page is left out too, even if Rating is set.
        if (info.CrownRewards.empty()) {
            popup->Close();
            co_return;
        }

        popup->SetAsRank();
        popup->SetRank(std::to_string(info.Rating));
        // The picture follows the bracket and not the place: with Rating 7 in the bracket keyed 4,
        // the text gets 7 and the sprite name ends in 4. Without a bracket the name ends in 0.
        const std::string spriteName = PlacementSpritePrefix + std::to_string(info.Placement);
        popup->SetRankImage(sprites != nullptr ? sprites->GetSpriteByKey(spriteName) : std::nullopt);
        // Without the button there is nothing to wait for and the crown pages follow at once. The
        // popup's token ends the wait when the popup goes away.
        if (platform::ui::Button* leader = popup->GetLeaderRewardsButton()) {
            co_await platform::task::FirstValueAsync(leader->OnClick(), popup->Token());
        }
        if (gone()) {
            co_return;
        }
        co_await self.ShowRewardStages(*popup, info.CrownRewards);
        if (gone()) {
            co_return;
        }
        co_await self.TryShowBonusSummaryView(*popup, info, info.CrownRewardsBonus);
        if (!gone()) {
            popup->Close();
        }
    } catch (const platform::task::OperationCanceledException&) {
        // A cancellation with the popup gone is the ordinary end of a showing cut short, so it is
        // not logged. The pointer is still null if the cancellation came while the popup was
        // opening.
        if (popup != nullptr && eventrewardspopup::IsOpen(object, *popup)) {
            platform::log::Logger::Error(
                "EventRewardsPopup> The rewards sequence was cancelled; the popup closes");
            popup->Close();
        }
    } catch (...) {
        // The task is detached, so the error is logged here; rethrown, it would reach no caller.
        platform::log::Logger::Exception(std::current_exception(),
                                         "EventRewardsPopup> The rewards sequence failed");
        if (popup != nullptr && eventrewardspopup::IsOpen(object, *popup)) {
            popup->Close();
        }
    }
}

platform::task::Task<> EventRewardsPopupController::ShowRewardStages(EventRewardPopupProvider& popup,
                                                                     const Stages& stages) {
    const std::weak_ptr<platform::engine::GameObject> object = popup.Owner().Weak();
    for (const auto& stage : stages) {
        // Tested before each page, since the popup may have been closed while the previous one was
        // up.
        if (!eventrewardspopup::IsOpen(object, popup)) {
            co_return;
        }
        if (stage == nullptr) {
            platform::log::Logger::Error("Unexpected reward type {}", "null");
            // A null entry costs only its own page; the rest are still shown.
            continue;
        }
        co_await ShowRewardStage(popup, *stage);
    }
}

platform::task::Task<> EventRewardsPopupController::ShowRewardStage(EventRewardPopupProvider& popup,
                                                                    const IRewardStage& stage) {
    // The tests compare exact types, which makes the casts valid. A new kind of page needs its own
    // branch here, or it is logged at the end and shows nothing.
    if (typeid(stage) == typeid(RewardStage)) {
        const auto& items = static_cast<const RewardStage&>(stage);
        popup.SetAsItemQueue();
        // If the window is missing, the page ends at once and the next one follows.
        if (auto* window = popup.ItemQueueRewardWindow()) {
            co_await window->Show(eventrewardspopup::Handles(items.Objects));
        }
        co_return;
    }
    if (typeid(stage) == typeid(ChestRewardStage)) {
        const auto& chest = static_cast<const ChestRewardStage&>(stage);
        popup.SetAsChest();
        if (auto* window = popup.ChestRewardWindow()) {
            co_await window->Show(chest.Rewards);
        }
        co_return;
    }
    platform::log::Logger::Error("Unexpected reward type {}", typeid(stage).name());
}

platform::task::Task<> EventRewardsPopupController::TryShowBonusSummaryView(EventRewardPopupProvider& popup,
                                                                            const EventRewardsInfo& info,
                                                                            const Items& bonusItems) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // bonuses.
    if (bonusItems.empty() || !(info.MagicBonus > 0.0f)) {
        co_return;
    }
    co_await popup.ShowBonusSummaryView(eventrewardspopup::Handles(bonusItems), info.MagicLevel,
                                        info.MagicBonus);
}

}  // namespace tobrins::ui::popup::eventrewards
