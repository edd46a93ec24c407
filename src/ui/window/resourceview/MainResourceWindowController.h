#pragma once

#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/window/gamehud/IResourceWindowController.h"

namespace tobrins::field {
class IElixirResourceProvider;
class ISoftResourceProvider;
}  // namespace tobrins::field
namespace tobrins::meta::piggybank {
class PiggyBankService;
}
namespace tobrins::userdata {
class ICrystalResourceProvider;
class IHardResourceProvider;
class IMysteryPageResourceProvider;
}  // namespace tobrins::userdata
namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::ui::window::resourceview {

class MainResourcesWindowProvider;
class ResourceWindowMethods;

// Drives the main game's resource bar: every counter follows its resource's redraws, the bar
// takes its crafting look (crystals and pages instead of coins and elixirs) while items are
// crafted, and the gems count up after a piggy-bank purchase.
class MainResourceWindowController final : public gamehud::IResourceWindowController {
public:
    struct Resources {
        field::ISoftResourceProvider& coins;
        field::IElixirResourceProvider& elixirs;
        userdata::IHardResourceProvider& gems;
        userdata::ICrystalResourceProvider& crystals;
        userdata::IMysteryPageResourceProvider& pages;
    };

    MainResourceWindowController(ResourceWindowMethods& methods, Resources resources,
                                 WindowController& windows, popup::PopupController& popups,
                                 meta::piggybank::PiggyBankService& piggyBank);

    // A bar window of another kind is logged and left unbound.
    platform::task::Task<> Show() override;
    void ForceUpdate() override;

    MainResourcesWindowProvider* Window() const;

private:
    void UpdateResourcesVisibility();
    platform::task::Task<> UpdateGemsCountOverTime();

    ResourceWindowMethods& methods_;
    Resources resources_;
    WindowController& windows_;
    popup::PopupController& popups_;
    meta::piggybank::PiggyBankService& piggyBank_;
    platform::ui::ComponentRef<MainResourcesWindowProvider> window_;
};

}  // namespace tobrins::ui::window::resourceview
