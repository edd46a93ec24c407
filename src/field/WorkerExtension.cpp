#include "field/WorkerExtension.h"

#include <cmath>

namespace tobrins::field {

float WorkerExtension::GetDamage(const Worker& worker, std::int32_t filledEntityLevel, float damageModifier,
                                 const balance::IEntityDamageInfoProvider& damageInfoProvider) {
    Worker sample;
    sample.SetLevel(filledEntityLevel);
    sample.SetCells(worker.Cells());
    sample.SetIsBoostedByWizard(worker.IsBoostedByWizard());
    // On failure the damage is whatever the provider wrote, 0 unless it wrote something.
    float damage = 0.0f;
    damageInfoProvider.TryGetDamage(sample.EntityType(), sample.Level(), &sample, damage);
    return damage * std::pow(damageModifier, static_cast<float>(worker.Level() - filledEntityLevel));
}

}  // namespace tobrins::field
