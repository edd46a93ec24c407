/*
 * Declares a popup title bar whose setters chain and whose accessors return nullptr when the part
 * is missing, so callers must check them.
 */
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

// A popup's title with its close button. Parts: "Header" (the title text) and "CloseButton".
class PopupHeaderProvider : public platform::engine::Behaviour {
public:
    static PopupHeaderProvider& Build(platform::engine::GameObject& parent, const char* name);

    // The copy starts unbound with empty references, so it finds the parts under its own object
    // instead of keeping the original's.
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<PopupHeaderProvider>();
    }

    PopupHeaderProvider& SetHeader(std::string token);
    PopupHeaderProvider& SetHeaderParams(tobrins::common::LocaleArguments parameters);
    platform::ui::Button* CloseButton() const;
    tobrins::common::UILocale* HeaderText() const;

private:
    void Bind() const;

    // Mutable because the const accessors fill these on first use; all three change together in
    // Bind.
    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> headerText_;
    mutable platform::ui::ComponentRef<platform::ui::Button> closeButton_;
};

}  // namespace tobrins::ui::common
