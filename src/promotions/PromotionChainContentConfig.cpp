/*
 * Looks up chain links by content id and 0-based position, while the map itself is keyed by link
 * numbers from 1. TryGetLink does that shift and TryGetContentList builds on it.
 */
#include "promotions/PromotionChainContentConfig.h"

#include <algorithm>

#include "platform/reflect/InstantiateType.h"

namespace tobrins::promotions {

const PromotionChainContentItemsConfig* PromotionChainContentConfig::TryGetLink(const std::string& contentId,
                                                                                std::int32_t index) const {
    const auto content = find(contentId);
    if (content == end()) {
        return nullptr;
    }
    // Index 0 finds link number 1.
    const auto link = content->second.find(index + 1);
    return link == content->second.end() ? nullptr : &link->second;
}

bool PromotionChainContentConfig::TryGetContentList(const std::string& contentId, std::int32_t index,
                                                    std::vector<config::ContentConfig>& items) const {
    const PromotionChainContentItemsConfig* link = TryGetLink(contentId, index);
    if (link == nullptr) {
        return false;
    }
    // Replaces what the caller's vector held. On failure the vector is left untouched.
    items = link->Items;
    return true;
}

std::int32_t PromotionChainContentConfig::LastLinkNumber(const std::string& contentId) const {
    const auto content = find(contentId);
    // Compares all numbers instead of trusting the map's order. Links 1, 2 and 5 give 5, although
    // the chain stops after 2.
    std::int32_t last = 0;
    if (content != end()) {
        for (const auto& [number, link] : content->second) {
            last = std::max(last, number);
        }
    }
    return last;
}

}  // namespace tobrins::promotions

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::promotions::PromotionChainContentItemsConfig)
