#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "ui/common/TextWithIconProvider.h"

namespace tobrins::ui::popup::panels {

// The two resources an upgrade costs. Parts: "Root" holding "Resource1" and "Resource2" (each a
// TextWithIconProvider).
class RequirementsPanel : public platform::engine::Behaviour {
public:
    struct ViewData {
        bool IsVisible = true;
        common::TextWithIconProvider::ViewData Resource1;
        common::TextWithIconProvider::ViewData Resource2;
    };

    static RequirementsPanel& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<RequirementsPanel>();
    }

    void SetValue(const ViewData& value);
};

}  // namespace tobrins::ui::popup::panels
