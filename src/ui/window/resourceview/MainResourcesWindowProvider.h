#pragma once

#include <string_view>

#include "ui/window/resourceview/AbstractResourceWindowProvider.h"

namespace tobrins::ui::window::resourceview {

// The main game's resource bar: coins, elixirs and gems take flying rewards.
class MainResourcesWindowProvider final : public AbstractResourceWindowProvider {
public:
    static constexpr std::string_view ViewType = "MainResourcesWindowProvider";
    static constexpr std::string_view TemplateKey = "MainResourcesWindow";
    static void Build(platform::engine::GameObject& root);

    std::string_view WindowType() const override { return ViewType; }
    common::IEmitterTarget* GetResourceEmitterTarget(const field::Resource& resource) override;
};

}  // namespace tobrins::ui::window::resourceview
