#pragma once

#include <string_view>

#include "ui/popup/commonpopups/AnimatedHelpPopupProvider.h"

namespace tobrins::ui::popup::piggybank {

// How the piggy bank works, as three pictures that pop in one after another with arrows between:
// collecting fills the jar, the full jar is bought, its gems are the player's.
class PiggyBankHelpPopupProvider final : public commonpopups::AnimatedHelpPopupProvider {
public:
    static constexpr std::string_view ViewType = "PiggyBankHelpPopupProvider";
    static constexpr std::string_view TemplateKey = "PiggyBankHelpPopup";
    static void Build(platform::engine::GameObject& root);
};

}  // namespace tobrins::ui::popup::piggybank
