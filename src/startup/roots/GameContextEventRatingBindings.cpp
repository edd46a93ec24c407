/*
 * Registers the builder of the event rating window's controller with the window factory. The
 * builder joins a set of service references with a set of small lambdas, through which the
 * controller reads state and triggers actions without knowing GameContext. Most values are fetched
 * when a lambda is called, so an open window sees current data; the two rotation signals are
 * fetched once per controller. Nothing is built at binding, but the context must outlive the
 * controllers, because the lambdas capture it.
 */
#include "startup/roots/GameContext.h"

#include <memory>
#include <optional>
#include <string>

#include "balance/EventCrownRewardFormulaInfo.h"
#include "balance/EventInfoProvider.h"
#include "balance/MagicLevelInfoProvider.h"
#include "common/ISpriteProvider.h"
#include "config/ChestConfigExtensions.h"
#include "events/EventRatingService.h"
#include "events/EventServiceHelper.h"
#include "events/EventsService.h"
#include "events/RealRatingService.h"
#include "events/RewardsForKeysService.h"
#include "state/AddressablesService.h"
#include "state/GlobalUserDataContainer.h"
#include "state/OldRotationService.h"
#include "state/RotationService.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/rewards/event/GiveEventRewardsService.h"
#include "ui/root/UIBlackoutService.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/events/EventRatingLeaders.h"
#include "ui/window/events/EventRatingWindowController.h"
#include "userdata/IRotationDataProvider.h"
#include "userdata/RotationData.h"

namespace tobrins::startup {

// eventRatingService_ and rewardsForKeysService_ are dereferenced when the builder runs, not here.
// They may be bound after this method, but must exist before the first window is built.
void GameContext::BindEventRatingWindow() {
    namespace window = ui::window::events;
    auto build = [this]() -> std::shared_ptr<window::IEventRatingWindowController> {
        // Filled by position, so the entries must follow the order of the fields in Services.
        window::EventRatingWindowController::Services services{WindowController(),
                                                               PopupController(),
                                                               Parent().EventsService(),
                                                               *eventRatingService_,
                                                               *rewardsForKeysService_,
                                                               Parent().IKeyResourceProvider(),
                                                               Parent().ICrownResourceProvider()};
        window::EventRatingWindowController::Reads reads;
        reads.clientRatingState = [this] { return Parent().RealRatingService().Rating().Value().State; };
        reads.reportEventFinish = [this] { return Parent().RealRatingService().TryReportEventFinish(); };
        reads.queueEventFinishResend = [this] { Parent().RealRatingService().QueueEventFinishResend(); };
        reads.forceRatingUpdate = [this] { Parent().RealRatingService().ForceRatingUpdate(); };
        reads.registerBlackout = [this] { UIBlackoutService().Register(); };
        reads.unregisterBlackout = [this] { UIBlackoutService().Unregister(); };
        // GiveRewards has run to its end before the task exists. The controller gets its bool in
        // task form, as the hook's type asks, and the rewards are already given when the hook
        // returns.
        reads.giveRewards = [this] {
            return platform::task::Task<bool>::FromResult(GiveEventRewardsService().GiveRewards());
        };
        reads.onRewardsClaimed = [this] {
            // Starts at once: the record is cleared by the time it first waits.
            platform::task::Task<> closing = Parent().EventsService().OnRewardsClaimed();
            // What the claim paid, spent and cleared reaches the disk in one batch, so a game
            // stopped at any moment of it has been paid once or not at all.
            Parent().GlobalUserDataContainer().RequestSave();
            // Comes after the global container's request, so that its records are already waiting
            // when the write is forced. Swapping the two could leave them out of the batch and
            // split the claim.
            Parent().UserDataContainer().ForceSave();
            // Nobody waits for the rest of the closing. What it does after its first wait is not
            // covered by the save above.
            closing.Forget();
        };
        reads.runAvailableEvent = [this] {
            events::EventsService& events = Parent().EventsService();
            // The adventure mode is not in the game yet: the service asks its own record.
            events.RunEvent(events.AvailableEventId(), events.AvailableEventType());
        };
        reads.leaderData = [this] {
            // Held in a local until Build has returned, because the leaders object is given a
            // plain reference to the provider.
            const std::shared_ptr<common::ISpriteProvider> sprites =
                Parent().AddressablesService().SpriteProvider();
            // Without sprites the rows cannot be drawn, so the window gets an empty list, the same
            // answer as for no leaders.
            if (sprites == nullptr) {
                return std::vector<window::EventRatingLeaderData>{};
            }
            // The entries go in by position: crown rewards, formula info, sprites, chest lookup,
            // event bonus. This object lives just for this call, so its lambdas are used before
            // anything they refer to goes away.
            window::EventRatingLeaders leaders(
                {[this] { return EventRewardConfigsProvider().EventCrownRewards(); },
                 EventCrownRewardFormulaInfo(), *sprites,
                 [this](const std::string& id) -> std::optional<config::ChestConfig> {
                     const config::ChestConfig* chest =
                         config::ChestConfigExtensions::Get(Parent().SpecificConfigContainer().Chests, id);
                     // The chest is copied into the optional, so the result does not depend on the
                     // config map staying in place. An unknown id gives nullopt.
                     return chest != nullptr ? std::optional(*chest) : std::nullopt;
                 },
                 [this] { return MagicLevelInfoProvider().EventBonus(); }});
            return leaders.Build();
        };
        // Before the event's difficulty is chosen (a player below its level) no reward table
        // applies yet.
        reads.rewardTablesKnown = [this] { return Parent().EventsService().Variant().has_value(); };
        reads.magicBonus = [this] { return MagicLevelInfoProvider().EventBonus(); };
        reads.availabilityLevel = [this] {
            const std::optional<events::EventInfo> info = EventServiceHelper().GetAvailableEventConfig();
            // With no available event the level is 0, so the caller cannot tell that case from an
            // event whose own level is 0.
            return info ? info->AvailabilityLevel : 0;
        };
        reads.eventInfo = [this](const std::string& id) -> std::optional<events::EventInfo> {
            // Turns the bool and out-parameter of TryGetEventInfo into an optional. The condition
            // is evaluated first, so info is filled before it is copied, and on false whatever it
            // holds is dropped.
            events::EventInfo info;
            return Parent().EventInfoProvider().TryGetEventInfo(id, info) ? std::optional(info)
                                                                          : std::nullopt;
        };
        reads.divisionNumber = [this](const events::EventInfo& info) {
            const userdata::RotationData::ReadOnly& rotations =
                Parent().IRotationDataProvider().RotationData().ReadOnly();
            std::string rotationId;
            // The flag, not the text, decides whether there is a rotation. When it is false,
            // nullopt is passed below in place of the empty string, so the composer can tell a
            // missing rotation from a named one. Complexity and coolness are passed in both cases.
            const bool hasRotation = rotations.TryGetRotation(info.ResourceId, rotationId);
            return window::EventRatingWindowController::ComposeDivisionNumber(
                Parent().GlobalUserDataContainer().GetCurrentEventBalanceVersion(), info.ResourceId,
                rotations.GetComplexityIdOnLastRotationSet(info.ResourceId),
                rotations.GetCoolnessOnLastRotationSet(info.ResourceId),
                hasRotation ? std::optional(rotationId) : std::nullopt);
        };
        // Unlike the hooks above, these two signals are fetched while the controller is being
        // built, so it is tied to the rotation services present at that time.
        reads.rotationSet = Parent().RotationService().OnRotationSet();
        reads.oldRotationSet = Parent().OldRotationService().OnRotationSet();
        // The reads are moved in as the last step, so any new hook has to be set above this line.
        return std::make_shared<window::EventRatingWindowController>(services, std::move(reads));
    };
    // One builder serves both the plain and the event registration, so the window is put together
    // the same way whichever route opens it. Each run makes a new controller.
    windowControllerFactory_->Register<window::IEventRatingWindowController>(build);
    windowControllerFactory_->RegisterEvent<window::IEventRatingWindowController>(build);
}

}  // namespace tobrins::startup
