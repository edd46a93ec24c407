#include "startup/roots/project/ContentModule.h"

#include <exception>

#include "common/AddressablesLocalizationService.h"
#include "common/AddressablesManagementService.h"
#include "common/ISpriteProvider.h"
#include "field/view/IAudioDataLoader.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/LocalContentDelivery.h"
#include "platform/engine/ViewTemplateFinishing.h"
#include "server/ConnectionChecker.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/GameServerModule.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "state/GlobalAppConfigsContainer.h"
#include "tutorial/factory/TutorialNodeTable.h"
#include "tutorial/runtime/TutorialLoader.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ViewSkin.h"

namespace tobrins::startup {

ContentModule::ContentModule(ProjectContext& ctx) : ctx_(ctx) {}

ContentModule::~ContentModule() = default;

void ContentModule::BindContent() {
    contentDelivery_ =
        std::make_unique<platform::assets::LocalContentDelivery>(platform::assets::AssetLoader::Current());
    addressablesManagementService_ = std::make_unique<common::AddressablesManagementService>(
        ctx_.GameServer().ConnectionChecker(), *contentDelivery_,
        ctx_.RootTemplate().ContentDirectory / "build");
    addressablesConfigsService_ = std::make_unique<state::AddressablesConfigsService>();
    addressablesService_ = std::make_unique<state::AddressablesService>(
        ctx_.RootTemplate().GlobalAddressables, AddressablesConfigsService());
    // Interface icons come from the loaded mode's sprites; a failed sprite pack (logged by its
    // load) leaves them without.
    ui::common::ImageExtensions::SetSpriteSource([]() -> std::shared_ptr<const common::ISpriteProvider> {
        const state::AddressablesService* service = state::AddressablesService::Instance();
        // The views built before the content is loaded (the loading window, the start-up checks)
        // ask too: they get no sprites rather than an error.
        if (service == nullptr || !service->IsInitialized()) {
            return nullptr;
        }
        try {
            return service->SpriteProvider();
        } catch (const std::exception&) {
            return nullptr;
        }
    });
    // The parts the view templates leave bare get the pack's frames from the same sprites.
    platform::engine::SetViewTemplateFinishingStep(&ui::common::ViewSkin::Apply);
    globalAppConfigsContainer_ = std::make_unique<state::GlobalAppConfigsContainer>(AddressablesService());
    addressablesLocalizationService_ = std::make_unique<common::AddressablesLocalizationService>();
    tutorialLoader_ = std::make_unique<tutorial::TutorialLoader>(tutorial::TutorialNodeTable::RecordTypes());
}

tutorial::ITutorialLoader& ContentModule::ITutorialLoader() const {
    return TutorialLoader();
}

field::view::IAudioDataLoader& ContentModule::IAudioDataLoader() const {
    return AddressablesService();
}

}  // namespace tobrins::startup
