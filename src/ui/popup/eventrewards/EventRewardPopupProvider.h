#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/rewards/IRewardPopup.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
class Image;
}  // namespace tobrins::platform::ui
namespace tobrins::ui::window::chest {
class ChestRewardWindow;
}
namespace tobrins::ui::window::rewards {
class BonusRewardSummaryView;
class ItemQueueRewardWindow;
}  // namespace tobrins::ui::window::rewards

namespace tobrins::ui::popup::eventrewards {

// The popup that shows, page after page, the rewards of an ended live event (or any list of reward
// pages): the item queue ("Content/ItemQueueRewardWindow"), the chest window
// ("Content/ChestRewardWindow"), a full-screen click button ("Content/ClickButton"), the rank page
// ("Content/Rank" with its locale "Text", its "Image" and the leader "GetRewardsButton") and the
// bonus summary ("Content/Bonus" with "SummaryView" and the locale texts "MagicLevelText" and
// "MagicBonusText").
class EventRewardPopupProvider : public BasePopupProvider, public rewards::IRewardPopup {
public:
    static constexpr std::string_view ViewType = "EventRewardPopupProvider";
    static constexpr std::string_view TemplateKey = "EventRewardPopup";
    static void Build(platform::engine::GameObject& root);

    void SetAsItemQueue();
    void SetAsChest();
    void SetAsRank();
    void SetRank(const std::string& text);
    // Hidden without a sprite.
    void SetRankImage(std::optional<platform::assets::Sprite> sprite);
    // Completes when the player has closed the summary of the bonus items.
    platform::task::Task<> ShowBonusSummaryView(
        std::vector<std::weak_ptr<platform::engine::GameObject>> items, std::int32_t magicLevel,
        float magicBonus);

    platform::ui::Button* GetLeaderRewardsButton() const { return leaderRewardsButton_.Get(); }
    window::rewards::ItemQueueRewardWindow* ItemQueueRewardWindow() const { return itemQueue_.Get(); }
    window::chest::ChestRewardWindow* ChestRewardWindow() const { return chestWindow_.Get(); }
    platform::ui::Button* ClickButton() const { return clickButton_.Get(); }
    platform::engine::GameObject* RankObject() const;
    platform::engine::GameObject* BonusObject() const;
    tobrins::common::UILocale* RankText() const { return rankText_.Get(); }
    platform::ui::Image* RankImage() const { return rankImage_.Get(); }
    window::rewards::BonusRewardSummaryView* BonusSummaryView() const { return summaryView_.Get(); }
    tobrins::common::UILocale* MagicLevelText() const { return magicLevelText_.Get(); }
    tobrins::common::UILocale* MagicBonusText() const { return magicBonusText_.Get(); }

protected:
    void PopupAwake() override;

private:
    void SetActive(platform::engine::GameObject* object, bool active) const;
    void SetWindowsActive(bool itemQueue, bool chest) const;

    platform::ui::ComponentRef<window::rewards::ItemQueueRewardWindow> itemQueue_;
    platform::ui::ComponentRef<window::chest::ChestRewardWindow> chestWindow_;
    platform::ui::ComponentRef<platform::ui::Button> clickButton_;
    std::weak_ptr<platform::engine::GameObject> rank_;
    platform::ui::ComponentRef<tobrins::common::UILocale> rankText_;
    platform::ui::ComponentRef<platform::ui::Image> rankImage_;
    platform::ui::ComponentRef<platform::ui::Button> leaderRewardsButton_;
    std::weak_ptr<platform::engine::GameObject> bonus_;
    platform::ui::ComponentRef<window::rewards::BonusRewardSummaryView> summaryView_;
    platform::ui::ComponentRef<tobrins::common::UILocale> magicLevelText_;
    platform::ui::ComponentRef<tobrins::common::UILocale> magicBonusText_;
};

}  // namespace tobrins::ui::popup::eventrewards
