#pragma once

#include <cstdint>
#include <string_view>

#include "ui/popup/gifts/GiftPopupProviderBase.h"

namespace tobrins::ui::popup::gifts {

// The gift popup with the countdown to the gift's end and a text at the bottom.
//
//   Content (the base's parts), Timer, BottomDescription
class GiftPopupProviderV2 : public GiftPopupProviderBase {
public:
    static constexpr std::string_view ViewType = "GiftPopupProviderV2";
    static constexpr std::string_view TemplateKey = "GiftPopupV2";
    static void Build(platform::engine::GameObject& root);

    void Show(const GiftViewData& viewData) override;
    void UpdateTick() override { UpdateTimer(); }
    // Hidden with less than a second left; else the time left in words with three units.
    void UpdateTimer();

private:
    std::int64_t endTimeStamp_ = 0;
};

}  // namespace tobrins::ui::popup::gifts
