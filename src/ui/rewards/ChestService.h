#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ChestSource.h"
#include "config/ChestRewards.h"
#include "meta/chests/ChestService.h"
#include "platform/task/Task.h"
#include "ui/popup/rewards/RewardItem.h"
#include "ui/window/chest/ChestRewardWindow.h"

namespace tobrins::balance {
class CardInfoProvider;
class MagicLevelInfoProvider;
}  // namespace tobrins::balance
namespace tobrins::config {
struct ChestConfig;
struct ChestRewardsBase;
}  // namespace tobrins::config
namespace tobrins::meta::chests {
class ChestOpening;
}
namespace tobrins::platform::engine {
class Scene;
}
namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::ui::popup::rewards {
class RewardViewCreator;
}
namespace tobrins::userdata {
class IMagicLevelResourceProvider;
}  // namespace tobrins::userdata

namespace tobrins::ui::rewards {

// Shows opened chests: its base pays them through the chest opening and announces them; this
// describes what was paid, builds the item views of the opening window and shows the chest-open
// popups, for one chest or several in a row. Built once per game scene; no state of its own.
class ChestService final : public meta::chests::ChestService {
public:
    using ViewData = window::chest::ChestRewardWindow::ViewData;

    // What the views and popups need; each is required.
    struct Services {
        // The cards' configs, which every card a chest holds must be in.
        const balance::CardInfoProvider* Cards = nullptr;
        const balance::MagicLevelInfoProvider* MagicLevelInfo = nullptr;
        userdata::IMagicLevelResourceProvider* MagicLevel = nullptr;
        popup::PopupController* Popups = nullptr;
        // Makes the item views, hidden, in the scene.
        const popup::rewards::RewardViewCreator* Views = nullptr;
        platform::engine::Scene* Scene = nullptr;
        // In event mode, the seconds until the available event ends; none in the main mode.
        std::function<std::optional<std::int64_t>()> SecondsToEventEnd;
    };

    // An event that ends this soon shows no chest popup: the player would see it cut off.
    static constexpr std::int64_t EventEndPopupCutoffSeconds = 5;

    // Pays through opening, which outlives it.
    ChestService(meta::chests::ChestOpening& opening, Services services);
    ~ChestService() override;

    bool CanOpenChests() const override { return true; }
    // AddResources, then the popup, not awaited: a failure of the show is logged.
    void AddResourcesAndShowPopup(const std::string& chestId, ::tobrins::common::ChestSource source,
                                  const std::optional<config::ChestRewards>& rewards) override;

    // Grants the chest (rolled when rewards is none), publishes it and returns what its opening
    // window shows; shows nothing. A chest id the mode's chests do not know throws before anything
    // is granted.
    ViewData AddResources(const std::string& id, ::tobrins::common::ChestSource source,
                          const std::optional<config::ChestRewards>& rewards);
    // AddResources, then ShowOpenChestPopup with its result.
    platform::task::Task<> AddResourcesAndShowPopupAsync(const std::string& id,
                                                         ::tobrins::common::ChestSource source,
                                                         const std::optional<config::ChestRewards>& rewards);
    // Completes when the player has gone through the chest and its popup has closed; at once, with
    // nothing shown, in an event that ends in EventEndPopupCutoffSeconds or less.
    platform::task::Task<> ShowOpenChestPopup(ViewData viewData);
    // The opening popup of a chest paid before (Grant).
    platform::task::Task<> ShowOpenedChest(meta::chests::ChestOpenData chest);
    // What the opening window shows of a paid chest: its items described, their views made.
    ViewData ViewOf(const meta::chests::ChestOpenData& chest) const;
    // Several chests one after another, not awaited: a failure is logged.
    void ShowOpenChestPopups(std::vector<ViewData> viewsData);
    // Several chests one after another; a failure reaches the awaiter.
    platform::task::Task<> ShowOpenChestPopupsAsync(std::vector<ViewData> viewsData);
    // The view data AddResources would return (the contents rolled when rewards is none), granting
    // and publishing nothing.
    ViewData CreateItems(const std::string& id, const std::optional<config::ChestRewards>& rewards);

    // The items of one part of a chest's contents, in the order the opening shows them.
    std::vector<popup::rewards::RewardItem> DescribeItems(const config::ChestRewardsBase& part) const;

private:
    std::vector<std::weak_ptr<platform::engine::GameObject>> MakeViews(
        const std::vector<popup::rewards::RewardItem>& described) const;
    ViewData MakeViewData(const config::ChestConfig& chest,
                          std::vector<std::weak_ptr<platform::engine::GameObject>> baseItems,
                          std::vector<std::weak_ptr<platform::engine::GameObject>> bonusItems) const;

    Services services_;
};

}  // namespace tobrins::ui::rewards
