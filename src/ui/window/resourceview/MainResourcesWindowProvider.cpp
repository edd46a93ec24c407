/*
 * Builds the main game's resource bar and tells flying coins, elixirs and gems which of its
 * counters to land on.
 */
#include "ui/window/resourceview/MainResourcesWindowProvider.h"

#include "field/Coin.h"
#include "field/Elixir.h"
#include "field/Gem.h"
#include "platform/engine/GameObject.h"
#include "ui/window/resourceview/ResourceUiWindowProvider.h"

namespace tobrins::ui::window::resourceview {

// The counters go in before the component, so the "Bar/..." paths already exist when its Awake
// looks them up.
void MainResourcesWindowProvider::Build(platform::engine::GameObject& root) {
    BuildCounters(root);
    root.AddComponent<MainResourcesWindowProvider>();
}

common::IEmitterTarget* MainResourcesWindowProvider::GetResourceEmitterTarget(
    const field::Resource& resource) {
    if (dynamic_cast<const field::Coin*>(&resource) != nullptr) {
        return CoinsView();
    }
    if (dynamic_cast<const field::Elixir*>(&resource) != nullptr) {
        return ElixirsView();
    }
    if (dynamic_cast<const field::Gem*>(&resource) != nullptr) {
        return GemsView();
    }
    // Does not return, which is why no value follows for other resources.
    ThrowUnsupported(resource);
}

}  // namespace tobrins::ui::window::resourceview
