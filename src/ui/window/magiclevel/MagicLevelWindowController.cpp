/*
 * Opens the magic-level window, keeps it in step with the player's data and turns taps into
 * popups. Show fetches the item templates, opens the window, forgets the portraits of an earlier
 * one, subscribes to the data and click streams and then draws everything once. The work is done
 * in a shared State that the subscriptions hold, so the window keeps working after the controller
 * is gone. Portraits are made once for an item type and refreshed in place later; the same maps
 * lead from a tapped portrait back to its item. Popups run as tasks nobody waits for, each holding
 * its own controller.
 */
#include "ui/window/magiclevel/MagicLevelWindowController.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/MagicLevelInfoProvider.h"
#include "balance/RareItemsInfoProvider.h"
#include "common/BigIntExtensions.h"
#include "common/LegendaryItemType.h"
#include "common/RareItemType.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/log/Logger.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/LayoutElement.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/cardupgrade/LegendaryItemUpgradePopupController.h"
#include "ui/popup/cardupgrade/RareItemUpgradePopupController.h"
#include "ui/popup/magiclevel/MagicLevelHelpController.h"
#include "ui/popup/magiclevel/UpgradeMagicLevelController.h"
#include "ui/popup/rewards/UIViewTemplateProvider.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowSource.h"
#include "ui/window/magiclevel/MagicLevelProvider.h"
#include "ui/window/magiclevel/MagicLevelWindowProvider.h"
#include "ui/window/portrait/PortraitProvider.h"
#include "userdata/ILegendaryItemsResourceProvider.h"
#include "userdata/IMagicLevelResourceProvider.h"
#include "userdata/IMysteryPageResourceProvider.h"
#include "userdata/IRareItemsResourceProvider.h"
#include "userdata/LegendaryItemsContainer.h"
#include "userdata/MagicLevelResource.h"
#include "userdata/MysteryPageResource.h"
#include "userdata/RareItemsContainer.h"

namespace tobrins::ui::window::magiclevel {
namespace {

using platform::engine::GameObject;
using portrait::PortraitProvider;

// Found first, then not found, then locked; the config's order among equals, then the unlock level.
template <typename Type>
void MagicLevelSortPortraits(std::vector<std::pair<Type, balance::PortraitViewData>>& models) {
    // A higher State value comes first, so the order relies on the numeric values of that enum.
    // Within one state, unlock levels 5, 3, 5 become 3, 5, 5, and the stable sort leaves the two
    // fives in the order they came in.
    std::stable_sort(models.begin(), models.end(), [](const auto& left, const auto& right) {
        if (left.second.State != right.second.State) {
            return left.second.State > right.second.State;
        }
        return left.second.UnlockLevel < right.second.UnlockLevel;
    });
}

// Starts a popup's task without waiting for it, so a click handler can return at once.
template <typename Task>
void MagicLevelForget(Task task) {
    task.Forget();
}

}  // namespace

// Must be owned by a shared_ptr, because CreatePortrait calls shared_from_this. The services are
// held by reference and not owned, so they have to outlive the state, which can live as long as
// the window's subscriptions do.
struct MagicLevelWindowController::State : std::enable_shared_from_this<State> {
    State(WindowController& windows, ViewTemplates templates,
          userdata::ILegendaryItemsResourceProvider& legendaryItems,
          userdata::IRareItemsResourceProvider& rareItems,
          const balance::LegendaryItemsInfoProvider& legendaryInfo,
          const balance::RareItemsInfoProvider& rareInfo,
          const balance::MagicLevelInfoProvider& magicLevelInfo,
          userdata::IMysteryPageResourceProvider& mysteryPages,
          userdata::IMagicLevelResourceProvider& magicLevel, popup::PopupController& popups)
        : windows(windows),
          templates(std::move(templates)),
          legendaryItems(legendaryItems),
          rareItems(rareItems),
          legendaryInfo(legendaryInfo),
          rareInfo(rareInfo),
          magicLevelInfo(magicLevelInfo),
          mysteryPages(mysteryPages),
          magicLevel(magicLevel),
          popups(popups) {}

    void RedrawMagicLevel() const;
    void RedrawMysteryPagesCounter() const;
    // Not const, unlike the two redraws above, because drawing items adds portraits to the view
    // maps.
    void RedrawLegendaryItems();
    void RedrawRareItems();
    void OnMagicLevelUpClick() const;
    void ShowHelp(popup::magiclevel::MagicLevelHelpProvider::HelpWindowType type) const;
    void OnLegendaryItemClicked(const PortraitProvider* view) const;
    void OnRareItemClicked(const PortraitProvider* view) const;
    PortraitProvider* CreatePortrait(const portrait::PortraitProviderTemplate& settings, GameObject& root,
                                     bool legendary);

    // The models are taken by value since they are sorted in place.
    template <typename Type>
    void RedrawItems(std::vector<std::pair<Type, balance::PortraitViewData>> models,
                     std::map<Type, platform::ui::ComponentRef<PortraitProvider>>& views, GameObject* root,
                     bool legendary);

    WindowController& windows;
    // A callable that is asked for the templates at each Show; it may be empty.
    ViewTemplates templates;
    userdata::ILegendaryItemsResourceProvider& legendaryItems;
    userdata::IRareItemsResourceProvider& rareItems;
    const balance::LegendaryItemsInfoProvider& legendaryInfo;
    const balance::RareItemsInfoProvider& rareInfo;
    const balance::MagicLevelInfoProvider& magicLevelInfo;
    userdata::IMysteryPageResourceProvider& mysteryPages;
    userdata::IMagicLevelResourceProvider& magicLevel;
    popup::PopupController& popups;
    // Filled by Show. While it is null, existing portraits can still be refreshed but new ones
    // cannot be made.
    std::shared_ptr<const popup::rewards::UIViewTemplateProvider> viewTemplates;
    // Set once the window has opened; the redraws ask it again each time and do nothing when it
    // gives null.
    platform::ui::ComponentRef<MagicLevelWindowProvider> window;
    // One portrait for a type, added at its first draw. The click handler searches the map the
    // other way, from portrait to type.
    std::map<tobrins::common::LegendaryItemType, platform::ui::ComponentRef<PortraitProvider>>
        legendaryItemViews;
    std::map<tobrins::common::RareItemType, platform::ui::ComponentRef<PortraitProvider>> rareItemViews;
};

// Asks for fresh view data at every call, so the streams that lead here need not pass any values
// along.
void MagicLevelWindowController::State::RedrawMagicLevel() const {
    MagicLevelWindowProvider* shown = window.Get();
    MagicLevelProvider* panel = shown != nullptr ? shown->MagicLevel() : nullptr;
    if (panel != nullptr) {
        panel->SetValue(magicLevelInfo.GetInfoViewData());
    }
}

// Shows the current value and the lifetime value as one parameter, for example "3/10" for 3 and
// 10.
void MagicLevelWindowController::State::RedrawMysteryPagesCounter() const {
    MagicLevelWindowProvider* shown = window.Get();
    tobrins::common::UILocale* counter = shown != nullptr ? shown->MysteryPagesCounter() : nullptr;
    if (counter == nullptr) {
        return;
    }
    const userdata::MysteryPageResource& pages = mysteryPages.MysteryPageReadOnly();
    counter->SetParams({tobrins::common::BigIntExtensions::ToReadable(pages.Value()) + "/" +
                        tobrins::common::BigIntExtensions::ToReadable(pages.LifetimeValue)});
}

// Makes a template from the settings and instantiates it under the root. The legendary flag is
// stored in the click handler and decides which popup a tap opens. Returns null if no portrait
// came out.
PortraitProvider* MagicLevelWindowController::State::CreatePortrait(
    const portrait::PortraitProviderTemplate& settings, GameObject& root, bool legendary) {
    PortraitProvider* view =
        PortraitProvider::MakeTemplate(settings, nullptr).InstantiateAs<PortraitProvider>(root);
    if (view == nullptr) {
        return nullptr;
    }
    // The window's subscriptions hold the state: the HUD drops the controller once it is shown.
    const std::shared_ptr<State> state = shared_from_this();
    MagicLevelWindowProvider* shown = window.Get();
    platform::reactive::Disposable clicks =
        view->Click().Subscribe([state, legendary](PortraitProvider* tapped) {
            if (legendary) {
                state->OnLegendaryItemClicked(tapped);
            } else {
                state->OnRareItemClicked(tapped);
            }
        });
    if (shown != nullptr) {
        // The window's disposable takes over the subscription, and with it the handler's hold on
        // the state.
        shown->Disposable().Add(std::move(clicks));
    }
    // Activated last, when its click handler is already in place.
    view->Owner().SetActive(true);
    return view;
}

// Refreshes the portraits that exist and creates those that do not. The sorted order decides the
// order of creation under the root; an existing portrait gets new values but is not moved. The
// flag, map and root passed in must all belong to the same kind of item.
template <typename Type>
void MagicLevelWindowController::State::RedrawItems(
    std::vector<std::pair<Type, balance::PortraitViewData>> models,
    std::map<Type, platform::ui::ComponentRef<PortraitProvider>>& views, GameObject* root, bool legendary) {
    if (root == nullptr) {
        return;
    }
    MagicLevelSortPortraits(models);
    for (const auto& [type, data] : models) {
        // For a type not seen before, the map's index operator adds an empty reference, which
        // reads as null here.
        PortraitProvider* view = views[type].Get();
        if (view == nullptr) {
            // Checked only when a portrait has to be made, so a redraw of existing ones works
            // without templates. Leaving here also skips the empty blocks below.
            if (viewTemplates == nullptr) {
                platform::log::Logger::Error(
                    "MagicLevelWindowController> No item templates to draw the items with");
                return;
            }
            view = CreatePortrait(
                legendary ? viewTemplates->LegendaryItemTemplate : viewTemplates->RareItemTemplate, *root,
                legendary);
            if (view == nullptr) {
                // One failed portrait does not stop the others. Its entry stays empty, so the next
                // redraw tries again.
                continue;
            }
            views[type].Reset(view);
        }
        view->SetValue(data);
    }
    MagicLevelWindowProvider* shown = window.Get();
    if (GameObject* empty = shown != nullptr ? shown->EmptyItemTemplate() : nullptr) {
        // Has to follow the loop, because it counts the children already under the root.
        AddEmptyItemsIfRequired(*root, *empty);
    }
}

// Passing true picks the legendary template and the legendary click handler; it must go with the
// legendary map and root.
void MagicLevelWindowController::State::RedrawLegendaryItems() {
    MagicLevelWindowProvider* shown = window.Get();
    if (shown != nullptr) {
        RedrawItems(legendaryInfo.GetAllViewModels(), legendaryItemViews, shown->LegendaryItemsRoot(), true);
    }
}

// The same drawing as for legendary items, with false choosing the rare template and handler.
void MagicLevelWindowController::State::RedrawRareItems() {
    MagicLevelWindowProvider* shown = window.Get();
    if (shown != nullptr) {
        RedrawItems(rareInfo.GetAllViewModels(), rareItemViews, shown->RareItemsRoot(), false);
    }
}

// Raises the level by one and then shows the upgrade popup. No points are taken off here.
void MagicLevelWindowController::State::OnMagicLevelUpClick() const {
    // Asked at the tap itself: the button may still show after the points were spent elsewhere or
    // after a first tap raised the level before the panel was redrawn.
    if (!magicLevelInfo.IsLevelUpAvailable()) {
        platform::log::Logger::Log(
            "MagicLevelWindowController> No level-up available; the tap changes nothing");
        return;
    }
    userdata::MagicLevelResource& resource = magicLevel.MagicLevelResource();
    // Written before the popup is created, so the level goes up even if no popup can be made.
    resource.Level = resource.Level.Get() + 1;
    auto popup = popups.CreateController<popup::magiclevel::UpgradeMagicLevelController>();
    if (popup == nullptr) {
        return;
    }
    // The controller is passed as a parameter and not captured: a coroutine keeps its parameters
    // in its own frame, while captures would die with this temporary lambda at the first
    // suspension. The popup therefore lives until its Show has finished.
    MagicLevelForget(
        [](std::shared_ptr<popup::magiclevel::UpgradeMagicLevelController> held) -> platform::task::Task<> {
            co_await held->Show();
        }(std::move(popup)));
}

// Opens the help popup for the given topic. The type travels as a parameter along with the
// controller, so that both are still there when the task resumes.
void MagicLevelWindowController::State::ShowHelp(
    popup::magiclevel::MagicLevelHelpProvider::HelpWindowType type) const {
    auto help = popups.CreateController<popup::magiclevel::MagicLevelHelpController>();
    if (help == nullptr) {
        return;
    }
    MagicLevelForget(
        [](std::shared_ptr<popup::magiclevel::MagicLevelHelpController> held,
           popup::magiclevel::MagicLevelHelpProvider::HelpWindowType shownType) -> platform::task::Task<> {
            co_await held->Show(shownType);
        }(std::move(help), type));
}

// Finds the item by comparing the tapped portrait with the stored ones. A portrait that is no
// longer in the map opens nothing.
void MagicLevelWindowController::State::OnLegendaryItemClicked(const PortraitProvider* view) const {
    for (const auto& [type, held] : legendaryItemViews) {
        if (held.Get() == view) {
            auto popup = popups.CreateController<popup::cardupgrade::LegendaryItemUpgradePopupController>();
            if (popup != nullptr) {
                // The type is copied into the coroutine's parameter, so the task does not depend
                // on the map entry, which a later Show may clear.
                MagicLevelForget(
                    [](std::shared_ptr<popup::cardupgrade::LegendaryItemUpgradePopupController> shown,
                       tobrins::common::LegendaryItemType item) -> platform::task::Task<> {
                        co_await shown->ShowForLegendaryItem(item);
                    }(std::move(popup), type));
            }
            // The search ends at the first match, whether or not the popup could be created.
            return;
        }
    }
}

// The counterpart for rare items: the same search through their own map, ending in the rare item's
// popup.
void MagicLevelWindowController::State::OnRareItemClicked(const PortraitProvider* view) const {
    for (const auto& [type, held] : rareItemViews) {
        if (held.Get() == view) {
            auto popup = popups.CreateController<popup::cardupgrade::RareItemUpgradePopupController>();
            if (popup != nullptr) {
                MagicLevelForget([](std::shared_ptr<popup::cardupgrade::RareItemUpgradePopupController> shown,
                                    tobrins::common::RareItemType item) -> platform::task::Task<> {
                    co_await shown->ShowForRareItem(item);
                }(std::move(popup), type));
            }
            return;
        }
    }
}

// Leaves the state empty; the public calls test for that and then do nothing or return null.
MagicLevelWindowController::MagicLevelWindowController() = default;

// The state is created with make_shared so that shared_from_this works in it later.
MagicLevelWindowController::MagicLevelWindowController(
    WindowController& windows, ViewTemplates templates,
    userdata::ILegendaryItemsResourceProvider& legendaryItems,
    userdata::IRareItemsResourceProvider& rareItems, const balance::LegendaryItemsInfoProvider& legendaryInfo,
    const balance::RareItemsInfoProvider& rareInfo, const balance::MagicLevelInfoProvider& magicLevelInfo,
    userdata::IMysteryPageResourceProvider& mysteryPages, userdata::IMagicLevelResourceProvider& magicLevel,
    popup::PopupController& popups)
    : state_(std::make_shared<State>(windows, std::move(templates), legendaryItems, rareItems, legendaryInfo,
                                     rareInfo, magicLevelInfo, mysteryPages, magicLevel, popups)) {}

// Gives up only the controller's own share of the state; subscriptions of an open window keep
// theirs.
MagicLevelWindowController::~MagicLevelWindowController() = default;

// Null until Show has opened a window.
MagicLevelWindowProvider* MagicLevelWindowController::Window() const {
    return state_ != nullptr ? state_->window.Get() : nullptr;
}

void MagicLevelWindowController::OnMagicLevelUpClick() {
    if (state_ != nullptr) {
        state_->OnMagicLevelUpClick();
    }
}

// Rounds the count up to whole rows and returns the difference. If a row held 4, 10 items would
// give (10 + 3) / 4 * 4 = 12 and so 2 blanks, while 8 items would need none. A count of zero or
// less gets no blanks, so an empty section stays empty.
int MagicLevelWindowController::EmptyItemsRequired(int count) {
    const int perRow = MagicLevelWindowProvider::ItemsPerRow;
    return count <= 0 ? 0 : (count + perRow - 1) / perRow * perRow - count;
}

// Counts the children that take a place in the grid and fills up the last row. Blanks from an
// earlier call are active children too, so they are counted as well and a full row does not grow
// again at each redraw.
void MagicLevelWindowController::AddEmptyItemsIfRequired(GameObject& root, const GameObject& emptyItem) {
    int count = 0;
    for (const GameObject* child : root.Children()) {
        // Destroyed objects may still be listed as children, and inactive ones take no place, so
        // neither counts.
        if (child == nullptr || child->IsDestroyed() || !child->ActiveSelf()) {
            continue;
        }
        const auto* element = child->GetComponent<platform::ui::LayoutElement>();
        // A child without a layout element takes a place as usual; only one that asks to be
        // ignored is left out.
        if (element == nullptr || !element->IgnoreLayout()) {
            ++count;
        }
    }
    // The number is worked out once before the loop, and a failed copy still uses up a step, so
    // the loop always ends.
    for (int added = EmptyItemsRequired(count); added > 0; --added) {
        if (GameObject* block = platform::engine::Instantiate(emptyItem, root)) {
            block->SetActive(true);
        }
    }
}

platform::task::Task<> MagicLevelWindowController::Show() {
    // The local copy keeps the state alive across the wait below, even if the controller is
    // destroyed meanwhile. Code after the wait should use this copy and not the controller's
    // members.
    const std::shared_ptr<State> state = state_;
    if (state == nullptr) {
        co_return;
    }
    // Taken before the window opens, so the templates are ready for the first draw.
    state->viewTemplates = state->templates ? state->templates() : nullptr;
    MagicLevelWindowProvider* shown =
        co_await state->windows.ShowWindowOfType<MagicLevelWindowProvider>(WindowSource::Unknown);
    if (shown == nullptr) {
        platform::log::Logger::Error("MagicLevelWindowController> The magic-level window did not open");
        co_return;
    }
    // The new window is set and the old portraits are forgotten before anything is drawn;
    // otherwise the redraws would refresh portraits of an earlier window instead of making new
    // ones under this one's roots.
    state->window.Reset(shown);
    state->legendaryItemViews.clear();
    state->rareItemViews.clear();
    MagicLevelProvider* panel = shown->MagicLevel();
    platform::reactive::CompositeDisposable& lifetime = shown->Disposable();
    // The subscriptions hold the state and end with the window: the HUD drops the controller once
    // the window is shown.
    const auto bound = [state](void (*handler)(State&)) { return [state, handler] { handler(*state); }; };
    const userdata::MysteryPageResource& pages = state->mysteryPages.MysteryPageReadOnly();
    // A change in the pages redraws the legendary items as well as the counter.
    lifetime.Add(pages.RedrawStream().Subscribe(bound([](State& held) {
        held.RedrawMysteryPagesCounter();
        held.RedrawLegendaryItems();
    })));
    const userdata::MagicLevelResource& level = state->magicLevel.MagicLevelReadOnly();
    // Redraws the panel on the resource's own redraw signal; the level's change signal is
    // subscribed separately below.
    lifetime.Add(level.RedrawStream().Subscribe(bound([](State& held) { held.RedrawMagicLevel(); })));
    lifetime.Add(state->legendaryItems.LegendaryItemsContainer().ChangedStream().Subscribe(
        bound([](State& held) { held.RedrawLegendaryItems(); })));
    lifetime.Add(state->rareItems.RareItemsContainer().ChangedStream().Subscribe(
        bound([](State& held) { held.RedrawRareItems(); })));
    // This stream delivers a value, which the shared wrapper does not accept, hence a lambda of
    // its own. The number is ignored, since the redraw reads the data afresh.
    lifetime.Add(level.LevelChangedStream().Subscribe([state](std::int32_t) { state->RedrawMagicLevel(); }));
    // Without a panel there are no buttons to listen to, while the data subscriptions above still
    // stand.
    if (panel != nullptr) {
        using HelpType = popup::magiclevel::MagicLevelHelpProvider::HelpWindowType;
        lifetime.Add(
            panel->MagicLevelUpClick().Subscribe(bound([](State& held) { held.OnMagicLevelUpClick(); })));
        // The three info buttons share ShowHelp and differ only in the help type they pass.
        lifetime.Add(panel->InfoMagicLevelClick().Subscribe(
            bound([](State& held) { held.ShowHelp(HelpType::MagicLevelWindowHelp); })));
        lifetime.Add(panel->InfoLegendaryItemClick().Subscribe(
            bound([](State& held) { held.ShowHelp(HelpType::LegendaryItemWindowHelp); })));
        lifetime.Add(panel->InfoRareItemClick().Subscribe(
            bound([](State& held) { held.ShowHelp(HelpType::RareItemWindowHelp); })));
    }
    // The first draw does not wait for a stream to report a change. It comes after the
    // subscriptions, so a change from here on reaches the window too.
    state->RedrawMysteryPagesCounter();
    state->RedrawLegendaryItems();
    state->RedrawRareItems();
    state->RedrawMagicLevel();
}

}  // namespace tobrins::ui::window::magiclevel
