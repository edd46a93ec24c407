#pragma once

#include <string_view>

#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::popup::commonpopups {

// Shown while a longer operation runs; its caller closes it. Its texts and looks are its template's.
class LoadingPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "LoadingPopupProvider";
    static constexpr std::string_view TemplateKey = "LoadingPopup";
    static void Build(platform::engine::GameObject& root);
};

}  // namespace tobrins::ui::popup::commonpopups
