/*
 * Opens the event's resource bar, fills it and binds it to the resources, keys, rating, popups and
 * windows until the window goes. Amounts go straight from a resource to its counter, while
 * everything about keys passes through UpdateKeysData, which combines the collected keys with a
 * reward table loaded in the background. Show sets window_, and the update methods do nothing
 * while it is empty. Most handlers capture the controller, so it must outlive the window's
 * subscriptions.
 */
#include "ui/window/resourceview/event/EventResourceWindowController.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/BigIntExtensions.h"
#include "events/EventRatingService.h"
#include "field/IElixirResourceProvider.h"
#include "field/ISoftResourceProvider.h"
#include "meta/piggybank/PiggyBankService.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Merge.h"
#include "ui/popup/PopupController.h"
#include "ui/window/WindowController.h"
#include "ui/window/events/IEventRatingWindowController.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "ui/window/resourceview/ResourceUiWindowProvider.h"
#include "ui/window/resourceview/ResourceWindowMethods.h"
#include "ui/window/resourceview/event/EventResourceWindowProvider.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/IHardResourceProvider.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/IMysteryPageResourceProvider.h"

namespace tobrins::ui::window::resourceview::event {
namespace {

using RewardList = std::vector<::tobrins::events::EventRewardsForKeyData>;

// The pointer leads into the table itself and holds only until the table is replaced. A level
// without an entry gives null, which callers keep apart from an entry with an empty list.
const RewardList* EventBarRewardsOf(const ::tobrins::events::RewardsForKeysService::RewardsByLevel& rewards,
                                    std::int32_t levelNumber) {
    const auto found = rewards.find(levelNumber);
    return found != rewards.end() ? &found->second : nullptr;
}

// The rating window opened from the bar, on its crown section or not; not awaited.
void EventBarOpenRating(WindowController& windows, bool openCrownSection) {
    auto controller = windows.CreateController<window::events::IEventRatingWindowController>();
    if (controller == nullptr) {
        return;
    }
    // The controller and the flag are passed as parameters, not captured: parameters live in the
    // coroutine's frame, whereas the lambda object is destroyed at the end of this statement and
    // its captures with it.
    [](std::shared_ptr<window::events::IEventRatingWindowController> held,
       bool crowns) -> platform::task::Task<> { co_await held->Show(crowns); }(std::move(controller),
                                                                               openCrownSection)
                           .Forget();
}

}  // namespace

EventResourceWindowController::EventResourceWindowController(
    ResourceWindowMethods& methods, MainResourceWindowController::Resources resources, Sources sources,
    WindowController& windows, popup::PopupController& popups, meta::piggybank::PiggyBankService& piggyBank)
    : methods_(methods),
      resources_(resources),
      sources_(std::move(sources)),
      windows_(windows),
      popups_(popups),
      piggyBank_(piggyBank) {}

// Null before the first successful Show and again once the window is gone.
EventResourceWindowProvider* EventResourceWindowController::Window() const {
    return window_.Get();
}

platform::task::Task<> EventResourceWindowController::Show() {
    using platform::reactive::Unit;
    AbstractResourceWindowProvider* opened =
        co_await windows_.ShowWindowOfType<AbstractResourceWindowProvider>(WindowSource::Unknown);
    // A window that did not open gives null here too, so both failures take the same exit, and the
    // log tells them apart.
    auto* window = dynamic_cast<EventResourceWindowProvider*>(opened);
    if (window == nullptr) {
        // The mode's window table names another bar: nothing to bind, the bar stays empty.
        platform::log::Logger::Error(
            "ResourceBar> The event's resource bar is not an EventResourceWindowProvider (got {}); it stays "
            "empty",
            opened != nullptr ? std::string(opened->WindowType()) : std::string("none"));
        co_return;
    }
    // Set before the calls below, because ForceUpdate and StartKeyTrack read the window from here.
    window_.Reset(window);
    window->SetController(this);
    methods_.Initialize(*window);
    ForceUpdate();
    // Not awaited, so the bindings below are made without waiting for the reward table.
    // StartKeyTrack redraws the keys itself when the table arrives.
    StartKeyTrack().Forget();

    platform::ui::ComponentRef<EventResourceWindowProvider> bar(window);
    // Captures nothing, so each handler can hold its own copy. The handlers read the resource's
    // current value at the moment of the redraw.
    const auto readable = [](const userdata::IReadOnlyResource& resource) {
        return tobrins::common::BigIntExtensions::ToReadable(resource.Value());
    };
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
    // No ComponentRef is needed here, since UpdateKeysData checks window_ itself.
    sources_.keys.KeyResource()
        .ReadOnly()
        .RedrawStream()
        .Subscribe([this](const Unit&) { UpdateKeysData(); })
        .AddTo(*window);
    // The rating label is filled from this stream alone; ForceUpdate does not write it.
    sources_.rating.Rating()
        .Subscribe([bar](const ::tobrins::events::RatingData& rating) {
            if (auto* live = bar.Get()) {
                live->UpdateRatingLabel(rating);
            }
        })
        .AddTo(*window);
    // Both buttons lead to the same rating window: the rating opens it on the crown section, the
    // keys do not.
    window->RatingClickStream()
        .Subscribe([this](const Unit&) { EventBarOpenRating(windows_, true); })
        .AddTo(*window);
    window->KeysClickStream()
        .Subscribe([this](const Unit&) { EventBarOpenRating(windows_, false); })
        .AddTo(*window);
    auto pieces = [this](const auto&) { UpdateEventPieces(); };
    popups_.PopupShowStream().Subscribe(pieces).AddTo(*window);
    popups_.PopupHideStream().Subscribe(pieces).AddTo(*window);
    windows_.WindowsOpenStream().Subscribe(pieces).AddTo(*window);
    windows_.WindowsCloseStream().Subscribe(pieces).AddTo(*window);
    methods_.BindCraftingLook(*window);
    // A new level changes which rewards come next and how many keys count as available, even when
    // the keys themselves stay the same.
    sources_.levelStarted.Subscribe([this](std::int32_t) { UpdateKeysData(); }).AddTo(*window);
    piggyBank_.PiggyBankAfterBought()
        .Subscribe([this, bar](const Unit&) {
            // Both ends are read when the purchase is signalled. If gems went from 120 to 500, the
            // counter runs from 120 to 500.
            const auto& gems = resources_.gems.HardResource().ReadOnly();
            ResourceWindowMethods::UpdateGemsCountOverTime(
                platform::ui::ComponentRef<AbstractResourceWindowProvider>(bar.Get()), gems.PreviousValue(),
                gems.Value())
                .Forget();
        })
        .AddTo(*window);
}

platform::task::Task<> EventResourceWindowController::StartKeyTrack() {
    // Copied before the wait, so that afterwards the check concerns the window this call was
    // started for, not one shown in the meantime.
    platform::ui::ComponentRef<EventResourceWindowProvider> bar = window_;
    rewardsForKeyData_ = co_await sources_.rewardsForKeys.CreateRewardsForKeyDataByLevel();
    EventResourceWindowProvider* window = bar.Get();
    if (window == nullptr) {
        co_return;
    }
    // The track gets its key maximum and end date before the first keys are drawn into it. With no
    // end date source the date passed is 0.
    window->Initialize(sources_.rewardsForKeys.MaxKeyCount(),
                       sources_.eventEndDate ? sources_.eventEndDate() : 0);
    UpdateKeysData();
}

// Works out the key count to show and the reward the next key brings. The level from the source
// counts from 0, while the tables are keyed from 1, so level 2 looks up entry 3. The keys already
// collected on that level serve as the index of the next reward in its list.
void EventResourceWindowController::UpdateKeysData() {
    EventResourceWindowProvider* window = window_.Get();
    if (window == nullptr) {
        return;
    }
    const std::int32_t level = sources_.level ? sources_.level() : 0;
    const std::int32_t maxKeys = sources_.rewardsForKeys.MaxKeyCount();
    const userdata::KeyResource& keys = sources_.keys.KeyResource().ReadOnly().Data();
    std::int32_t sum = 0;
    try {
        sum = keys.GetSumOfCollectedKeysToLevel(level);
    } catch (const std::overflow_error& error) {
        platform::log::Logger::Error("ResourceBar> The keys collected do not fit a count: {}", error.what());
        // A sum too large for the count is treated as everything collected, which leads to the
        // last reward below.
        sum = maxKeys;
    }
    const std::int32_t levelNumber = level + 1;
    const auto collectedHere = keys.KeysByLevel.find(levelNumber);
    // No entry for the level, or a number beyond 64 bits, counts as 0 keys here.
    const std::int64_t here = collectedHere != keys.KeysByLevel.end() && collectedHere->second.FitsInt64()
                                  ? collectedHere->second.ToInt64()
                                  : 0;
    std::optional<::tobrins::events::EventRewardsForKeyData> next;
    // Stays at the maximum when all keys are collected and also while no reward table is loaded.
    std::int32_t shown = maxKeys;
    if (!rewardsForKeyData_.empty()) {
        // The table is read as ordered by level number, so its final entry is the last level. The
        // emptiness test above is needed because an empty table has no entry before its end.
        const std::int32_t last = std::prev(rewardsForKeyData_.end())->first;
        if (sum < maxKeys) {
            const RewardList* thisLevel = EventBarRewardsOf(rewardsForKeyData_, levelNumber);
            const std::int64_t count =
                thisLevel != nullptr ? static_cast<std::int64_t>(thisLevel->size()) : 0;
            // With 4 rewards on level 3 and 1 key collected there, index 1 gives the second
            // reward. With 4 collected the level is used up, and the first reward of level 4 is
            // next. The last level has no successor, so it stays in this branch.
            if (here < count || levelNumber == last) {
                // On the last level the outer condition holds even with all its rewards taken, so
                // the index has to be checked again before it is used.
                if (thisLevel != nullptr && here >= 0 && here < count) {
                    next = (*thisLevel)[static_cast<std::size_t>(here)];
                }
            } else if (const RewardList* nextLevel = EventBarRewardsOf(rewardsForKeyData_, levelNumber + 1);
                       nextLevel != nullptr && !nextLevel->empty()) {
                next = nextLevel->front();
            }
            // Capped by what the levels so far offer: a sum of 7 with 5 keys available shows 5.
            shown = std::min(sum, sources_.rewardsForKeys.GetAvailableKeysCountOnLevel(level));
        } else if (const RewardList* lastLevel = EventBarRewardsOf(rewardsForKeyData_, last);
                   lastLevel != nullptr && !lastLevel->empty()) {
            // With everything collected there is no next reward, so the final one of the last
            // level stays on display.
            next = lastLevel->back();
        }
    }
    if (!next) {
        // The event's key rewards leave this place of the track empty: the keys still show.
        platform::log::Logger::Warning("ResourceBar> No key reward for level {} after {} keys", levelNumber,
                                       here);
        // A default reward keeps the dereference below valid.
        next.emplace();
    }
    window->UpdateKeysData(shown, *next);
}

// Runs on each popup or window event and decides afresh from the full lists. A single open popup
// is enough to pass false, whatever windows are open.
void EventResourceWindowController::UpdateEventPieces() {
    EventResourceWindowProvider* window = window_.Get();
    if (window == nullptr) {
        return;
    }
    bool onlyHud = !popups_.IsAnyPopupOpen();
    for (const std::string& open : windows_.OpenWindows()) {
        // The bar is itself among the open windows, under its own type or the abstract one it was
        // requested by, so both names are let through beside the two HUD parts. With the shop
        // open, for example, the result is false.
        if (open != gamehud::BottomHudComponentWindow::ViewType &&
            open != gamehud::MiddleHudComponentWindow::ViewType && open != window->WindowType() &&
            open != AbstractResourceWindowProvider::ViewType) {
            onlyHud = false;
        }
    }
    window->ShowHideResources(onlyHud);
}

// Writes the five amounts at once, without waiting for a redraw. Keys are left out, since they
// need the reward table.
void EventResourceWindowController::ForceUpdate() {
    EventResourceWindowProvider* window = window_.Get();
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

}  // namespace tobrins::ui::window::resourceview::event
