#pragma once

#include "platform/numeric/BigInteger.h"
#include "platform/task/Task.h"

namespace tobrins::balance {
class IUniversalRewardFormulaInfo;
}
namespace tobrins::config {
struct ParametersConfig;
}
namespace tobrins::meta::rewards {
class ResourceGiver;
}
namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::userdata {
class IMiscDataProvider;
}

namespace tobrins::ui::popup::adventure {

// One showing of the adventure's intro: it gives the starting compasses once. The claim pays the
// compasses and saves that they were claimed at once, then closes the popup; a claim after the
// compasses were claimed (a second press, a second popup) pays nothing.
class AdventureIntoTutorialPopupController {
public:
    // The source of the compasses given.
    static constexpr const char* CompassSource = "gameStart";

    // parameters: the current mode's (its AdventureInitialCompasses formula); miscData: the
    // player's global records.
    AdventureIntoTutorialPopupController(
        PopupController& popupController, meta::rewards::ResourceGiver& resourceGiver,
        const config::ParametersConfig& parameters, userdata::IMiscDataProvider& userDataContainer,
        const balance::IUniversalRewardFormulaInfo& universalRewardFormulaInfo);

    // Completes once the popup is open and wired; at once when it cannot open.
    platform::task::Task<> Show();
    // The amount shown and given; 0 before Show.
    const platform::numeric::BigInteger& CompassesValue() const { return compassesValue_; }

private:
    PopupController& popupController_;
    meta::rewards::ResourceGiver& resourceGiver_;
    const config::ParametersConfig& parameters_;
    userdata::IMiscDataProvider& userDataContainer_;
    const balance::IUniversalRewardFormulaInfo& universalRewardFormulaInfo_;
    platform::numeric::BigInteger compassesValue_;
};

}  // namespace tobrins::ui::popup::adventure
