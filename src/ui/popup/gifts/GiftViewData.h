#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "balance/CardViewModel.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::ui::popup::gifts {

// A resource of a gift: how much and the icon it is shown with.
struct GiftResourceViewData {
    platform::numeric::BigInteger CalculatedValue{0};
    std::string IssuedIcon;
};

// A card of a gift: how many and the card drawn.
struct GiftCardViewData {
    platform::numeric::BigInteger CalculatedValue{0};
    balance::CardViewModel CardModel;
};

using GiftRewardViewData = std::variant<GiftResourceViewData, GiftCardViewData>;

// What the gift popup shows of one gift and what its button does.
struct GiftViewData {
    std::string GiftId;
    // Claims the gift or opens its promotion; may be missing.
    std::function<void()> ButtonCallback;
    // Unix seconds; 0 when the gift has no end or is not stored.
    std::int64_t EndTimeStamp = 0;
    std::vector<GiftRewardViewData> Rewards;

    std::string TitleKey() const { return "gift_" + GiftId + "_title"; }
    std::string TitleKeyV2() const { return "gift_" + GiftId + "_title_v2"; }
    std::string TimerDescription() const { return "gift_" + GiftId + "_timer"; }
    std::string BottomDescription() const { return "gift_" + GiftId + "_bottom"; }
};

}  // namespace tobrins::ui::popup::gifts
