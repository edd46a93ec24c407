#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/SurpriseOpeningData.h"
#include "meta/surprise/SurpriseInfo.h"
#include "meta/surprise/SurpriseOpenResult.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/eventrewards/EventRewardsInfo.h"
#include "ui/popup/rewards/RewardItem.h"
#include "ui/popup/surprise/SurprisePopupBottomView.h"
#include "ui/window/chest/ChestRewardWindow.h"

namespace tobrins::ads {
class IRewardedAdService;
}
namespace tobrins::config {
struct ChestConfig;
struct SurpriseRewardData;
}  // namespace tobrins::config
namespace tobrins::meta::chests {
struct ChestOpenData;
}
namespace tobrins::meta::surprise {
class SurpriseInfoProvider;
}
namespace tobrins::platform::engine {
class GameObject;
class Scene;
}  // namespace tobrins::platform::engine
namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::ui::popup::rewards {
class RewardViewCreator;
}
namespace tobrins::userdata {
class IHardResourceProvider;
}

namespace tobrins::ui::popup::surprise {

class SurprisePopupProvider;

// The surprise popup between two levels: four closed boxes whose rewards were drawn at the level's
// start. The first box opens for free; each further one is paid as the config says (an ad or gems)
// before the player picks it. Taking the rewards (or continuing once all four are open) closes the
// surprise, shows what was paid in the rewards popup of the live events, and closes the popup.
//
// One controller per popup: Open, then Show once. Its subscriptions end when Show ends.
class SurprisePopupController {
public:
    using Stages = eventrewards::EventRewardsInfo::Stages;

    // One paid reward as the closing rewards popup shows it: an item, with its hidden view in the
    // scene when one could be made, or the opening of a chest.
    struct CollectedReward {
        std::optional<rewards::RewardItem> Item;
        std::shared_ptr<platform::engine::GameObject> Object;
        std::optional<window::chest::ChestRewardWindow::ViewData> Chest;
        std::string ChestId;
    };

    struct Services {
        PopupController* Popups = nullptr;
        const meta::surprise::SurpriseInfoProvider* Info = nullptr;
        ads::IRewardedAdService* RewardedAds = nullptr;
        userdata::IHardResourceProvider* Gems = nullptr;
        // The surprise's payout: the price of a box, the boxes a tap opens, the surprise's close.
        std::function<platform::task::Task<bool>(meta::SurpriseOpeningData)> MakeOpeningPayment;
        std::function<meta::surprise::SurpriseOpenResult(const meta::surprise::SurpriseInfo&)> OpenSurprise;
        std::function<void()> FinishIfRequired;
        // The mode's chest of an id; none for an id the config lacks.
        std::function<const config::ChestConfig*(const std::string&)> FindChest;
        // What the opening window of a paid chest shows; none shows the chest without its items.
        std::function<window::chest::ChestRewardWindow::ViewData(const meta::chests::ChestOpenData&)>
            ChestView;
        // The scene's maker of reward items; their views are made, hidden, in Scene. Without either
        // the rewards popup gets the items' descriptions only.
        const rewards::RewardViewCreator* Views = nullptr;
        platform::engine::Scene* Scene = nullptr;
        // Opens the shop over the popup, whose object is given; not awaited.
        std::function<void(platform::engine::GameObject& callingView)> OpenShop;
    };

    // Between two boxes opened by one tap (a box that opens the rest).
    static constexpr double kCollectAllStepSeconds = 0.75;

    explicit SurprisePopupController(Services services);
    virtual ~SurprisePopupController();
    SurprisePopupController(const SurprisePopupController&) = delete;
    SurprisePopupController& operator=(const SurprisePopupController&) = delete;

    // Ends when the popup has opened.
    virtual platform::task::Task<> Open();
    // Ends once the player has completed the popup and it has closed.
    virtual platform::task::Task<> Show(std::int32_t nextLevelIndex, std::vector<std::int32_t> rewardsIndexes,
                                        std::int32_t totalPoints);

    // The pages of the closing rewards popup: the items in a row make one page, a chest one of its
    // own, in the order they were paid.
    static Stages RewardStagesOf(const std::vector<CollectedReward>& collected);

    SurprisePopupProvider* Popup() const { return popup_.Get(); }
    std::int32_t OpenedCount() const { return opened_; }

protected:
    // For stand-ins that show nothing.
    SurprisePopupController();

private:
    void UpdateView();
    platform::task::Task<> TakeStep();
    platform::task::Task<> PayStep();
    void Collect(const std::vector<meta::surprise::SurpriseRewardView>& paid);
    std::optional<meta::surprise::SurpriseInfo> NextOpening() const;
    void KeepStep(platform::task::Task<> step);

    Services services_;
    platform::ui::ComponentRef<SurprisePopupProvider> popup_;
    std::int32_t level_ = 0;
    std::vector<std::int32_t> indexes_;
    std::int32_t totalPoints_ = 0;
    std::vector<config::SurpriseRewardData> rewards_;
    std::int32_t opened_ = 0;
    SurprisePopupBottomView::VisualState bottomState_ = SurprisePopupBottomView::VisualState::Hint;
    bool adLoaded_ = false;
    bool paying_ = false;
    std::vector<CollectedReward> collected_;
    platform::reactive::CompositeDisposable subscriptions_;
    std::vector<platform::task::Task<>> steps_;
};

}  // namespace tobrins::ui::popup::surprise
