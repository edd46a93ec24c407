#pragma once

#include <memory>
#include <string>

#include "common/LocaleArgument.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::common {

// A button with a localised label. Parts: the button on the widget's own object and "Label".
class ActionButtonProvider : public platform::engine::Behaviour {
public:
    static ActionButtonProvider& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<ActionButtonProvider>();
    }

    platform::ui::Button* Button() const;
    void SetToken(std::string token);
    // The label's one parameter.
    void SetParam(tobrins::common::LocaleArgument parameter);
    tobrins::common::UILocale* ButtonText() const;

private:
    void Bind() const;

    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<platform::ui::Button> button_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> buttonText_;
};

}  // namespace tobrins::ui::common
