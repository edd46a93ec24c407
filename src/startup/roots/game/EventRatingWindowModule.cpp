/*
 * Registers one builder that makes the controller of the event's rating window, and wires that
 * controller to the rest of the game. The builder runs when the factory calls it, not during the
 * bind, and fills two bundles: services, which are handed over directly, and reads, a set of
 * callbacks that fetch current values or trigger actions. The controller thus reaches rating,
 * events, records and rewards without knowing the GameContext. The callbacks capture this module,
 * so it must outlive the controllers built here. Claiming goes through two of them: giveRewards
 * pays, and onRewardsClaimed closes the event and saves.
 */
#include "startup/roots/game/EventRatingWindowModule.h"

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
#include "startup/roots/GameContext.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/RatingModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/AddressablesService.h"
#include "state/GlobalUserDataContainer.h"
#include "state/OldRotationService.h"
#include "state/RotationService.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/rewards/event/EventRewardsPresentation.h"
#include "ui/root/UIBlackoutService.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/events/EventRatingLeaders.h"
#include "ui/window/events/EventRatingWindowController.h"
#include "userdata/IRotationDataProvider.h"
#include "userdata/RotationData.h"

#include <memory>
#include <optional>
#include <string>

namespace tobrins::startup {

// Only stores the reference. The other modules are not touched until the bind or a later build.
EventRatingWindowModule::EventRatingWindowModule(GameContext& ctx) : ctx_(ctx) {}

EventRatingWindowModule::~EventRatingWindowModule() = default;

void EventRatingWindowModule::BindEventRatingWindow() {
    namespace window = ui::window::events;
    // Captures nothing but this, so the modules it names are looked up at each build and the bind
    // itself needs only the window factory.
    auto build = [this]() -> std::shared_ptr<window::IEventRatingWindowController> {
        // The two Find calls in this list are dereferenced at once, so the rating service and the
        // rewards-for-keys service must exist by the time a window is built, though not yet at the
        // bind.
        window::EventRatingWindowController::Services services{
            ctx_.Windows().WindowController(),
            ctx_.Popups().PopupController(),
            ctx_.Parent().Events().EventsService(),
            *ctx_.ResourceBars().FindEventRatingService(),
            *ctx_.EventRewards().FindRewardsForKeysService(),
            ctx_.Parent().Records().IKeyResourceProvider(),
            ctx_.Parent().Records().ICrownResourceProvider()};
        window::EventRatingWindowController::Reads reads;
        // Returns the state held in the rating value at the time of the call, not a snapshot from
        // when the window was built.
        reads.clientRatingState = [this] {
            return ctx_.Parent().Rating().RealRatingService().Rating().Value().State;
        };
        reads.reportEventFinish = [this] {
            return ctx_.Parent().Rating().RealRatingService().TryReportEventFinish();
        };
        reads.queueEventFinishResend = [this] {
            ctx_.Parent().Rating().RealRatingService().QueueEventFinishResend();
        };
        reads.forceRatingUpdate = [this] { ctx_.Parent().Rating().RealRatingService().ForceRatingUpdate(); };
        // This callback and the next reach the same blackout service, the one owned by
        // EntityViewsModule.
        reads.registerBlackout = [this] { ctx_.EntityViews().UIBlackoutService().Register(); };
        reads.unregisterBlackout = [this] { ctx_.EntityViews().UIBlackoutService().Unregister(); };
        // GiveRewards returns a plain result while the window expects a task, so the result is
        // wrapped in a finished one. The claim has already run by the time the caller receives the
        // task.
        reads.giveRewards = [this] {
            return platform::task::Task<bool>::FromResult(
                ctx_.EventRewards().EventRewardsPresentation().GiveRewards());
        };
        reads.onRewardsClaimed = [this] {
            // Starts at once: the record is cleared by the time it first waits.
            platform::task::Task<> closing = ctx_.Parent().Events().EventsService().OnRewardsClaimed();
            // What the claim paid, spent and cleared reaches the disk in one batch, so a game
            // stopped at any moment of it has been paid once or not at all.
            ctx_.Parent().Records().GlobalUserDataContainer().RequestSave();
            // Must stay after OnRewardsClaimed has been started. Saved before it, the records
            // would still show the claim as open.
            ctx_.Parent().Records().UserDataContainer().ForceSave();
            // The rest of the closing is not awaited; the task is kept in a variable until here so
            // that both saves come first.
            closing.Forget();
        };
        reads.runAvailableEvent = [this] {
            events::EventsService& events = ctx_.Parent().Events().EventsService();
            // The adventure mode is not in the game yet: the service asks its own record.
            events.RunEvent(events.AvailableEventId(), events.AvailableEventType());
        };
        // The leader rows are computed anew on each call from a short-lived EventRatingLeaders.
        // The local shared pointer keeps the sprite provider alive until Build has returned.
        reads.leaderData = [this] {
            const std::shared_ptr<common::ISpriteProvider> sprites =
                ctx_.Parent().Content().AddressablesService().SpriteProvider();
            if (sprites == nullptr) {
                // No sprite provider gives an empty list. The type is spelled out because the
                // lambda's return type is deduced, and both returns have to agree.
                return std::vector<window::EventRatingLeaderData>{};
            }
            window::EventRatingLeaders leaders(
                {[this] { return ctx_.Mining().EventRewardConfigsProvider().EventCrownRewards(); },
                 ctx_.Balance().EventCrownRewardFormulaInfo(), *sprites,
                 [this](const std::string& id) -> std::optional<config::ChestConfig> {
                     const config::ChestConfig* chest = config::ChestConfigExtensions::Get(
                         ctx_.Parent().Records().SpecificConfigContainer().Chests, id);
                     // Hands out a copy of the chest's config, or nullopt for an id that is not in
                     // the table, so the result does not depend on the table staying unchanged.
                     return chest != nullptr ? std::optional(*chest) : std::nullopt;
                 },
                 [this] { return ctx_.Field().MagicLevelInfoProvider().EventBonus(); }});
            return leaders.Build();
        };
        // Before the event's difficulty is chosen (a player below its level) no reward table
        // applies yet.
        reads.rewardTablesKnown = [this] {
            // Looks only at whether a variant is set, not at which one.
            return ctx_.Parent().Events().EventsService().Variant().has_value();
        };
        reads.magicBonus = [this] { return ctx_.Field().MagicLevelInfoProvider().EventBonus(); };
        // With no available event the level is 0; with an event whose AvailabilityLevel is 12 it
        // is 12. A caller cannot tell a missing event from one with level 0.
        reads.availabilityLevel = [this] {
            const std::optional<events::EventInfo> info =
                ctx_.Level().EventServiceHelper().GetAvailableEventConfig();
            return info ? info->AvailabilityLevel : 0;
        };
        // Turns the provider's success flag and out parameter into an optional, so a half-filled
        // info never leaves this callback when the lookup fails.
        reads.eventInfo = [this](const std::string& id) -> std::optional<events::EventInfo> {
            events::EventInfo info;
            return ctx_.Parent().Events().EventInfoProvider().TryGetEventInfo(id, info) ? std::optional(info)
                                                                                        : std::nullopt;
        };
        // Everything here is looked up by the event's ResourceId, not by its event id.
        reads.divisionNumber = [this](const events::EventInfo& info) {
            const userdata::RotationData::ReadOnly& rotations =
                ctx_.Parent().Records().IRotationDataProvider().RotationData().ReadOnly();
            std::string rotationId;
            // The flag is kept apart from the text so that an event without a rotation is passed
            // on as nullopt and not as an empty id.
            const bool hasRotation = rotations.TryGetRotation(info.ResourceId, rotationId);
            return window::EventRatingWindowController::ComposeDivisionNumber(
                ctx_.Parent().Records().GlobalUserDataContainer().GetCurrentEventBalanceVersion(),
                info.ResourceId, rotations.GetComplexityIdOnLastRotationSet(info.ResourceId),
                rotations.GetCoolnessOnLastRotationSet(info.ResourceId),
                hasRotation ? std::optional(rotationId) : std::nullopt);
        };
        // Unlike the callbacks above, these two are fetched while the window is being built. They
        // come from two services, so a rotation set through either one has its own entry.
        reads.rotationSet = ctx_.Parent().Events().RotationService().OnRotationSet();
        reads.oldRotationSet = ctx_.Parent().Events().OldRotationService().OnRotationSet();
        // The reads are moved because this is their last use; the next build fills a new set.
        return std::make_shared<window::EventRatingWindowController>(services, std::move(reads));
    };
    // The factory must exist before this bind, since the result of the Find call is used directly.
    ctx_.Windows().FindWindowControllerFactory()->Register<window::IEventRatingWindowController>(build);
    // The same builder is registered a second time through RegisterEvent, so a change to it
    // affects both ways of opening the window.
    ctx_.Windows().FindWindowControllerFactory()->RegisterEvent<window::IEventRatingWindowController>(build);
}

}  // namespace tobrins::startup
