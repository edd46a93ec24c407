#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common/EventType.h"
#include "meta/chests/ChestOpenData.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "ui/popup/eventrewards/EventRewardsInfo.h"
#include "ui/popup/rewards/RewardItem.h"
#include "ui/window/chest/ChestRewardWindow.h"

namespace tobrins::config {
class CardsConfig;
}
namespace tobrins::meta::eventrewards {
class GiveEventBonusRewardsData;
class GiveEventRewardsService;
struct EventRewardsPayout;
struct EventRewardsStage;
struct PaidEventReward;
}  // namespace tobrins::meta::eventrewards
namespace tobrins::platform::engine {
class Scene;
}
namespace tobrins::ui::popup::rewards {
class RewardViewCreator;
}

namespace tobrins::ui::rewards::event {

// Claims the available event's rewards through the meta layer's GiveEventRewardsService, which
// pays them, then shows what was paid in the event rewards popup and announces the claim.
//
// One per game scene, main and event mode alike. Main thread only; nothing in it waits.
class EventRewardsPresentation {
public:
    // The available event id, its type, the visits of the event, what was paid, the event's maximum
    // worker level.
    using GiveRewardsValue = std::tuple<std::string, ::tobrins::common::EventType, std::int32_t,
                                        popup::eventrewards::EventRewardsInfo, std::int32_t>;

    struct Services {
        // The claim; required.
        meta::eventrewards::GiveEventRewardsService* Claim = nullptr;
        // The mode's cards config (rarities of the bonus row's cards).
        std::function<const config::CardsConfig*()> CardsConfig;
        // What the opening window of a paid chest shows; none shows the chest without its items.
        std::function<window::chest::ChestRewardWindow::ViewData(const meta::chests::ChestOpenData&)>
            ChestView;
        // The scene's maker of reward items; their views are made, hidden, in Scene. Without either
        // the stages carry the items' descriptions only.
        const popup::rewards::RewardViewCreator* Views = nullptr;
        platform::engine::Scene* Scene = nullptr;
        // Starts the event rewards popup with what was paid; not awaited.
        std::function<void(const popup::eventrewards::EventRewardsInfo&)> ShowRewardsPopup;
    };

    explicit EventRewardsPresentation(Services services);
    ~EventRewardsPresentation();
    EventRewardsPresentation(const EventRewardsPresentation&) = delete;
    EventRewardsPresentation& operator=(const EventRewardsPresentation&) = delete;

    // Pays and shows what is due now. True when the crown rewards are settled (paid by this call,
    // or by an earlier one that a crash cut off before the event record was cleared): the caller
    // then closes the rating window and clears the event.
    bool GiveRewards();

    // One value per GiveRewards, once the claim is recorded.
    platform::reactive::Observable<GiveRewardsValue> GiveRewardsStream() const {
        return giveRewards_.AsObservable();
    }

    // What the popup shows of a payout: its stages' items and views, the bonus rows.
    popup::eventrewards::EventRewardsInfo Describe(
        const meta::eventrewards::EventRewardsPayout& payout) const;

private:
    popup::eventrewards::EventRewardsInfo::Stages DescribeStages(
        const std::vector<meta::eventrewards::EventRewardsStage>& stages) const;
    void DescribeReward(const meta::eventrewards::PaidEventReward& paid,
                        std::vector<popup::rewards::RewardItem>& items) const;
    std::vector<popup::rewards::RewardItem> BonusItems(
        const meta::eventrewards::GiveEventBonusRewardsData& bonus) const;
    std::vector<std::shared_ptr<platform::engine::GameObject>> MakeViews(
        const std::vector<popup::rewards::RewardItem>& items) const;
    const popup::rewards::RewardViewCreator& Views() const;

    Services services_;
    platform::reactive::Subject<GiveRewardsValue> giveRewards_;
};

}  // namespace tobrins::ui::rewards::event
