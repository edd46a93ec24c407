#pragma once

#include "adventure/AdventurePremiumPassesConfig.h"

namespace tobrins::adventure {

// The premium passes per adventure zone, of the new map. The same form as the old map's; only its file
// differs.
class AdventurePremiumPassesConfigNew : public AdventurePremiumPassesConfig {
public:
    using AdventurePremiumPassesConfig::AdventurePremiumPassesConfig;
};

}  // namespace tobrins::adventure
