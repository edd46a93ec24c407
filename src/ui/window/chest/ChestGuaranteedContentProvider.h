/*
 * Gives guaranteed rows a template and a clone of their own type, while the base class binds and
 * fills them.
 */
#pragma once

#include <memory>
#include <string>

#include "ui/window/chest/ChestContentProvider.h"

namespace tobrins::ui::window::chest {

// A row of the guaranteed contents.
class ChestGuaranteedContentProvider : public ChestContentProvider {
public:
    using ChestContentProvider::ChestContentProvider;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static platform::engine::ViewTemplate MakeTemplate(
        std::string key, const std::string& labelToken,
        std::shared_ptr<const tobrins::common::ISpriteProvider> sprites);

protected:
    // The base part of the copy takes over the sprites but not the references to parts, which
    // Awake finds anew.
    ChestGuaranteedContentProvider(const ChestGuaranteedContentProvider& other) = default;
};

}  // namespace tobrins::ui::window::chest
