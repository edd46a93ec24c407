#pragma once

#include <memory>
#include <string>

#include "common/LocaleArgument.h"
#include "platform/engine/Behaviour.h"

namespace tobrins::ui::popup::panels {

// A parameter of a card or item with its value now and after the upgrade. Parts: "Root"
// holding "ParameterName", "CurrentValue", "Arrow" and "NextValue".
class ParameterPanel : public platform::engine::Behaviour {
public:
    struct ViewData {
        bool IsVisible = false;
        std::string NameToken;
        bool IsMaxLevel = false;
        tobrins::common::LocaleArgument CurrentValue = std::string();
        tobrins::common::LocaleArgument NextValue = std::string();
        bool ShouldHideCurrentValue = false;
    };

    static ParameterPanel& Build(platform::engine::GameObject& parent, const char* name);
    static platform::engine::GameObject& BuildParts(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<ParameterPanel>();
    }

    void SetValue(const ViewData& value);
};

}  // namespace tobrins::ui::popup::panels
