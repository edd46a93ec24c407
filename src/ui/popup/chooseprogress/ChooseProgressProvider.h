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

namespace tobrins::ui::popup::chooseprogress {

// The two progresses side by side, the device's and the server's, with a button to keep each.
//
//   <popup>                                   BasePopupProvider's frame
//     Content/Header                          UILocale
//     Content/CurrentGameLevel, Content/CurrentMagicLevel    UILocale, one parameter
//     Content/RemoteGameLevel, Content/RemoteMagicLevel      UILocale, one parameter
//     Content/KeepButton, Content/SwitchButton               Button
class ChooseProgressProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "ChooseProgressProvider";
    static constexpr std::string_view TemplateKey = "ChooseProgressPopup";
    static void Build(platform::engine::GameObject& root);

    // The levels as stored, from 0; each is shown counting from 1.
    void SetData(std::int32_t currentLevel, std::int32_t currentMagicLevel, std::int32_t remoteLevel,
                 std::int32_t remoteMagicLevel);

    platform::reactive::Observable<platform::reactive::Unit> KeepObservable() const;
    platform::reactive::Observable<platform::reactive::Unit> SwitchObservable() const;

    platform::ui::Button* KeepButton() const { return keepButton_.Get(); }
    platform::ui::Button* SwitchButton() const { return switchButton_.Get(); }
    tobrins::common::UILocale* CurrentGameLevel() const { return currentGameLevel_.Get(); }
    tobrins::common::UILocale* CurrentMagicLevel() const { return currentMagicLevel_.Get(); }
    tobrins::common::UILocale* RemoteGameLevel() const { return remoteGameLevel_.Get(); }
    tobrins::common::UILocale* RemoteMagicLevel() const { return remoteMagicLevel_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<platform::ui::Button> keepButton_;
    platform::ui::ComponentRef<platform::ui::Button> switchButton_;
    platform::ui::ComponentRef<tobrins::common::UILocale> currentGameLevel_;
    platform::ui::ComponentRef<tobrins::common::UILocale> currentMagicLevel_;
    platform::ui::ComponentRef<tobrins::common::UILocale> remoteGameLevel_;
    platform::ui::ComponentRef<tobrins::common::UILocale> remoteMagicLevel_;
};

}  // namespace tobrins::ui::popup::chooseprogress
