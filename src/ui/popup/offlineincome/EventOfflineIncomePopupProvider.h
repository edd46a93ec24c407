#pragma once

#include <string_view>

#include "ui/popup/offlineincome/AbstractOfflineIncomePopupProvider.h"

namespace tobrins::ui::popup::offlineincome {

// A live event's offline-income popup: the shared parts only, claimed without doubling.
class EventOfflineIncomePopupProvider : public AbstractOfflineIncomePopupProvider {
public:
    static constexpr std::string_view TemplateKey = "EventOfflineIncomePopup";
    static void Build(platform::engine::GameObject& root);
};

}  // namespace tobrins::ui::popup::offlineincome
