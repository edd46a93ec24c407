#pragma once

#include "platform/task/Task.h"
#include "ui/popup/piggybank/PiggyBankPopupController.h"

namespace tobrins::meta::piggybank {
class PiggyBankEvents;
class PiggyBankService;
}  // namespace tobrins::meta::piggybank
namespace tobrins::userdata {
class GlobalRecords;
}  // namespace tobrins::userdata
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::piggybank {

class PiggyBankPopupProvider;

// The piggy bank popup's controller: opens the view with the jar as it stands, buys on its button,
// opens the help popup, and closes the view once a purchase went through.
class PiggyBankJarPopupController final : public PiggyBankPopupController {
public:
    PiggyBankJarPopupController(PopupController& popups, userdata::GlobalRecords& global,
                                meta::piggybank::PiggyBankService& piggyBank,
                                const meta::piggybank::PiggyBankEvents& events);

    // Ends once the popup is set up; a failure is logged and ends it too.
    platform::task::Task<> Show() override;
    void Buy();
    void OnHelpButtonClicked();

private:
    platform::task::Task<> ShowPopup();

    PopupController& popups_;
    userdata::GlobalRecords& global_;
    meta::piggybank::PiggyBankService& piggyBank_;
    const meta::piggybank::PiggyBankEvents& events_;
};

}  // namespace tobrins::ui::popup::piggybank
