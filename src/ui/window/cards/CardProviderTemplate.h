#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <vector>

#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"
#include "ui/window/portrait/PortraitProviderTemplate.h"

namespace tobrins::ui::window::cards {

// What a card's template sets beside the portrait's: the icons drawn on a background of their
// own, the stone of each rarity, the tint of a greyed-out picture and the keys of the arrow's
// level and of the given amount (one parameter each).
struct CardProviderTemplate : portrait::PortraitProviderTemplate {
    CardProviderTemplate() { Key = "CardProvider"; }

    std::vector<std::string> RunesWithBackgrounds;
    platform::json::OrderedMap<tobrins::common::RarityType, std::string> Stones;
    std::string GrayedOutColor = "#808080FF";
    std::string ArrowLevelToken = "CardProvider_ArrowLevel";
    std::string GivenAmountToken = "CardProvider_GivenAmount";

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CardProviderTemplate>& type) {
        type.Name("CardProviderTemplate")
            .Base<portrait::PortraitProviderTemplate>()
            .Field("RunesWithBackgrounds", &CardProviderTemplate::RunesWithBackgrounds)
            .Field("Stones", &CardProviderTemplate::Stones)
            .Field("GrayedOutColor", &CardProviderTemplate::GrayedOutColor)
            .Field("ArrowLevelToken", &CardProviderTemplate::ArrowLevelToken)
            .Field("GivenAmountToken", &CardProviderTemplate::GivenAmountToken);
    }
};

}  // namespace tobrins::ui::window::cards

TOBRINS_REFLECT_EXTERN(tobrins::ui::window::cards::CardProviderTemplate)
