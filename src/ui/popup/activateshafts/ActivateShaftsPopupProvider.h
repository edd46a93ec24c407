#pragma once

#include <string>
#include <utility>

#include "common/LocaleArgument.h"

namespace tobrins::ui::popup::activateshafts {

// The view of the popup that reminds the player to activate shafts first; the asker gives it its
// texts once it is shown.
//
// Declared here with what the activation requests set; the popup's own drawing comes with the
// field popups and redraws in SetValue.
class ActivateShaftsPopupProvider {
public:
    struct ViewData {
        std::string HeaderToken;
        tobrins::common::LocaleArguments HeaderParams;
        std::string BodyToken;

        friend bool operator==(const ViewData&, const ViewData&) = default;
    };

    virtual ~ActivateShaftsPopupProvider() = default;

    const ViewData& Value() const { return value_; }
    void SetValue(ViewData value) {
        value_ = std::move(value);
        Redraw();
    }

protected:
    ActivateShaftsPopupProvider() = default;
    ActivateShaftsPopupProvider(const ActivateShaftsPopupProvider&) = default;
    ActivateShaftsPopupProvider& operator=(const ActivateShaftsPopupProvider&) = default;

    virtual void Redraw() {}

private:
    ViewData value_;
};

}  // namespace tobrins::ui::popup::activateshafts
