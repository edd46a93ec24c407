#pragma once

#include "config/UniversalRewardType.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::meta::rewards {

class ResourceUtility;

// Spends the resource of a reward kind.
class ResourceTaker {
public:
    explicit ResourceTaker(ResourceUtility& utility) : utility_(utility) {}
    virtual ~ResourceTaker() = default;

    // With redraw and sound; does not check IsEnough (callers do), the resource clamps at 0.
    virtual void Take(config::UniversalRewardType type, const platform::numeric::BigInteger& amount);
    // Whether the player holds at least amount. A kind that cannot be read is logged and answers
    // false, so a wrong question never lets a purchase through nor stops the game.
    virtual bool IsEnough(config::UniversalRewardType type,
                          const platform::numeric::BigInteger& amount) const;

private:
    ResourceUtility& utility_;
};

}  // namespace tobrins::meta::rewards
