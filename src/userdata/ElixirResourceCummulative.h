#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "common/SoundType.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/ResourceBase.h"

namespace tobrins::userdata {

struct ResourceGiverData;

// All elixir a mode ever received, with the totals per source. Its value gets the start amount
// and afterwards is only incremented, beside the spendable ElixirResource.
class ElixirResourceCummulative final : public ResourceBase {
public:
    ElixirResourceCummulative() = default;
    ElixirResourceCummulative(ElixirResourceCummulative&&) = default;

    BigInteger FromChest;
    BigInteger FromEventReward;
    BigInteger FromObject;
    BigInteger FromShafts;
    BigInteger FromShop;
    BigInteger FromPromotions;
    BigInteger FromCones;
    BigInteger FromSurprise;

    // Books the payout's amount under its source: chests first, whatever the source text says,
    // then the source by its exact text; a source without a total of its own is not booked.
    void SetBySource(const userdata::ResourceGiverData& data);

    std::string_view LocaleToken() const override { return "MagicDust"; }
    std::string_view IconName() const override { return "game.header-panel.icon.potion 1"; }
    std::string_view FormatToken() const override { return "ElixirFormat"; }
    common::SoundType ReceivedSound() const override { return common::SoundType::MagicDustReceived; }
    common::SoundType SpentSound() const override { return common::SoundType::None; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ElixirResourceCummulative>& type) {
        type.Name("ElixirResourceCummulative")
            .Base<ResourceBase>()
            .Field("FromChest", &ElixirResourceCummulative::FromChest, "fromChest")
            .Field("FromEventReward", &ElixirResourceCummulative::FromEventReward, "fromEventReward")
            .Field("FromObject", &ElixirResourceCummulative::FromObject, "fromObject")
            .Field("FromShafts", &ElixirResourceCummulative::FromShafts, "fromShafts")
            .Field("FromShop", &ElixirResourceCummulative::FromShop, "fromShop")
            .Field("FromPromotions", &ElixirResourceCummulative::FromPromotions, "fromPromotions")
            .Field("FromCones", &ElixirResourceCummulative::FromCones, "fromCones")
            .Field("FromSurprise", &ElixirResourceCummulative::FromSurprise, "fromSurprise");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::ElixirResourceCummulative)
