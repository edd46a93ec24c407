/*
 * Declares the view of the compass info popup, which exposes its one action as a click stream and
 * leaves the reaction to the subscriber.
 */
#pragma once

#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::popup::adventure {

// Explains where compasses come from.
//
//   Content
//     CloseButton
//     Header, Description
//     ToEventButton
class AdventureCompassInfoPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "AdventureCompassInfoPopupProvider";
    static constexpr std::string_view TemplateKey = "AdventureCompassInfoPopup";
    static void Build(platform::engine::GameObject& root);

    platform::reactive::Observable<platform::reactive::Unit> ToEventClicked() const;
    // Null until PopupAwake has run, and afterwards if the tree has no such button.
    platform::ui::Button* ToEventButton() const { return toEventButton_.Get(); }

protected:
    void PopupAwake() override;

private:
    // Filled in PopupAwake, not in Build, which is static and has no instance to fill.
    platform::ui::ComponentRef<platform::ui::Button> toEventButton_;
};

}  // namespace tobrins::ui::popup::adventure
