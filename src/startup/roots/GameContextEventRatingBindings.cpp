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
#include "ui/rewards/event/EventRewardsPresentation.h"
#include "ui/root/UIBlackoutService.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/events/EventRatingLeaders.h"
#include "ui/window/events/EventRatingWindowController.h"
#include "userdata/IRotationDataProvider.h"
#include "userdata/RotationData.h"

namespace tobrins::startup {

void GameContext::BindEventRatingWindow() {
    namespace window = ui::window::events;
    auto build = [this]() -> std::shared_ptr<window::IEventRatingWindowController> {
        window::EventRatingWindowController::Services services{
            WindowController(),      PopupController(),      EventsService(),         *eventRatingService_,
            *rewardsForKeysService_, IKeyResourceProvider(), ICrownResourceProvider()};
        window::EventRatingWindowController::Reads reads;
        reads.clientRatingState = [this] { return RealRatingService().Rating().Value().State; };
        reads.reportEventFinish = [this] { return RealRatingService().TryReportEventFinish(); };
        reads.queueEventFinishResend = [this] { RealRatingService().QueueEventFinishResend(); };
        reads.forceRatingUpdate = [this] { RealRatingService().ForceRatingUpdate(); };
        reads.registerBlackout = [this] { UIBlackoutService().Register(); };
        reads.unregisterBlackout = [this] { UIBlackoutService().Unregister(); };
        reads.giveRewards = [this] {
            return platform::task::Task<bool>::FromResult(EventRewardsPresentation().GiveRewards());
        };
        reads.onRewardsClaimed = [this] {
            // Starts at once: the record is cleared by the time it first waits.
            platform::task::Task<> closing = EventsService().OnRewardsClaimed();
            // What the claim paid, spent and cleared reaches the disk in one batch, so a game
            // stopped at any moment of it has been paid once or not at all.
            GlobalUserDataContainer().RequestSave();
            UserDataContainer().ForceSave();
            closing.Forget();
        };
        reads.runAvailableEvent = [this] {
            events::EventsService& events = EventsService();
            // The adventure mode is not in the game yet: the service asks its own record.
            events.RunEvent(events.AvailableEventId(), events.AvailableEventType());
        };
        reads.leaderData = [this] {
            const std::shared_ptr<common::ISpriteProvider> sprites = AddressablesService().SpriteProvider();
            if (sprites == nullptr) {
                return std::vector<window::EventRatingLeaderData>{};
            }
            window::EventRatingLeaders leaders(
                {[this] { return EventRewardConfigsProvider().EventCrownRewards(); },
                 EventCrownRewardFormulaInfo(), *sprites,
                 [this](const std::string& id) -> std::optional<config::ChestConfig> {
                     const config::ChestConfig* chest =
                         config::ChestConfigExtensions::Get(SpecificConfigContainer().Chests, id);
                     return chest != nullptr ? std::optional(*chest) : std::nullopt;
                 },
                 [this] { return MagicLevelInfoProvider().EventBonus(); }});
            return leaders.Build();
        };
        // Before the event's difficulty is chosen (a player below its level) no reward table
        // applies yet.
        reads.rewardTablesKnown = [this] { return EventsService().Variant().has_value(); };
        reads.magicBonus = [this] { return MagicLevelInfoProvider().EventBonus(); };
        reads.availabilityLevel = [this] {
            const std::optional<events::EventInfo> info = EventServiceHelper().GetAvailableEventConfig();
            return info ? info->AvailabilityLevel : 0;
        };
        reads.eventInfo = [this](const std::string& id) -> std::optional<events::EventInfo> {
            events::EventInfo info;
            return EventInfoProvider().TryGetEventInfo(id, info) ? std::optional(info) : std::nullopt;
        };
        reads.divisionNumber = [this](const events::EventInfo& info) {
            const userdata::RotationData::ReadOnly& rotations =
                IRotationDataProvider().RotationData().ReadOnly();
            std::string rotationId;
            const bool hasRotation = rotations.TryGetRotation(info.ResourceId, rotationId);
            return window::EventRatingWindowController::ComposeDivisionNumber(
                GlobalUserDataContainer().GetCurrentEventBalanceVersion(), info.ResourceId,
                rotations.GetComplexityIdOnLastRotationSet(info.ResourceId),
                rotations.GetCoolnessOnLastRotationSet(info.ResourceId),
                hasRotation ? std::optional(rotationId) : std::nullopt);
        };
        reads.rotationSet = RotationService().OnRotationSet();
        reads.oldRotationSet = OldRotationService().OnRotationSet();
        return std::make_shared<window::EventRatingWindowController>(services, std::move(reads));
    };
    windowControllerFactory_->Register<window::IEventRatingWindowController>(build);
    windowControllerFactory_->RegisterEvent<window::IEventRatingWindowController>(build);
}

}  // namespace tobrins::startup
