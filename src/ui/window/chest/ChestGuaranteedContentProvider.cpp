/*
 * Makes the template for guaranteed rows, whose filling is left wholly to the base class. The
 * template's builder holds its own copies of the token and the sprites pointer, since it can run
 * after MakeTemplate has returned.
 */
#include "ui/window/chest/ChestGuaranteedContentProvider.h"

#include <utility>

#include "common/ISpriteProvider.h"
#include "platform/engine/GameObject.h"

namespace tobrins::ui::window::chest {

std::unique_ptr<platform::engine::Behaviour> ChestGuaranteedContentProvider::Clone() const {
    return std::unique_ptr<ChestGuaranteedContentProvider>(new ChestGuaranteedContentProvider(*this));
}

platform::engine::ViewTemplate ChestGuaranteedContentProvider::MakeTemplate(
    std::string key, const std::string& labelToken,
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites) {
    return platform::engine::ViewTemplate(std::move(key),
                                          [labelToken, sprites](platform::engine::GameObject& root) {
                                              // The parts are built before the view is added, so
                                              // that they exist when its Awake looks them up; the
                                              // marker is included.
                                              BuildParts(root, labelToken, true);
                                              root.AddComponent<ChestGuaranteedContentProvider>(sprites);
                                          });
}

}  // namespace tobrins::ui::window::chest
