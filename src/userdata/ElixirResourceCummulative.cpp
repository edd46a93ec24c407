/*
 * Adds a payout's amount to at most one per-source total, chosen by a chest check and then a table
 * of source texts.
 */
#include "userdata/ElixirResourceCummulative.h"

#include "platform/reflect/InstantiateType.h"

#include <array>
#include <utility>

#include "userdata/ResourceGiverData.h"

namespace tobrins::userdata {

void ElixirResourceCummulative::SetBySource(const userdata::ResourceGiverData& data) {
    // With ChestSource set, Amount 5 and Source "shop", FromChest grows by 5 and FromShop stays as
    // it was.
    if (data.ChestSource.has_value()) {
        FromChest += data.Amount;
        return;
    }
    // The 7 must equal the number of rows: a larger size would add a pair with an empty text and a
    // null member pointer, which an empty Source would match.
    const std::array<std::pair<std::string_view, BigInteger ElixirResourceCummulative::*>, 7> totals{{
        {"promotion", &ElixirResourceCummulative::FromPromotions},
        {"cones", &ElixirResourceCummulative::FromCones},
        {"field", &ElixirResourceCummulative::FromObject},
        {"bonus_level", &ElixirResourceCummulative::FromShafts},
        {"shop", &ElixirResourceCummulative::FromShop},
        {"surprise", &ElixirResourceCummulative::FromSurprise},
        {"event_reward", &ElixirResourceCummulative::FromEventReward},
    }};
    for (const auto& [source, total] : totals) {
        if (data.Source == source) {
            this->*total += data.Amount;
            return;
        }
    }
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::ElixirResourceCummulative)
