#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/AdventureVisualTypes.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/adventure/AdventurePremiumPassInfoElement.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::popup::adventure {

// What the premium cells of a zone hold: the zone's name, a bonus line of its theme, and one item
// per kind of reward.
//
//   Content
//     CloseButton
//     InfoText       the zone's name as its parameter
//     BonusText      "AdventurePremiumPassInfo_Bonus_{theme}"
//     Rewards        the items' parent
//     Templates/Item an inactive AdventurePremiumPassInfoElement
class AdventurePremiumPassInfoPopupProvider : public BasePopupProvider {
public:
    struct ViewData {
        std::vector<AdventurePremiumPassInfoElement::ViewData> Views;
        std::string ZoneNameToken;
        tobrins::common::AdventureVisualTypes ZoneType = tobrins::common::AdventureVisualTypes::Maya;
    };

    static constexpr std::string_view ViewType = "AdventurePremiumPassInfoPopupProvider";
    static constexpr std::string_view TemplateKey = "AdventurePremiumPassInfoPopup";
    static void Build(platform::engine::GameObject& root);

    // Rebuilds the items and sets the texts.
    void SetValue(const ViewData& value);
    // The items shown, in order.
    std::vector<AdventurePremiumPassInfoElement*> Items() const;
    // The bonus line's key of a theme.
    static std::string BonusToken(tobrins::common::AdventureVisualTypes theme);

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<tobrins::common::UILocale> infoText_;
    platform::ui::ComponentRef<tobrins::common::UILocale> bonusText_;
    std::weak_ptr<platform::engine::GameObject> rewardsRoot_;
    platform::ui::ComponentRef<AdventurePremiumPassInfoElement> itemTemplate_;
};

}  // namespace tobrins::ui::popup::adventure
