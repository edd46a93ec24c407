/*
 * Registers the builders of the storage game's views with the template registry, each under its
 * class's TemplateKey.
 */
#include "ui/window/minigames/storage/StorageMiniGameViewTemplates.h"

#include <string>

#include "platform/engine/ViewTemplateRegistry.h"
#include "ui/window/minigames/storage/StorageImageRewardView.h"
#include "ui/window/minigames/storage/StorageMiniGameDynamiteBoosterView.h"
#include "ui/window/minigames/storage/StorageMiniGameVisualisation.h"

namespace tobrins::ui::window::minigames::storage {

// The prize views are later instantiated by the keys held in the content bundle, so a TemplateKey
// and its bundle entry must stay equal. The crate is not registered by itself: the visualisation's
// builder creates it as a hidden child and copies it from there.
void StorageMiniGameViewTemplates::Register(platform::engine::ViewTemplateRegistry& registry) {
    using platform::engine::GameObject;
    registry.Register(std::string(StorageMiniGameVisualisation::TemplateKey),
                      [](GameObject& root) { StorageMiniGameVisualisation::Build(root); });
    registry.Register(std::string(StorageImageRewardView::TemplateKey),
                      [](GameObject& root) { StorageImageRewardView::Build(root); });
    registry.Register(std::string(StorageMiniGameDynamiteBoosterView::TemplateKey),
                      [](GameObject& root) { StorageMiniGameDynamiteBoosterView::Build(root); });
    registry.Register(std::string(StorageMiniGameDynamiteBundleBoosterView::TemplateKey),
                      [](GameObject& root) { StorageMiniGameDynamiteBundleBoosterView::Build(root); });
}

}  // namespace tobrins::ui::window::minigames::storage
