#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "field/Entity.h"
#include "field/ILevelEntity.h"

namespace tobrins::field {

// An entity with a level: for tobrins and dynamite their merge level, for filled entities the
// level that selects their health, for shafts the shaft level.
class LevelEntity : public Entity, public ILevelEntity {
public:
    platform::reactive::Event<ILevelEntity&>& LevelChanged() override { return levelChanged_; }
    std::int32_t Level() const override { return level_; }
    void SetLevel(std::int32_t level) override {
        level_ = level;
        levelChanged_.Invoke(*this);
    }

    // Defined with the list of entity classes (field/EntityClasses.h).
    static inline void Describe(platform::reflect::TypeBuilder<LevelEntity>& type);

protected:
    LevelEntity() = default;

private:
    std::int32_t level_ = 0;
    platform::reactive::Event<ILevelEntity&> levelChanged_;
};

}  // namespace tobrins::field

TOBRINS_REFLECT_EXTERN(tobrins::field::LevelEntity)
