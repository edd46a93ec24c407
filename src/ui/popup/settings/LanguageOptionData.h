#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"

namespace tobrins::ui::popup::settings {

// One language of the string table as its button shows it.
struct LanguageOptionData {
    bool IsActive = false;
    // The table's locale code; also the key of the text that names the language.
    std::string LanguageToken;
    // None when the pack has no flag for the code.
    std::optional<platform::assets::Sprite> FlagIcon;
};

struct LanguageSelectionPopupData {
    // In the order of the table's locale codes.
    std::vector<LanguageOptionData> LanguageOptionButtonData;
};

}  // namespace tobrins::ui::popup::settings
