#pragma once

namespace tobrins::field {
class ILevelEntity;
}

namespace tobrins::balance {

// The damage per second an entity with a level (a tobrin, a dynamite) does, with the wizard's boost
// and the expected critical hits applied.
class IEntityDamageInfoProvider {
public:
    virtual ~IEntityDamageInfoProvider() = default;

    // False, with damage 0, for no entity or a kind the balance has no damage for.
    virtual bool TryGetDamage(const field::ILevelEntity* entity, float& damage) const = 0;

protected:
    IEntityDamageInfoProvider() = default;
    IEntityDamageInfoProvider(const IEntityDamageInfoProvider&) = default;
    IEntityDamageInfoProvider& operator=(const IEntityDamageInfoProvider&) = default;
};

}  // namespace tobrins::balance
