#pragma once

#include <functional>
#include <memory>

#include "platform/task/Task.h"

namespace tobrins::balance {
class LegendaryItemsInfoProvider;
class MagicLevelInfoProvider;
class RareItemsInfoProvider;
}  // namespace tobrins::balance
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::ui::popup::rewards {
class UIViewTemplateProvider;
}
namespace tobrins::userdata {
class ILegendaryItemsResourceProvider;
class IMagicLevelResourceProvider;
class IMysteryPageResourceProvider;
class IRareItemsResourceProvider;
}  // namespace tobrins::userdata

namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::ui::window::magiclevel {

class MagicLevelWindowProvider;

// Opens the magic-level window and keeps it drawn while it is open: the magic level with its
// bonuses and progress, the mystery-page counter and the legendary and rare items, each grid
// filled up to whole rows of three. From it the player raises the magic level, once the points
// reach the next one, opens the help popups and an item's upgrade popup.
//
// The window shares what it needs with its subscriptions, so the caller may drop the controller
// once Show has started. A stand-in for tests is made with the protected constructor and overrides
// Show; it has no collaborators.
class MagicLevelWindowController {
public:
    // The shared view templates of the interface: the legendary and rare item portraits.
    using ViewTemplates = std::function<std::shared_ptr<const popup::rewards::UIViewTemplateProvider>()>;

    MagicLevelWindowController(WindowController& windows, ViewTemplates templates,
                               userdata::ILegendaryItemsResourceProvider& legendaryItems,
                               userdata::IRareItemsResourceProvider& rareItems,
                               const balance::LegendaryItemsInfoProvider& legendaryInfo,
                               const balance::RareItemsInfoProvider& rareInfo,
                               const balance::MagicLevelInfoProvider& magicLevelInfo,
                               userdata::IMysteryPageResourceProvider& mysteryPages,
                               userdata::IMagicLevelResourceProvider& magicLevel,
                               popup::PopupController& popups);
    virtual ~MagicLevelWindowController();
    MagicLevelWindowController(const MagicLevelWindowController&) = delete;
    MagicLevelWindowController& operator=(const MagicLevelWindowController&) = delete;

    // Completes once the window is open and drawn (at once when it does not open).
    virtual platform::task::Task<> Show();

    // The level-up button's tap: raises the magic level by one and announces it, only while the
    // points reach the next level and it is below the highest; any other tap (a stale button, a
    // second tap before the redraw) changes nothing.
    void OnMagicLevelUpClick();

    MagicLevelWindowProvider* Window() const;

    // How many empty blocks make count cells whole rows of three.
    static int EmptyItemsRequired(int count);
    // Adds copies of the empty block under root until the children that take part in its layout
    // (active, not ignoring layout) fill whole rows of three.
    static void AddEmptyItemsIfRequired(platform::engine::GameObject& root,
                                        const platform::engine::GameObject& emptyItem);

protected:
    MagicLevelWindowController();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace tobrins::ui::window::magiclevel
