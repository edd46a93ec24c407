#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ComponentRef.h"
#include "ui/window/BaseWindow.h"

namespace tobrins::field {
class Resource;
}
namespace tobrins::ui::common {
class IEmitterTarget;
}
namespace tobrins::ui::window::gamehud {
class IResourceWindowController;
}

namespace tobrins::ui::window::resourceview {

class ResourceUiWindowProvider;

// The resource bar at the top of the screen: the coins, elixirs, gems, crystals and pages
// counters ("Coins", "Elixirs", "Gems", "Crystals", "Pages"), driven by its controller. The
// window stack opens it by this base's name; the current mode's table says which bar it is.
class AbstractResourceWindowProvider : public BaseWindow {
public:
    static constexpr std::string_view ViewType = "AbstractResourceWindowProvider";

    ResourceUiWindowProvider* CoinsView() const { return coinsView_.Get(); }
    ResourceUiWindowProvider* ElixirsView() const { return elixirsView_.Get(); }
    ResourceUiWindowProvider* GemsView() const { return gemsView_.Get(); }
    ResourceUiWindowProvider* CrystalsView() const { return crystalsView_.Get(); }
    ResourceUiWindowProvider* PagesView() const { return pagesView_.Get(); }

    gamehud::IResourceWindowController* Controller() const { return controller_; }
    virtual void SetController(gamehud::IResourceWindowController* controller) { controller_ = controller; }

    // Where a flying field resource lands; throws std::invalid_argument "Unsupported resource
    // <type>" for a resource this bar has no counter for; nullptr when the template lacks the counter.
    virtual common::IEmitterTarget* GetResourceEmitterTarget(const field::Resource& resource) = 0;

    // The counters whose buy button follows a UI unlock: elixirs, then gems (a new list each
    // call; counters that are gone are left out).
    std::vector<ResourceUiWindowProvider*> UnlockButtons() const;

    void UpdateCoinsCount(const std::string& text);
    void UpdateElixirsCount(const std::string& text);
    void UpdateGemsCount(const std::string& text);
    void UpdateCrystalCount(const std::string& text);
    void UpdatePagesCount(const std::string& text);

protected:
    // The five counters of a bar template under root.
    static void BuildCounters(platform::engine::GameObject& root);
    void Awake() override;
    [[noreturn]] static void ThrowUnsupported(const field::Resource& resource);

private:
    platform::ui::ComponentRef<ResourceUiWindowProvider> coinsView_;
    platform::ui::ComponentRef<ResourceUiWindowProvider> elixirsView_;
    platform::ui::ComponentRef<ResourceUiWindowProvider> gemsView_;
    platform::ui::ComponentRef<ResourceUiWindowProvider> crystalsView_;
    platform::ui::ComponentRef<ResourceUiWindowProvider> pagesView_;
    gamehud::IResourceWindowController* controller_ = nullptr;
};

}  // namespace tobrins::ui::window::resourceview
