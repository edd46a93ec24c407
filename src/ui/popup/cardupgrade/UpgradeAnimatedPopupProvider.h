#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/CardViewModel.h"
#include "balance/PortraitViewData.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Text;
}
namespace tobrins::userdata {
class ResourceBase;
}
namespace tobrins::ui::window::cards {
class CardProvider;
}
namespace tobrins::ui::window::portrait {
class PortraitProvider;
}

namespace tobrins::ui::popup::cardupgrade {

class UpgradeAnimationController;

// The level-up popup: the old level and parameter of a card or item, switched to the new ones
// part-way through its animation, the reward the upgrade paid, and a close button that only takes
// a tap once the animation lets it.
//
// Parts under "Content": "Header", "PreviousLevelHeader", "PreviousLevel", "NewLevelHeader",
// "NewLevel", "Card", "RareItem", "LegendaryItem", "ParameterName", "ParameterValue", "RewardRoot"
// with "RewardRoot/Reward"; the UpgradeAnimationController on the popup's own object.
class UpgradeAnimatedPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "UpgradeAnimatedPopupProvider";
    static constexpr std::string_view TemplateKey = "UpgradeAnimatedPopup";
    static constexpr const char* CardHeaderToken = "UpgradePopup_CardHeader";
    static constexpr const char* ItemHeaderToken = "UpgradePopup_ItemHeader";
    static constexpr const char* LevelArrowToken = "CardUpgradeWindowBase_hGroup_levelArrow";
    static constexpr const char* LevelWithoutArrowToken = "CardUpgradeWindowBase_hGroup_levelWithoutArrow";
    static constexpr const char* ValueFormatToken = "CardUpgradeWindowBase_incomeValueFormat";
    static constexpr const char* ValueFormatWithoutArrowToken =
        "CardUpgradeWindowBase_incomeValueFormatWithoutArrow";
    static constexpr const char* DefaultParameterNameToken = "CardUpgradeWindowBase_incomeTitle";
    static constexpr const char* LevelToken = "UpgradePopup_Level";

    // Exactly one pair is set.
    struct ViewModel {
        std::optional<balance::CardViewModel> PrevCard;
        std::optional<balance::CardViewModel> NewCard;
        std::optional<balance::PortraitViewData> PrevRareItem;
        std::optional<balance::PortraitViewData> NewRareItem;
        std::optional<balance::PortraitViewData> PrevLegendaryItem;
        std::optional<balance::PortraitViewData> NewLegendaryItem;
        std::string PrevParameter;
        std::string NewParameter;
        std::string ParameterNameToken = DefaultParameterNameToken;
        // Each resource's value is what the upgrade paid of it.
        std::vector<std::shared_ptr<const userdata::ResourceBase>> Resources;
        bool PreviousLevelHidden = false;
    };

    static void Build(platform::engine::GameObject& root);

    // Throws std::invalid_argument for a model without a pair.
    void SetViewData(ViewModel value);
    void StartAnimation();

    // The rich text of the rewards: "<sprite name=S>A" per resource, "<space=0.5em>" between two.
    static std::string RewardsText(const ViewModel& value);

    UpgradeAnimationController* Animation() const { return animation_.Get(); }
    tobrins::common::UILocale* Header() const { return header_.Get(); }
    tobrins::common::UILocale* PreviousLevel() const { return previousLevel_.Get(); }
    tobrins::common::UILocale* NewLevel() const { return newLevel_.Get(); }
    tobrins::common::UILocale* NewLevelHeader() const { return newLevelHeader_.Get(); }
    platform::engine::GameObject* PreviousLevelHeaderRoot() const;
    tobrins::common::UILocale* ParameterName() const { return parameterName_.Get(); }
    tobrins::common::UILocale* ParameterValue() const { return parameterValue_.Get(); }
    platform::engine::GameObject* RewardRoot() const;
    platform::ui::Text* Reward() const { return reward_.Get(); }
    window::cards::CardProvider* CardView() const { return card_.Get(); }
    window::portrait::PortraitProvider* RareItemView() const { return rareItem_.Get(); }
    window::portrait::PortraitProvider* LegendaryItemView() const { return legendaryItem_.Get(); }
    // Whether the view shows the new data yet.
    bool ShowsNewData() const { return showsNewData_; }

protected:
    void PopupAwake() override;

private:
    void ShowData(bool isNew);

    platform::ui::ComponentRef<UpgradeAnimationController> animation_;
    platform::ui::ComponentRef<tobrins::common::UILocale> header_;
    std::weak_ptr<platform::engine::GameObject> previousLevelHeader_;
    platform::ui::ComponentRef<tobrins::common::UILocale> previousLevel_;
    platform::ui::ComponentRef<tobrins::common::UILocale> newLevelHeader_;
    platform::ui::ComponentRef<tobrins::common::UILocale> newLevel_;
    platform::ui::ComponentRef<window::cards::CardProvider> card_;
    platform::ui::ComponentRef<window::portrait::PortraitProvider> rareItem_;
    platform::ui::ComponentRef<window::portrait::PortraitProvider> legendaryItem_;
    platform::ui::ComponentRef<tobrins::common::UILocale> parameterName_;
    platform::ui::ComponentRef<tobrins::common::UILocale> parameterValue_;
    std::weak_ptr<platform::engine::GameObject> rewardRoot_;
    platform::ui::ComponentRef<platform::ui::Text> reward_;
    std::optional<ViewModel> value_;
    bool showsNewData_ = false;
    bool changeSubscribed_ = false;
    bool closeSubscribed_ = false;
};

}  // namespace tobrins::ui::popup::cardupgrade
