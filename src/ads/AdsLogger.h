#pragma once

#include <string_view>

namespace tobrins::ads {

// The ad log: every line goes to the platform log at the plain level with the prefix "Ads> ".
// One per run, shared by the ad services.
class AdsLogger {
public:
    static constexpr std::string_view Prefix = "Ads> ";

    void Log(std::string_view message) const;
};

}  // namespace tobrins::ads
