/*
 * Opens the main resource bar and keeps its counters in step with the player's resources. Show
 * waits for the window, binds it, writes every counter once and then subscribes to the redraw
 * stream of each resource. ForceUpdate does the same full write on demand. A piggy bank purchase
 * also starts a gradual count of the gems. The subscriptions are attached to the window, and the
 * redraw handlers check that their bar still exists before writing to it.
 */
#include "ui/window/resourceview/MainResourceWindowController.h"

#include "common/BigIntExtensions.h"
#include "field/IElixirResourceProvider.h"
#include "field/ISoftResourceProvider.h"
#include "meta/piggybank/PiggyBankService.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "ui/window/WindowController.h"
#include "ui/window/resourceview/MainResourcesWindowProvider.h"
#include "ui/window/resourceview/ResourceUiWindowProvider.h"
#include "ui/window/resourceview/ResourceWindowMethods.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/IHardResourceProvider.h"
#include "userdata/IMysteryPageResourceProvider.h"

namespace tobrins::ui::window::resourceview {

MainResourceWindowController::MainResourceWindowController(ResourceWindowMethods& methods,
                                                           Resources resources, WindowController& windows,
                                                           popup::PopupController& popups,
                                                           meta::piggybank::PiggyBankService& piggyBank)
    : methods_(methods), resources_(resources), windows_(windows), popups_(popups), piggyBank_(piggyBank) {}

// Null until Show has bound a bar of the right kind.
MainResourcesWindowProvider* MainResourceWindowController::Window() const {
    return window_.Get();
}

platform::task::Task<> MainResourceWindowController::Show() {
    using platform::reactive::Unit;
    // The bar is asked for by its base type because the mode's window table decides which concrete
    // bar opens.
    AbstractResourceWindowProvider* opened =
        co_await windows_.ShowWindowOfType<AbstractResourceWindowProvider>(WindowSource::Unknown);
    // The cast gives null both for a null window and for another kind of bar, so one test covers
    // the two cases and the log tells them apart.
    auto* window = dynamic_cast<MainResourcesWindowProvider*>(opened);
    if (window == nullptr) {
        // The mode's window table names another bar: nothing to bind, the bar stays empty.
        platform::log::Logger::Error(
            "ResourceBar> The main game's resource bar is not a MainResourcesWindowProvider (got {}); it "
            "stays empty",
            opened != nullptr ? std::string(opened->WindowType()) : std::string("none"));
        co_return;
    }
    // The reference must be set before ForceUpdate, which reads it and returns early on null. That
    // first write fills the counters without waiting for a redraw.
    window_.Reset(window);
    window->SetController(this);
    methods_.Initialize(*window);
    ForceUpdate();

    // Each handler copies this reference instead of reading window_, so it stays with the bar it
    // was made for even if a later Show binds another one.
    platform::ui::ComponentRef<MainResourcesWindowProvider> bar(window);
    const auto readable = [](const userdata::IReadOnlyResource& resource) {
        return tobrins::common::BigIntExtensions::ToReadable(resource.Value());
    };
    // The stream carries no value, only the signal, so the handler reads the resource anew and
    // shows what it holds at that moment. The other four subscriptions work the same way. They
    // capture this as a plain pointer, so the controller has to outlive them.
    resources_.coins.SoftReadOnly()
        .RedrawStream()
        .Subscribe([this, bar, readable](const Unit&) {
            if (auto* live = bar.Get()) {
                live->UpdateCoinsCount(readable(resources_.coins.SoftReadOnly()));
            }
        })
        .AddTo(*window);
    resources_.elixirs.ElixirReadOnly()
        .RedrawStream()
        .Subscribe([this, bar, readable](const Unit&) {
            if (auto* live = bar.Get()) {
                live->UpdateElixirsCount(readable(resources_.elixirs.ElixirReadOnly()));
            }
        })
        .AddTo(*window);
    resources_.gems.HardResource()
        .ReadOnly()
        .RedrawStream()
        .Subscribe([this, bar, readable](const Unit&) {
            if (auto* live = bar.Get()) {
                live->UpdateGemsCount(readable(resources_.gems.HardResource().ReadOnly()));
            }
        })
        .AddTo(*window);
    resources_.crystals.CrystalReadOnly()
        .RedrawStream()
        .Subscribe([this, bar, readable](const Unit&) {
            if (auto* live = bar.Get()) {
                live->UpdateCrystalCount(readable(resources_.crystals.CrystalReadOnly()));
            }
        })
        .AddTo(*window);
    resources_.pages.MysteryPageReadOnly()
        .RedrawStream()
        .Subscribe([this, bar, readable](const Unit&) {
            if (auto* live = bar.Get()) {
                live->UpdatePagesCount(readable(resources_.pages.MysteryPageReadOnly()));
            }
        })
        .AddTo(*window);
    methods_.BindCraftingLook(*window);
    // Both ends of the count are read when the purchase is announced: with a previous value of 100
    // and a value of 600 it is given 100 and 600. Forget lets it run on its own, so the handler
    // returns without waiting. Going through Get turns the reference into one of the base type
    // that the shared method takes.
    piggyBank_.PiggyBankAfterBought()
        .Subscribe([this, bar](const Unit&) {
            const auto& gems = resources_.gems.HardResource().ReadOnly();
            ResourceWindowMethods::UpdateGemsCountOverTime(
                platform::ui::ComponentRef<AbstractResourceWindowProvider>(bar.Get()), gems.PreviousValue(),
                gems.Value())
                .Forget();
        })
        .AddTo(*window);
}

// Does nothing without a bound bar, so it may be called before Show. Crystals and pages are
// written even while hidden, so they hold the right text when the crafting look brings them up.
void MainResourceWindowController::ForceUpdate() {
    MainResourcesWindowProvider* window = window_.Get();
    if (window == nullptr) {
        return;
    }
    using tobrins::common::BigIntExtensions;
    window->UpdateCoinsCount(BigIntExtensions::ToReadable(resources_.coins.SoftReadOnly().Value()));
    window->UpdateElixirsCount(BigIntExtensions::ToReadable(resources_.elixirs.ElixirReadOnly().Value()));
    window->UpdateGemsCount(BigIntExtensions::ToReadable(resources_.gems.HardResource().ReadOnly().Value()));
    window->UpdateCrystalCount(BigIntExtensions::ToReadable(resources_.crystals.CrystalReadOnly().Value()));
    window->UpdatePagesCount(BigIntExtensions::ToReadable(resources_.pages.MysteryPageReadOnly().Value()));
}

}  // namespace tobrins::ui::window::resourceview
