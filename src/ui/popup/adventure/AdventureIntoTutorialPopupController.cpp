/*
 * Works out the starting compasses, shows them on the intro popup and pays them when claimed. Show
 * evaluates the amount first, then opens the popup, writes the amount on its button and subscribes
 * to the claim. The claimed flag in the player's records, not any state here, decides whether a
 * click pays.
 */
#include "ui/popup/adventure/AdventureIntoTutorialPopupController.h"

#include <exception>

#include "balance/IUniversalRewardFormulaInfo.h"
#include "config/ParametersConfig.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/log/Logger.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/adventure/AdventureIntroTutorialPopupProvider.h"
#include "userdata/IMiscDataProvider.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::ui::popup::adventure {

AdventureIntoTutorialPopupController::AdventureIntoTutorialPopupController(
    PopupController& popupController, meta::rewards::ResourceGiver& resourceGiver,
    const config::ParametersConfig& parameters, userdata::IMiscDataProvider& userDataContainer,
    const balance::IUniversalRewardFormulaInfo& universalRewardFormulaInfo)
    : popupController_(popupController),
      resourceGiver_(resourceGiver),
      parameters_(parameters),
      userDataContainer_(userDataContainer),
      universalRewardFormulaInfo_(universalRewardFormulaInfo) {}

platform::task::Task<> AdventureIntoTutorialPopupController::Show() {
    try {
        // The formula is parsed into a callable and the trailing call evaluates it; both happen
        // inside the try, so a failure in either ends in the handler below.
        compassesValue_ =
            universalRewardFormulaInfo_.ParseResourceValueFormula(parameters_.AdventureInitialCompasses)();
    } catch (const std::exception& error) {
        platform::log::Logger::Error("Adventure> The intro's compasses \"{}\" cannot be evaluated: {}",
                                     parameters_.AdventureInitialCompasses, error.what());
        // Clears what an earlier Show may have stored; the popup then opens with 0 on its button.
        compassesValue_ = 0;
    }
    AdventureIntroTutorialPopupProvider* popup =
        co_await popupController_.ShowPopupOfType<AdventureIntroTutorialPopupProvider>();
    if (popup == nullptr) {
        co_return;
    }
    popup->SetClaimCount(compassesValue_);
    // The claim is wired to what it needs, not to this controller, which its caller may drop.
    meta::rewards::ResourceGiver& giver = resourceGiver_;
    // Captured by reference like the giver, so both must outlive the popup that holds the
    // subscription.
    userdata::IMiscDataProvider& records = userDataContainer_;
    // A copy, so the amount paid is the one put on the button even if compassesValue_ changes or
    // goes away later.
    const platform::numeric::BigInteger amount = compassesValue_;
    platform::ui::ComponentRef<AdventureIntroTutorialPopupProvider> view(popup);
    popup->OnClaimClicked()
        .Subscribe([&giver, &records, amount, view] {
            auto& misc = records.MiscData();
            // Checked at each click: with two popups open, the first claim sets the flag and pays,
            // and a claim in the second finds it set and only logs.
            if (misc.ReadOnly().AdventureIntroCompassesClaimed()) {
                platform::log::Logger::Warning("Adventure> The intro's compasses were claimed already");
            } else {
                // Flag and compasses go to disk together: a kill between them neither loses nor
                // repeats the claim.
                misc.ReadWrite().AdventureIntroCompassesClaimed = true;
                userdata::ResourceGiverData data;
                data.Amount = amount;
                data.Source = CompassSource;
                giver.GiveCompass(data);
                misc.ForceSave();
            }
            // Runs after both branches. The provider hides the frame's close button, so a popup
            // whose claim was refused must close here too.
            if (auto* shown = view.Get()) {
                shown->Close();
            }
        })
        .AddTo(*popup);
}

}  // namespace tobrins::ui::popup::adventure
