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

using RewardList = std::vector<tobrins::events::EventRewardsForKeyData>;

const RewardList* EventBarRewardsOf(const tobrins::events::RewardsForKeysService::RewardsByLevel& rewards,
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
    [](std::shared_ptr<window::events::IEventRatingWindowController> held,
       bool crowns) -> platform::task::Task<> { co_await held->Show(crowns); }(std::move(controller),
                                                                               openCrownSection)
                           .Forget();
}

}  // namespace

struct EventResourceWindowController::Binding {
    Binding(MainResourceWindowController::Resources resources, Sources sources, WindowController& windows,
            popup::PopupController& popups)
        : resources(resources), sources(std::move(sources)), windows(windows), popups(popups) {}

    platform::task::Task<> StartKeyTrack(std::shared_ptr<Binding> self);
    void UpdateKeysData();
    void UpdateEventPieces();

    MainResourceWindowController::Resources resources;
    Sources sources;
    WindowController& windows;
    popup::PopupController& popups;
    platform::ui::ComponentRef<EventResourceWindowProvider> window;
    tobrins::events::RewardsForKeysService::RewardsByLevel rewardsForKeyData;
};

EventResourceWindowController::EventResourceWindowController(
    ResourceWindowMethods& methods, MainResourceWindowController::Resources resources, Sources sources,
    WindowController& windows, popup::PopupController& popups, meta::piggybank::PiggyBankService& piggyBank)
    : methods_(methods),
      piggyBank_(piggyBank),
      binding_(std::make_shared<Binding>(resources, std::move(sources), windows, popups)) {}

EventResourceWindowController::~EventResourceWindowController() {
    if (EventResourceWindowProvider* window = binding_->window.Get();
        window != nullptr && window->Controller() == this) {
        window->SetController(nullptr);
    }
}

EventResourceWindowProvider* EventResourceWindowController::Window() const {
    return binding_->window.Get();
}

platform::task::Task<> EventResourceWindowController::Show() {
    using platform::reactive::Unit;
    AbstractResourceWindowProvider* opened =
        co_await binding_->windows.ShowWindowOfType<AbstractResourceWindowProvider>(WindowSource::Unknown);
    auto* window = dynamic_cast<EventResourceWindowProvider*>(opened);
    if (window == nullptr) {
        // The mode's window table names another bar: nothing to bind, the bar stays empty.
        platform::log::Logger::Error(
            "ResourceBar> The event's resource bar is not an EventResourceWindowProvider (got {}); it stays "
            "empty",
            opened != nullptr ? std::string(opened->WindowType()) : std::string("none"));
        co_return;
    }
    const std::shared_ptr<Binding> binding = binding_;
    binding->window.Reset(window);
    window->SetController(this);
    methods_.Initialize(*window);
    ForceUpdate();
    binding->StartKeyTrack(binding).Forget();

    platform::ui::ComponentRef<EventResourceWindowProvider> bar(window);
    const auto readable = [](const tobrins::userdata::IReadOnlyResource& resource) {
        return tobrins::common::BigIntExtensions::ToReadable(resource.Value());
    };
    binding->resources.coins.SoftReadOnly()
        .RedrawStream()
        .Subscribe([binding, bar, readable](const Unit&) {
            if (auto* live = bar.Get()) {
                live->UpdateCoinsCount(readable(binding->resources.coins.SoftReadOnly()));
            }
        })
        .AddTo(*window);
    binding->resources.elixirs.ElixirReadOnly()
        .RedrawStream()
        .Subscribe([binding, bar, readable](const Unit&) {
            if (auto* live = bar.Get()) {
                live->UpdateElixirsCount(readable(binding->resources.elixirs.ElixirReadOnly()));
            }
        })
        .AddTo(*window);
    binding->resources.gems.HardResource()
        .ReadOnly()
        .RedrawStream()
        .Subscribe([binding, bar, readable](const Unit&) {
            if (auto* live = bar.Get()) {
                live->UpdateGemsCount(readable(binding->resources.gems.HardResource().ReadOnly()));
            }
        })
        .AddTo(*window);
    binding->resources.crystals.CrystalReadOnly()
        .RedrawStream()
        .Subscribe([binding, bar, readable](const Unit&) {
            if (auto* live = bar.Get()) {
                live->UpdateCrystalCount(readable(binding->resources.crystals.CrystalReadOnly()));
            }
        })
        .AddTo(*window);
    binding->resources.pages.MysteryPageReadOnly()
        .RedrawStream()
        .Subscribe([binding, bar, readable](const Unit&) {
            if (auto* live = bar.Get()) {
                live->UpdatePagesCount(readable(binding->resources.pages.MysteryPageReadOnly()));
            }
        })
        .AddTo(*window);
    binding->sources.keys.KeyResource()
        .ReadOnly()
        .RedrawStream()
        .Subscribe([binding](const Unit&) { binding->UpdateKeysData(); })
        .AddTo(*window);
    binding->sources.rating.Rating()
        .Subscribe([bar](const tobrins::events::RatingData& rating) {
            if (auto* live = bar.Get()) {
                live->UpdateRatingLabel(rating);
            }
        })
        .AddTo(*window);
    window->RatingClickStream()
        .Subscribe([binding](const Unit&) { EventBarOpenRating(binding->windows, true); })
        .AddTo(*window);
    window->KeysClickStream()
        .Subscribe([binding](const Unit&) { EventBarOpenRating(binding->windows, false); })
        .AddTo(*window);
    auto pieces = [binding](const auto&) { binding->UpdateEventPieces(); };
    binding->popups.PopupShowStream().Subscribe(pieces).AddTo(*window);
    binding->popups.PopupHideStream().Subscribe(pieces).AddTo(*window);
    binding->windows.WindowsOpenStream().Subscribe(pieces).AddTo(*window);
    binding->windows.WindowsCloseStream().Subscribe(pieces).AddTo(*window);
    methods_.BindCraftingLook(*window);
    binding->sources.levelStarted.Subscribe([binding](std::int32_t) { binding->UpdateKeysData(); })
        .AddTo(*window);
    piggyBank_.PiggyBankAfterBought()
        .Subscribe([binding, bar](const Unit&) {
            const auto& gems = binding->resources.gems.HardResource().ReadOnly();
            ResourceWindowMethods::UpdateGemsCountOverTime(
                platform::ui::ComponentRef<AbstractResourceWindowProvider>(bar.Get()), gems.PreviousValue(),
                gems.Value())
                .Forget();
        })
        .AddTo(*window);
}

platform::task::Task<> EventResourceWindowController::Binding::StartKeyTrack(std::shared_ptr<Binding> self) {
    self->rewardsForKeyData = co_await self->sources.rewardsForKeys.CreateRewardsForKeyDataByLevel();
    EventResourceWindowProvider* bar = self->window.Get();
    if (bar == nullptr) {
        co_return;
    }
    bar->Initialize(self->sources.rewardsForKeys.MaxKeyCount(),
                    self->sources.eventEndDate ? self->sources.eventEndDate() : 0);
    self->UpdateKeysData();
}

void EventResourceWindowController::Binding::UpdateKeysData() {
    EventResourceWindowProvider* bar = window.Get();
    if (bar == nullptr) {
        return;
    }
    const std::int32_t level = sources.level ? sources.level() : 0;
    const std::int32_t maxKeys = sources.rewardsForKeys.MaxKeyCount();
    const tobrins::userdata::KeyResource& keys = sources.keys.KeyResource().ReadOnly().Data();
    std::int32_t sum = 0;
    try {
        sum = keys.GetSumOfCollectedKeysToLevel(level);
    } catch (const std::overflow_error& error) {
        platform::log::Logger::Error("ResourceBar> The keys collected do not fit a count: {}", error.what());
        sum = maxKeys;
    }
    const std::int32_t levelNumber = level + 1;
    const auto collectedHere = keys.KeysByLevel.find(levelNumber);
    const std::int64_t here = collectedHere != keys.KeysByLevel.end() && collectedHere->second.FitsInt64()
                                  ? collectedHere->second.ToInt64()
                                  : 0;
    std::optional<tobrins::events::EventRewardsForKeyData> next;
    std::int32_t shown = maxKeys;
    if (!rewardsForKeyData.empty()) {
        const std::int32_t last = std::prev(rewardsForKeyData.end())->first;
        if (sum < maxKeys) {
            const RewardList* thisLevel = EventBarRewardsOf(rewardsForKeyData, levelNumber);
            const std::int64_t count =
                thisLevel != nullptr ? static_cast<std::int64_t>(thisLevel->size()) : 0;
            if (here < count || levelNumber == last) {
                if (thisLevel != nullptr && here >= 0 && here < count) {
                    next = (*thisLevel)[static_cast<std::size_t>(here)];
                }
            } else if (const RewardList* nextLevel = EventBarRewardsOf(rewardsForKeyData, levelNumber + 1);
                       nextLevel != nullptr && !nextLevel->empty()) {
                next = nextLevel->front();
            }
            shown = std::min(sum, sources.rewardsForKeys.GetAvailableKeysCountOnLevel(level));
        } else if (const RewardList* lastLevel = EventBarRewardsOf(rewardsForKeyData, last);
                   lastLevel != nullptr && !lastLevel->empty()) {
            next = lastLevel->back();
        }
    }
    if (!next) {
        // The event's key rewards leave this place of the track empty: the keys still show.
        platform::log::Logger::Warning("ResourceBar> No key reward for level {} after {} keys", levelNumber,
                                       here);
        next.emplace();
    }
    bar->UpdateKeysData(shown, *next);
}

void EventResourceWindowController::Binding::UpdateEventPieces() {
    EventResourceWindowProvider* bar = window.Get();
    if (bar == nullptr) {
        return;
    }
    bool onlyHud = !popups.IsAnyPopupOpen();
    for (const std::string& open : windows.OpenWindows()) {
        if (open != gamehud::BottomHudComponentWindow::ViewType &&
            open != gamehud::MiddleHudComponentWindow::ViewType && open != bar->WindowType() &&
            open != AbstractResourceWindowProvider::ViewType) {
            onlyHud = false;
        }
    }
    bar->ShowHideResources(onlyHud);
}

void EventResourceWindowController::ForceUpdate() {
    EventResourceWindowProvider* window = binding_->window.Get();
    if (window == nullptr) {
        return;
    }
    using tobrins::common::BigIntExtensions;
    window->UpdateCoinsCount(BigIntExtensions::ToReadable(binding_->resources.coins.SoftReadOnly().Value()));
    window->UpdateElixirsCount(
        BigIntExtensions::ToReadable(binding_->resources.elixirs.ElixirReadOnly().Value()));
    window->UpdateGemsCount(
        BigIntExtensions::ToReadable(binding_->resources.gems.HardResource().ReadOnly().Value()));
    window->UpdateCrystalCount(
        BigIntExtensions::ToReadable(binding_->resources.crystals.CrystalReadOnly().Value()));
    window->UpdatePagesCount(
        BigIntExtensions::ToReadable(binding_->resources.pages.MysteryPageReadOnly().Value()));
}

}  // namespace tobrins::ui::window::resourceview::event
