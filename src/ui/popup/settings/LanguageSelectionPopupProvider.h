#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/settings/LanguageOptionData.h"

namespace tobrins::ui::popup::settings {

class LanguageOptionButtonProvider;

// The language choice: one button per language of the string table, the current one in its
// active state. The first choice is the only one an opening reports.
//
// Its parts, by path under "Content": "Languages" (the container of the buttons) holding the
// hidden button template "Option" (a LanguageOptionButtonProvider).
class LanguageSelectionPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "LanguageSelectionPopupProvider";
    static constexpr std::string_view TemplateKey = "LanguageSelectionPopup";

    static void Build(platform::engine::GameObject& root);

    void Setup(const LanguageSelectionPopupData& data);
    platform::reactive::Observable<LanguageOptionData> LanguageSelectedStream() const {
        return languageSelected_.AsObservable();
    }

    // The buttons of the last Setup, in order.
    std::vector<LanguageOptionButtonProvider*> Buttons() const;

protected:
    void PopupAwake() override;

private:
    std::weak_ptr<platform::engine::GameObject> root_;
    platform::ui::ComponentRef<LanguageOptionButtonProvider> option_;
    platform::reactive::Subject<LanguageOptionData> languageSelected_;
    std::vector<platform::ui::ComponentRef<LanguageOptionButtonProvider>> buttons_;
};

}  // namespace tobrins::ui::popup::settings
