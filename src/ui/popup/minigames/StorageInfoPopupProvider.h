#pragma once

#include <string_view>

#include "ui/popup/commonpopups/AnimatedHelpPopupProvider.h"

namespace tobrins::ui::popup::minigames {

// How the storage game works, as three pictures that pop in one after another with arrows
// between: jettons pay for a crate, the crate opens on a prize, the grand prize waits in one crate.
class StorageInfoPopupProvider final : public commonpopups::AnimatedHelpPopupProvider {
public:
    static constexpr std::string_view ViewType = "StorageInfoPopupProvider";
    static constexpr std::string_view TemplateKey = "StorageInfoPopup";
    static void Build(platform::engine::GameObject& root);
};

}  // namespace tobrins::ui::popup::minigames
