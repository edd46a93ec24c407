#pragma once

#include <string>

namespace tobrins::analytics {

// An app link the social SDK found: the link itself, its referrer and where it leads.
struct FacebookAppLink {
    std::string Url;
    std::string Ref;
    std::string TargetUrl;
};

}  // namespace tobrins::analytics
