#pragma once

#include <string_view>

#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::popup::adventure {

// The adventure's welcome: what the map is, and the claim of the starting compasses.
//
//   Content
//     Header, Description
//     ClaimButton/Label   the amount as its parameter
class AdventureIntroTutorialPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "AdventureIntroTutorialPopupProvider";
    static constexpr std::string_view TemplateKey = "AdventureIntroTutorialPopup";
    static void Build(platform::engine::GameObject& root);

    void SetClaimCount(const platform::numeric::BigInteger& count);
    platform::reactive::Observable<platform::reactive::Unit> OnClaimClicked() const;
    platform::ui::Button* ClaimButton() const { return claimButton_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<tobrins::common::UILocale> claimButtonText_;
    platform::ui::ComponentRef<platform::ui::Button> claimButton_;
};

}  // namespace tobrins::ui::popup::adventure
