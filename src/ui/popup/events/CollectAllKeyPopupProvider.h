#pragma once

#include <string_view>

#include "platform/reactive/Disposable.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::popup::events {

// The event portal's reminder that keys of the level are still missing: a title, a text and an OK
// button ("Content/OkButton") that closes it.
class CollectAllKeyPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "CollectAllKeyPopupProvider";
    static constexpr std::string_view TemplateKey = "CollectAllKeyPopup";
    static void Build(platform::engine::GameObject& root);

    platform::ui::Button* OkButton() const { return okButton_.Get(); }

protected:
    void PopupAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::ui::ComponentRef<platform::ui::Button> okButton_;
    platform::reactive::Disposable okListener_;
};

}  // namespace tobrins::ui::popup::events
