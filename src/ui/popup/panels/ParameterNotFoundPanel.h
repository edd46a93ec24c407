#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/LocaleArgument.h"
#include "platform/engine/Behaviour.h"

namespace tobrins::ui::popup::panels {

// The parameter a not yet found card will have, with the level it comes at. Parts: "Root"
// holding "ParameterName", "NextLevel", "NextValue" and "NotFoundDescription".
class ParameterNotFoundPanel : public platform::engine::Behaviour {
public:
    struct ViewData {
        bool IsVisible = false;
        std::string NameToken;
        std::int32_t NextLevel = 0;
        tobrins::common::LocaleArgument NextValue = std::string();
        std::string NotFoundDescriptionLocaleKey;
    };

    static ParameterNotFoundPanel& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<ParameterNotFoundPanel>();
    }

    void SetValue(const ViewData& value);
};

}  // namespace tobrins::ui::popup::panels
