/*
 * Spends and checks resources by reward kind, finding the balance through ResourceUtility. The two
 * methods treat an unknown kind differently: Take lets the lookup's exception through, while
 * IsEnough turns it into a logged false.
 */
#include "meta/rewards/ResourceTaker.h"

#include <stdexcept>

#include "meta/rewards/ResourceUtility.h"
#include "platform/log/Logger.h"
#include "userdata/IReadOnlyResource.h"
#include "userdata/ResourceBase.h"

namespace tobrins::meta::rewards {

void ResourceTaker::Take(config::UniversalRewardType type, const platform::numeric::BigInteger& amount) {
    utility_.GetResourceReadWrite(type).DecrementWithRedraw(amount, true);
}

bool ResourceTaker::IsEnough(config::UniversalRewardType type,
                             const platform::numeric::BigInteger& amount) const {
    try {
        // Holding exactly the amount is enough: 5 against a price of 5 answers true.
        return amount <= utility_.GetResourceReadOnly(type).Value();
    } catch (const std::invalid_argument& error) {
        platform::log::Logger::Error("Rewards> cannot tell whether the player has enough: {}", error.what());
        return false;
    }
}

}  // namespace tobrins::meta::rewards
