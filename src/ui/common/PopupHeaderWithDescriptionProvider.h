/*
 * Puts a header and a description, each given as a locale token with parameters, behind one popup
 * component. The setters return the component itself, so calls can be chained after Build. The
 * parts are held as cached references behind a bound flag, which Bind manages.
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

namespace tobrins::ui::common {

class PopupHeaderProvider;

// A popup header with a description below it. Parts: "Header" (a PopupHeaderProvider) and
// "Description".
class PopupHeaderWithDescriptionProvider : public platform::engine::Behaviour {
public:
    static PopupHeaderWithDescriptionProvider& Build(platform::engine::GameObject& parent, const char* name);

    // The copy starts unbound and takes nothing from this instance, so it can't end up holding
    // references to the original's children.
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<PopupHeaderWithDescriptionProvider>();
    }

    // The token first, then its parameters.
    PopupHeaderWithDescriptionProvider& SetHeader(std::string token,
                                                  tobrins::common::LocaleArguments parameters);
    PopupHeaderWithDescriptionProvider& SetDescription(std::string token,
                                                       tobrins::common::LocaleArguments parameters);
    PopupHeaderProvider* Header() const;
    tobrins::common::UILocale* DescriptionText() const;

private:
    void Bind() const;

    // Mutable, like the references below, because the const accessors work on lazily bound state
    // and Bind itself is const.
    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<PopupHeaderProvider> popupHeaderProvider_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> descriptionText_;
};

}  // namespace tobrins::ui::common
