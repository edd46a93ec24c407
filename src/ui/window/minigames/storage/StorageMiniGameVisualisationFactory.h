#pragma once

#include <functional>
#include <memory>

#include "minigames/IMiniGameVisualisationFactory.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::meta::minigames {
class StorageMiniGameBundle;
}
namespace tobrins::platform::engine {
class ViewTemplateRegistry;
}
namespace tobrins::ui::common {
class EmitterController;
}

namespace tobrins::ui::window::minigames::storage {

// Draws the storage game from the mode's mini-game pack: its visualisation template under the
// parent the mini-game window gives, handed the jettons' redraws, the prize views and the emitters.
class StorageMiniGameVisualisationFactory final : public ::tobrins::minigames::IMiniGameVisualisationFactory {
public:
    struct Sources {
        // The templates the storage game's views are registered in (StorageMiniGameViewTemplates).
        const platform::engine::ViewTemplateRegistry& Templates;
        // The loaded mode pack's storage bundle; nullptr while it has none.
        std::function<std::shared_ptr<const meta::minigames::StorageMiniGameBundle>()> Bundle;
        // The mode's jettons redraw stream.
        std::function<platform::reactive::Observable<platform::reactive::Unit>()> JettonsRedraw;
        // nullptr: no jettons fly.
        ui::common::EmitterController* Emitters = nullptr;
    };

    explicit StorageMiniGameVisualisationFactory(Sources sources) : sources_(std::move(sources)) {}

    // None (logged) without a bundle, a template of its key, or a visualisation on it.
    ::tobrins::minigames::IMiniGameVisualiser* InstantiateStorageVisualisation(
        platform::engine::Transform& parent) override;

private:
    Sources sources_;
};

}  // namespace tobrins::ui::window::minigames::storage
