#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/LocaleArgument.h"
#include "platform/engine/Behaviour.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::window::gamehud {

// The caption some HUD buttons carry. Parts: "Root", holding "Root/Text" (a localised text).
class HudButtonLabel : public platform::engine::Behaviour {
public:
    struct ViewData {
        bool IsVisible = false;
        // A string-table key; empty keeps the text's key.
        std::string LabelToken;
        // The key's parameters; none keeps the text's parameters.
        std::optional<tobrins::common::LocaleArguments> LabelParams;

        friend bool operator==(const ViewData&, const ViewData&) = default;
    };

    static HudButtonLabel& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<HudButtonLabel>();
    }

    void SetValue(const ViewData& value);
    tobrins::common::UILocale* LabelText() const;
    platform::engine::GameObject* LabelRoot() const;
};

}  // namespace tobrins::ui::window::gamehud
