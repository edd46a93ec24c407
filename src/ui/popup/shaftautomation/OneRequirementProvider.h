#pragma once

#include <memory>
#include <string>

#include "common/LocaleArgument.h"
#include "platform/engine/Behaviour.h"

namespace tobrins::ui::popup::shaftautomation {

// One line of a requirement list: its text and a check mark once it is met. Parts: "Text" (a
// localised text) and "CheckMark".
class OneRequirementProvider : public platform::engine::Behaviour {
public:
    static OneRequirementProvider& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<OneRequirementProvider>();
    }

    // The parameters go only after the key, so that the new text is never drawn with the old
    // line's values.
    OneRequirementProvider& SetRequirementText(std::string token, tobrins::common::LocaleArguments params);
    OneRequirementProvider& SetCheckMarkActive(bool isActive);
};

}  // namespace tobrins::ui::popup::shaftautomation
