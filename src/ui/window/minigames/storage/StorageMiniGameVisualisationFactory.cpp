/*
 * Turns the current storage bundle into a live visualisation: it fetches the bundle, checks that
 * its template key is registered, instantiates the template under the parent's object and hands
 * over the services. Each check guards the step after it, and the caller gets the visualisation
 * only with its services set.
 */
#include "ui/window/minigames/storage/StorageMiniGameVisualisationFactory.h"

#include <optional>
#include <utility>

#include "meta/minigames/StorageMiniGameBundle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/log/Logger.h"
#include "ui/window/minigames/storage/StorageMiniGameVisualisation.h"

namespace tobrins::ui::window::minigames::storage {

::tobrins::minigames::IMiniGameVisualiser*
StorageMiniGameVisualisationFactory::InstantiateStorageVisualisation(platform::engine::Transform& parent) {
    // Asked for on each call, so a pack loaded after the factory was built is picked up.
    const std::shared_ptr<const meta::minigames::StorageMiniGameBundle> bundle =
        sources_.Bundle ? sources_.Bundle() : nullptr;
    if (bundle == nullptr || parent.Owner() == nullptr) {
        platform::log::Logger::Error("StorageMiniGame> the mode's mini-game pack has no storage bundle");
        return nullptr;
    }
    if (!sources_.Templates.Contains(bundle->StorageMiniGameVisualisation)) {
        platform::log::Logger::Error("StorageMiniGame> no view template '{}'",
                                     bundle->StorageMiniGameVisualisation);
        return nullptr;
    }
    platform::engine::GameObject* root =
        sources_.Templates.Instantiate(bundle->StorageMiniGameVisualisation, *parent.Owner());
    auto* visualisation = root != nullptr ? root->GetComponent<StorageMiniGameVisualisation>() : nullptr;
    if (visualisation == nullptr) {
        platform::log::Logger::Error("StorageMiniGame> the template '{}' draws no storage visualisation",
                                     bundle->StorageMiniGameVisualisation);
        return nullptr;
    }
    StorageMiniGameVisualisation::Services services;
    // Calling an empty std::function throws, so without this source the stream stays unset.
    if (sources_.JettonsRedraw) {
        services.JettonsRedraw = sources_.JettonsRedraw();
    }
    // Only the registry's address is passed, so it must outlive the visualisation; the bundle's
    // shared pointer keeps it alive while the services hold it.
    services.Templates = &sources_.Templates;
    services.Bundle = bundle;
    services.Emitters = sources_.Emitters;
    visualisation->SetServices(std::move(services));
    return visualisation;
}

}  // namespace tobrins::ui::window::minigames::storage
