/*
 * Builds the services that deliver and read the game's content and keeps them for the whole run.
 * One call to BindContent fills the private pointers from the bottom up: delivery first, then the
 * addressables over their configs, then the containers and loaders that read through them. The
 * accessors hand out references to what the pointers own, so callers hold nothing themselves. Two
 * of them return an object of another accessor under its interface.
 */
#pragma once

#include <memory>

#include "startup/roots/project/GlobalService.h"

namespace tobrins::common {
class AddressablesLocalizationService;
class AddressablesManagementService;
}  // namespace tobrins::common
namespace tobrins::field::view {
class IAudioDataLoader;
}  // namespace tobrins::field::view
namespace tobrins::platform::assets {
class LocalContentDelivery;
}  // namespace tobrins::platform::assets
namespace tobrins::tutorial {
class ITutorialLoader;
class TutorialLoader;
}  // namespace tobrins::tutorial
namespace tobrins::state {
class AddressablesConfigsService;
class AddressablesService;
class GlobalAppConfigsContainer;
}  // namespace tobrins::state

namespace tobrins::startup {

class ProjectContext;

// The content: its delivery, the addressables and their configs, the application configs, the
// localisation and the tutorial's sequences.
class ContentModule final {
public:
    explicit ContentModule(ProjectContext& ctx);
    // Defined in ContentModule.cpp, where the pointed-to types are complete; here they are only
    // declared, and unique_ptr cannot delete an incomplete type.
    ~ContentModule();
    ContentModule(const ContentModule&) = delete;
    ContentModule& operator=(const ContentModule&) = delete;

    // The game server module has to be bound before, since its connection checker is taken at
    // once.
    void BindContent();

    common::AddressablesManagementService& AddressablesManagementService() const {
        return GlobalService(addressablesManagementService_, "AddressablesManagementService");
    }
    state::AddressablesConfigsService& AddressablesConfigsService() const {
        return GlobalService(addressablesConfigsService_, "AddressablesConfigsService");
    }
    state::AddressablesService& AddressablesService() const {
        return GlobalService(addressablesService_, "AddressablesService");
    }
    // The same object as AddressablesService(), seen as its audio interface. Defined in the .cpp
    // because the conversion to the base needs the full class.
    field::view::IAudioDataLoader& IAudioDataLoader() const;
    state::GlobalAppConfigsContainer& GlobalAppConfigsContainer() const {
        return GlobalService(globalAppConfigsContainer_, "GlobalAppConfigsContainer");
    }
    common::AddressablesLocalizationService& AddressablesLocalizationService() const {
        return GlobalService(addressablesLocalizationService_, "AddressablesLocalizationService");
    }
    tutorial::TutorialLoader& TutorialLoader() const {
        return GlobalService(tutorialLoader_, "TutorialLoader");
    }
    // The same object as TutorialLoader(), under its interface.
    tutorial::ITutorialLoader& ITutorialLoader() const;

private:
    friend class ProjectContext;

    ProjectContext& ctx_;

    // The root releases these in its one order across the modules (ProjectContext::ReleaseServices).
    std::unique_ptr<platform::assets::LocalContentDelivery> contentDelivery_;
    // Receives the delivery above by reference, so that one is built first.
    std::unique_ptr<common::AddressablesManagementService> addressablesManagementService_;
    std::unique_ptr<state::AddressablesConfigsService> addressablesConfigsService_;
    std::unique_ptr<state::AddressablesService> addressablesService_;
    std::unique_ptr<state::GlobalAppConfigsContainer> globalAppConfigsContainer_;
    std::unique_ptr<common::AddressablesLocalizationService> addressablesLocalizationService_;
    std::unique_ptr<tutorial::TutorialLoader> tutorialLoader_;
};

}  // namespace tobrins::startup
