#pragma once

#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::popup::cardupgrade {

// Tells the player that the missing copies of a card are found in the adventure mode, with a
// button that goes there. Parts under "Content": "Header", "Body" and "GoToAdventureButton".
class CardToAdventurePopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "CardToAdventurePopupProvider";
    static constexpr std::string_view TemplateKey = "CardToAdventurePopup";

    static void Build(platform::engine::GameObject& root);

    platform::reactive::Observable<platform::reactive::Unit> OnGoToAdventureClicked() const;
    platform::ui::Button* GoToAdventureButton() const { return goToAdventure_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<platform::ui::Button> goToAdventure_;
};

}  // namespace tobrins::ui::popup::cardupgrade
