/*
 * Gives the base a concrete layout with its own keys and template builder; Show and UpdateTick
 * stay the base's, so ticking does nothing here.
 */
#pragma once

#include <string_view>

#include "ui/popup/gifts/GiftPopupProviderBase.h"

namespace tobrins::ui::popup::gifts {

// The gift popup without a countdown.
class GiftPopupProviderV1 : public GiftPopupProviderBase {
public:
    static constexpr std::string_view ViewType = "GiftPopupProviderV1";
    static constexpr std::string_view TemplateKey = "GiftPopupV1";
    static void Build(platform::engine::GameObject& root);
};

}  // namespace tobrins::ui::popup::gifts
