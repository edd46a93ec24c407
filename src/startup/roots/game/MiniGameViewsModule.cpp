#include "startup/roots/game/MiniGameViewsModule.h"

#include <utility>

#include "meta/chests/ChestOpenData.h"
#include "meta/minigames/MiniGameAddressablePack.h"
#include "meta/minigames/StorageMiniGameBundle.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/MiniGamesModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/AddressablesService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/rewards/IAPRewardPopupController.h"
#include "ui/popup/timepotion/ApplyTimePotionPopupController.h"
#include "ui/rewards/ChestService.h"
#include "ui/window/minigames/storage/StorageMiniGameViewTemplates.h"
#include "ui/window/minigames/storage/StorageMiniGameVisualisationFactory.h"
#include "ui/window/minigames/storage/StorageRewardPopups.h"
#include "userdata/IJettonsResourceProvider.h"
#include "userdata/JettonResource.h"

namespace tobrins::startup {

MiniGameViewsModule::MiniGameViewsModule(GameContext& ctx) : ctx_(ctx) {}

MiniGameViewsModule::~MiniGameViewsModule() = default;

void MiniGameViewsModule::BindMiniGameViews() {
    namespace storage = ui::window::minigames::storage;
    templates_ = std::make_unique<platform::engine::ViewTemplateRegistry>();
    storage::StorageMiniGameViewTemplates::Register(*templates_);
    ProjectContext& parent = ctx_.Parent();
    storage::StorageMiniGameVisualisationFactory::Sources sources{
        *templates_,
        [&parent]() -> std::shared_ptr<const meta::minigames::StorageMiniGameBundle> {
            const auto pack = parent.Content().AddressablesService().MiniGamePack();
            return pack != nullptr ? pack->StorageMiniGameBundle.Get() : nullptr;
        },
        [&parent] { return parent.Records().IJettonsResourceProvider().JettonReadOnly().RedrawStream(); },
        &ctx_.Drag().EmitterController()};
    visualisations_ = std::make_unique<storage::StorageMiniGameVisualisationFactory>(std::move(sources));

    ui::popup::PopupController& popups = ctx_.Popups().PopupController();
    storage::StorageRewardPopups::Sources shown;
    shown.RewardPopup = [&popups] {
        return popups.CreateController<ui::popup::rewards::IAPRewardPopupController>();
    };
    shown.Views = &ctx_.Drag().RewardViewCreator();
    shown.ShowOpenedChest = [this](meta::chests::ChestOpenData chest) {
        return ctx_.Drag().ChestService().ShowOpenedChest(std::move(chest));
    };
    shown.TimePotion = [&popups] {
        return popups.CreateController<ui::popup::timepotion::ApplyTimePotionPopupController>();
    };
    rewardPopups_ = std::make_unique<storage::StorageRewardPopups>(std::move(shown));

    ctx_.MiniGames().SetVisualisations(visualisations_.get());
    ctx_.MiniGames().SetRewardPopups(rewardPopups_.get());
}

void MiniGameViewsModule::ReleaseMiniGameViews() {
    ctx_.MiniGames().SetVisualisations(nullptr);
    ctx_.MiniGames().SetRewardPopups(nullptr);
    rewardPopups_.reset();
    visualisations_.reset();
    templates_.reset();
}

}  // namespace tobrins::startup
