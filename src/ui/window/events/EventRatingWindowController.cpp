/*
 * Opens the rating window, draws it from the current services and reads, and carries out its claim
 * and play buttons. Show stores the window, picks the tab, connects the buttons and starts the
 * first render before it subscribes to the changes that render again. Render gathers an
 * EventRatingData, hands it to the window and then connects what depends on the freshly built
 * rows. Claim reports the end of the event where that applies, pays, and closes the window. The
 * controller, the window's subscriptions and the running tasks share one State, which therefore
 * outlives the controller while any of them holds it.
 */
#include "ui/window/events/EventRatingWindowController.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "common/BigIntExtensions.h"
#include "config/EnumName.h"
#include "events/EventRatingService.h"
#include "events/EventsService.h"
#include "events/RatingStateExtensions.h"
#include "events/RewardsForKeysService.h"
#include "platform/log/Logger.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/chestinfo/MainChestInfoPopupController.h"
#include "ui/window/WindowController.h"
#include "ui/window/events/EventKeysRewardSection.h"
#include "ui/window/events/EventRatingCrownsRewardSection.h"
#include "ui/window/events/EventRatingPlacement.h"
#include "ui/window/events/EventRatingRewardElement.h"
#include "ui/window/events/EventRatingWindowProvider.h"
#include "ui/window/events/EventRemainingTimeView.h"
#include "ui/window/events/KeyRewardElement.h"
#include "userdata/CrownResource.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/KeyResource.h"

namespace tobrins::ui::window::events {
namespace {

using platform::reactive::Unit;
using tobrins::events::EventState;
using tobrins::events::RatingState;

}  // namespace

// The static members are coroutines that take the shared pointer by value, so the state stays
// alive in their frame while they are suspended, even if the window closes meanwhile. Services
// holds references, so copying it copies no service, and the services have to outlive this state.
struct EventRatingWindowController::State {
    State(Services services, Reads reads) : services(services), reads(std::move(reads)) {}

    static platform::task::Task<> Render(std::shared_ptr<State> self, bool openCrownSection);
    static platform::task::Task<> Claim(std::shared_ptr<State> self);
    void RenderAgain(const std::shared_ptr<State>& self) const;
    void OnPlayButtonClicked() const;
    void SetUpRemainingTime(EventRatingWindowProvider& window, EventState renderedState,
                            const std::optional<tobrins::events::EventInfo>& info) const;
    void BindChestInfo(EventRatingWindowProvider& shown);
    void ShowChestInfo(const std::string& chestId) const;

    Services services;
    Reads reads;
    platform::ui::ComponentRef<EventRatingWindowProvider> window;
    // The chest-info presses of the rows of the last render; the rows are rebuilt by every render.
    platform::reactive::CompositeDisposable chestInfoClicks;
};

EventRatingWindowController::EventRatingWindowController(Services services, Reads reads)
    : state_(std::make_shared<State>(services, std::move(reads))) {}

EventRatingWindowController::~EventRatingWindowController() = default;

EventRatingWindowProvider* EventRatingWindowController::Window() const {
    return state_->window.Get();
}

platform::task::Task<> EventRatingWindowController::Show(bool openCrownSection) {
    const std::shared_ptr<State> state = state_;
    EventRatingWindowProvider* window =
        co_await state->services.windows.ShowWindowOfType<EventRatingWindowProvider>(WindowSource::Unknown);
    if (window == nullptr) {
        platform::log::Logger::Error("The event rating window did not open");
        co_return;
    }
    // Stored before anything below runs: Render and RenderAgain both reach the window through this
    // reference and do nothing when it gives null.
    state->window.Reset(window);
    // The tab asked for holds already for a change that renders before the first render is drawn.
    if (openCrownSection) {
        window->OnCrownTabClicked();
    } else {
        window->OnKeyTabClicked();
    }
    // The window's collection is cleared as it starts closing and again when it is destroyed:
    // every subscription, and with them this state, ends with the window.
    platform::reactive::CompositeDisposable& subscriptions = window->Disposable();
    // The handlers hold the shared state and not the controller, which the caller may already have
    // dropped when a button is pressed.
    subscriptions.Add(
        window->ClaimRewardsStream().Subscribe([state](const Unit&) { State::Claim(state).Forget(); }));
    subscriptions.Add(window->StartEventButtonClickedStream().Subscribe(
        [state](const Unit&) { state->OnPlayButtonClicked(); }));
    subscriptions.Add(window->RefreshStream().Subscribe([state](const Unit&) {
        if (state->reads.forceRatingUpdate) {
            state->reads.forceRatingUpdate();
        }
    }));

    // Started and not awaited, so Show does not wait for the key rewards that the render awaits.
    State::Render(state, openCrownSection).Forget();

    // The render above read the current state and rating: their streams' replay of them would only
    // build every row again, so only their changes render.
    subscriptions.Add(state->services.events.EventStateUpdatedStream().Skip(1).Subscribe(
        [state](const EventState&) { state->RenderAgain(state); }));
    // Unlike the event state and the rating, the rotation and key streams are taken without a
    // Skip, so whatever they emit after subscribing leads to a new render.
    subscriptions.Add(
        state->reads.rotationSet.Subscribe([state](const Unit&) { state->RenderAgain(state); }));
    subscriptions.Add(
        state->reads.oldRotationSet.Subscribe([state](const Unit&) { state->RenderAgain(state); }));
    subscriptions.Add(state->services.keys.KeyResource().ReadOnly().ChangeStream().Subscribe(
        [state](const Unit&) { state->RenderAgain(state); }));
    subscriptions.Add(state->services.rating.Rating().Skip(1).Subscribe(
        [state](const tobrins::events::RatingData&) { state->RenderAgain(state); }));
}

// Redraws on the tab that is open now, so a change of keys or rating does not move the player to
// the other tab. Without a window there is nothing to draw and no task is started. The shared
// pointer is passed in because the render has to own the state, which a plain this could not give
// it.
void EventRatingWindowController::State::RenderAgain(const std::shared_ptr<State>& self) const {
    if (EventRatingWindowProvider* shown = window.Get()) {
        Render(self, shown->IsCrownTabOpen()).Forget();
    }
}

// Collects the data in two steps around one await. The event state, leaders, rating and crowns are
// read before it; the calendar entry, bonus, level, division and keys after it. An exception is
// logged here because the callers start the task with Forget and do not look at its outcome.
platform::task::Task<> EventRatingWindowController::State::Render(std::shared_ptr<State> self,
                                                                  bool openCrownSection) {
    try {
        const EventState eventState = self->services.events.EventStateUpdatedStream().Value();
        EventRatingData data;
        // An unset read counts as known. When the tables are not known, LeaderData and KeyData
        // keep their defaults and the key service is not asked, while the rest of the window is
        // still drawn.
        const bool tablesKnown = !self->reads.rewardTablesKnown || self->reads.rewardTablesKnown();
        if (tablesKnown && self->reads.leaderData) {
            data.LeaderData = self->reads.leaderData();
        }
        data.CurrentState.Rating = self->services.rating.Rating().Value();
        data.CurrentState.Crowns = tobrins::common::BigIntExtensions::ToReadable(
            self->services.crowns.CrownResource().ReadOnly().Value());
        // Worked out from the rating copied just above, so the placement and the rating shown
        // beside it come from the same reading.
        data.CurrentState.Placement = self->services.rating.GetNextPlacementData(data.CurrentState.Rating);
        if (tablesKnown) {
            data.KeyData = co_await self->services.rewardsForKeys.CreateRewardsForKeyData();
        }
        // Fetched after the await because the window may have closed while the key rewards were
        // being made; a pointer taken before it could point to a destroyed window.
        EventRatingWindowProvider* shown = self->window.Get();
        if (shown == nullptr || shown->IsDestroyed()) {
            co_return;
        }
        tobrins::events::EventsService& events = self->services.events;
        const std::optional<tobrins::events::EventInfo> info =
            self->reads.eventInfo ? self->reads.eventInfo(events.AvailableEventId()) : std::nullopt;
        data.EventState = eventState;
        data.MagicBonus = self->reads.magicBonus ? self->reads.magicBonus() : 0.0f;
        data.AvailabilityLevel = self->reads.availabilityLevel ? self->reads.availabilityLevel() : 0;
        // The division code needs the calendar entry, so it stays an empty string when the event
        // is unknown to the calendar.
        data.DivisionNumber =
            info && self->reads.divisionNumber ? self->reads.divisionNumber(*info) : std::string();
        data.HasKeys = self->services.keys.KeyResource().ReadOnly().Value() > 0;
        data.KeysCollected = events.EventData().KeysCollected;

        // The order matters from here on: Initialize fills the sections, then the tab is chosen,
        // since Initialize does not choose one, and last the chest presses are bound to the rows
        // that now exist.
        shown->Initialize(data);
        if (openCrownSection) {
            shown->OnCrownTabClicked();
        } else {
            shown->OnKeyTabClicked();
        }
        self->BindChestInfo(*shown);
        self->SetUpRemainingTime(*shown, eventState, info);
    } catch (const std::exception& error) {
        platform::log::Logger::Exception(error, "The event rating window could not be drawn");
    }
}

// Starts by clearing the presses bound for the previous rows, then walks both sections, whichever
// tab is open, so that switching tabs needs no new binding. Rows, rewards and key elements whose
// reference gives null are passed over.
void EventRatingWindowController::State::BindChestInfo(EventRatingWindowProvider& shown) {
    chestInfoClicks.Clear();
    // Holds a plain this, because the subscriptions are kept in a member of this same state; a
    // shared pointer here could make the state keep itself alive.
    auto show = [this](const std::string& chestId) { ShowChestInfo(chestId); };
    if (EventRatingCrownsRewardSection* crowns = shown.CrownSection()) {
        for (const auto& placement : crowns->RatingPlacements()) {
            if (placement.Get() == nullptr) {
                continue;
            }
            for (const auto& reward : placement.Get()->Rewards()) {
                if (reward.Get() != nullptr) {
                    chestInfoClicks.Add(reward.Get()->ChestInfoClickStream().Subscribe(show));
                }
            }
        }
    }
    if (EventKeysRewardSection* keys = shown.KeysSection()) {
        for (const auto& element : keys->GetRewardElements()) {
            if (element.Get() != nullptr) {
                chestInfoClicks.Add(element.Get()->InfoButtonClickStream().Subscribe(show));
            }
        }
    }
}

void EventRatingWindowController::State::ShowChestInfo(const std::string& chestId) const {
    popup::chestinfo::MainChestInfoPopupController::StartForEventRewards(services.popups, chestId);
}

// Sets two separate displays: the remaining-time view, which counts to the end of a running event
// or to the start of a coming one, and the window's own start countdown. Both need dates from the
// calendar entry, so without one neither is touched.
void EventRatingWindowController::State::SetUpRemainingTime(
    EventRatingWindowProvider& shown, EventState renderedState,
    const std::optional<tobrins::events::EventInfo>& info) const {
    if (!info) {
        return;
    }
    if (EventRemainingTimeView* remaining = shown.RemainingTimeView()) {
        remaining->SetEventToken(info->ResourceId);
        // Reads the state anew, as it may have changed during the render's await; the start
        // countdown below goes by the state that the render drew.
        switch (services.events.EventStateUpdatedStream().Value()) {
            case EventState::ReadyToPlay:
                remaining->RunEndInTimer(info->EndDate);
                break;
            case EventState::ComingSoon:
                remaining->RunStartsInTimer(info->StartDate);
                break;
            default:
                remaining->StopRemainingTimer();
                break;
        }
    }
    if (renderedState == EventState::ComingSoon) {
        shown.RunEventStartTimer(info->StartDate);
    }
}

// Runs in a fixed order: report the end of the event, pay, close the window, then signal that the
// rewards were claimed. A step that fails ends the claim there, so the window stays open and the
// later steps do not run. The report is left out when the event does not use the real rating or
// when the client has a connection error; the claim then goes straight on to the check of the
// scene's rating.
platform::task::Task<> EventRatingWindowController::State::Claim(std::shared_ptr<State> self) {
    try {
        const Reads& reads = self->reads;
        const bool useRealRating = self->services.events.EventData().UseRealRating;
        // Asked of the rating client itself, because this decides whether a report can be sent
        // now; the scene's copy is read separately below.
        const RatingState clientState =
            reads.clientRatingState ? reads.clientRatingState() : RatingState::Undefined;
        // The scene's rating as the player saw it when claiming: the report's own answer ends the
        // server's event, and the rating the scene mirrors turns not active once it arrives, which
        // must not stop the payment the server has just been told of.
        const RatingState sceneState = self->services.rating.Rating().Value().State;
        if (useRealRating && !tobrins::events::RatingStateExtensions::HasConnectionError(clientState)) {
            if (reads.registerBlackout) {
                reads.registerBlackout();
            }
            bool reported = false;
            // Has its own catch so that a failed report still reaches the removal of the blackout
            // below. The outer catch would skip it and leave the interface covered. After an
            // exception, or with no report function set, reported stays false and the claim stops.
            try {
                if (reads.reportEventFinish) {
                    platform::task::Task<bool> report = reads.reportEventFinish();
                    reported = co_await report;
                }
            } catch (const std::exception& error) {
                platform::log::Logger::Exception(error, "The event finish report failed");
            }
            if (reads.unregisterBlackout) {
                reads.unregisterBlackout();
            }
            // Nothing is paid for an event the server was not told has ended; the report goes out
            // again with the rating traffic, and the player may claim again.
            if (!reported) {
                platform::log::Logger::Error(
                    "The event finish was not reported; it is queued to be sent again");
                if (reads.queueEventFinishResend) {
                    reads.queueEventFinishResend();
                }
                co_return;
            }
        }
        if (sceneState == RatingState::NotActive || sceneState == RatingState::NoInternet) {
            co_return;
        }
        bool crownsPaid = false;
        if (reads.giveRewards) {
            platform::task::Task<bool> give = reads.giveRewards();
            crownsPaid = co_await give;
        }
        // False also when no payment function is set. The window then stays open and the event is
        // not signalled as claimed.
        if (!crownsPaid) {
            co_return;
        }
        // Looked up again because the player may have closed the window during the report or the
        // payment. The claimed signal below is sent even so, since the rewards have been paid by
        // then.
        if (EventRatingWindowProvider* shown = self->window.Get();
            shown != nullptr && !shown->IsDestroyed()) {
            shown->Close(WindowCloseReason::EventAllRewardsGiven);
        }
        if (reads.onRewardsClaimed) {
            reads.onRewardsClaimed();
        }
    } catch (const std::exception& error) {
        platform::log::Logger::Exception(error, "The event rewards claim failed");
    }
}

// Checks the state at the moment of the press, since the button was drawn from an earlier render
// and the event may have ended in between.
void EventRatingWindowController::State::OnPlayButtonClicked() const {
    if (services.events.EventStateUpdatedStream().Value() != EventState::ReadyToPlay) {
        return;
    }
    if (reads.runAvailableEvent) {
        reads.runAvailableEvent();
    }
}

// For example, balance version "12", a type whose name begins with "Race", complexity "hard",
// coolness 3 and no rotation give "12-RAC-hard-3-v0". The parts are joined as they are, so a
// hyphen inside one of them is not told apart from the separators.
std::string EventRatingWindowController::ComposeDivisionNumber(const std::string& balanceVersion,
                                                               tobrins::common::EventType eventType,
                                                               const std::string& complexityId,
                                                               std::int32_t coolness,
                                                               const std::optional<std::string>& rotationId) {
    // A name shorter than three letters is taken whole.
    std::string typeLetters = tobrins::config::EnumName::Of(eventType).substr(0, 3);
    // The letter is taken as unsigned char because toupper is undefined for negative values other
    // than EOF.
    std::transform(typeLetters.begin(), typeLetters.end(), typeLetters.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
    return balanceVersion + "-" + typeLetters + "-" + complexityId + "-" + std::to_string(coolness) + "-" +
           rotationId.value_or("v0");
}

}  // namespace tobrins::ui::window::events
