#pragma once

#include <string_view>

#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::popup::idfa {

// Explains, before the system asks, why the game would like to track for advertising; its close
// button dismisses it.
class IdfaPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "IdfaPopupProvider";
    static constexpr std::string_view TemplateKey = "IdfaPopup";
    static void Build(platform::engine::GameObject& root);
};

}  // namespace tobrins::ui::popup::idfa
