#pragma once

#include <cstdint>
#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::popup::portal {

// The popup that stands before the move to the next mine: its title names the next level, and the
// go-to-next-mine button is there only once the portal is filled (before that, the locked-by-mines
// picture). The button closes the popup; what the move does is left to whoever listens to its
// clicks.
//
// Parts under "Content": "Title", "LockedByMines" and "GoToNextMineButton".
class VudovoravStartPopup : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "VudovoravStartPopup";
    static constexpr std::string_view TemplateKey = "VudovoravStartPopup";
    static constexpr const char* TitleToken = "PortalOpenPopup_Title";
    static constexpr const char* GoToNextMineToken = "PortalOpenPopup_GoToNextMine";
    static constexpr const char* LockedByMinesToken = "PortalOpenPopup_LockedByMines";

    struct ViewData {
        // The 0-based index of the next level.
        std::int32_t NextLevel = 0;
        bool IsPortalFilled = false;
    };

    static void Build(platform::engine::GameObject& root);
    // The frame and the parts this popup and the ones built on it share; the content.
    static platform::engine::GameObject& BuildBase(platform::engine::GameObject& root, float heightShare);

    void SetValue(const ViewData& value);
    platform::reactive::Observable<platform::reactive::Unit> GoToNextMineClickStream() const;

    tobrins::common::UILocale* Title() const { return title_.Get(); }
    platform::engine::GameObject* LockedByMines() const;
    platform::ui::Button* GoToNextMineButton() const { return goToNextMine_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<tobrins::common::UILocale> title_;
    std::weak_ptr<platform::engine::GameObject> lockedByMines_;
    platform::ui::ComponentRef<platform::ui::Button> goToNextMine_;
};

}  // namespace tobrins::ui::popup::portal
