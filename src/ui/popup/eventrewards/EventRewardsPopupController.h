#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/task/Task.h"
#include "ui/popup/eventrewards/EventRewardsInfo.h"

namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::eventrewards {

class EventRewardPopupProvider;

// Shows rewards that were already paid, page after page, in one open popup: at an event's end the
// key rewards, then the player's rank and, after a press, the crown rewards, each group followed by
// what the magic-level bonus added. It pays nothing and changes no data. One controller per
// showing; callers take it from the popup controller factory.
//
// A failure inside the sequence closes the popup: the fire-and-forget form logs it, the awaitable
// form passes it on to its caller.
class EventRewardsPopupController : public std::enable_shared_from_this<EventRewardsPopupController> {
public:
    using Stages = EventRewardsInfo::Stages;
    using Items = EventRewardsInfo::Objects;
    using SpriteSource = std::function<std::shared_ptr<const tobrins::common::ISpriteProvider>()>;

    // The sprite of a crown bracket's rank picture is this followed by the bracket's key.
    static constexpr const char* PlacementSpritePrefix = "EventPlacement_Big_";

    // sprites: the loaded mode's sprites, read when the rank page is drawn.
    EventRewardsPopupController(PopupController& popups, SpriteSource sprites);
    virtual ~EventRewardsPopupController();
    EventRewardsPopupController(const EventRewardsPopupController&) = delete;
    EventRewardsPopupController& operator=(const EventRewardsPopupController&) = delete;

    // The pages in order; completes once the popup has closed after the last one.
    virtual platform::task::Task<> Show(Stages rewardStages);
    // The end-of-event sequence; started, not awaited (the rewards are paid when it opens). A
    // controller the factory made keeps itself alive until the sequence ends.
    virtual void Show(EventRewardsInfo info);

    virtual platform::task::Task<> ShowRewardStages(EventRewardPopupProvider& popup, const Stages& stages);
    virtual platform::task::Task<> ShowRewardStage(EventRewardPopupProvider& popup,
                                                   const IRewardStage& stage);
    // Only with bonus items and a bonus above zero.
    virtual platform::task::Task<> TryShowBonusSummaryView(EventRewardPopupProvider& popup,
                                                           const EventRewardsInfo& info,
                                                           const Items& bonusItems);

private:
    static platform::task::Task<> ShowEventRewards(std::shared_ptr<EventRewardsPopupController> keepAlive,
                                                   EventRewardsPopupController& self, EventRewardsInfo info);

    PopupController& popups_;
    SpriteSource sprites_;
};

}  // namespace tobrins::ui::popup::eventrewards
