#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reactive/Observable.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/IReadOnlyResourceWithLevel.h"
#include "userdata/LockingState.h"
#include "userdata/ObservedValue.h"
#include "userdata/ResourceBase.h"

namespace tobrins::userdata {

// A card, an item or the magic level: a resource that also has an upgrade level. For cards and
// items the value counts the copies or scrolls held towards the next upgrade, and the level is -1
// while locked and 0 while unlocked but not yet found.
class ResourceWithLevelBase : public ResourceBase, public IReadOnlyResourceWithLevel {
public:
    ~ResourceWithLevelBase() override = default;
    ResourceWithLevelBase(ResourceWithLevelBase&&) = default;

    // Every assignment announces the new level on LevelChangedStream, also an unchanged one.
    ObservedValue<std::int32_t> Level;
    // The player has seen the info of it.
    bool IsInfoShowed = false;

    platform::reactive::Observable<std::int32_t> LevelChangedStream() const override {
        return Level.Changed();
    }
    std::int32_t GetLevel() const override { return Level; }
    bool GetIsInfoShowed() const override { return IsInfoShowed; }

    // Level -1 is Locked, 1 and above Found, anything else (0, or a broken level below -1)
    // NotFound.
    LockingState State() const override {
        if (Level == -1) {
            return LockingState::Locked;
        }
        return Level >= 1 ? LockingState::Found : LockingState::NotFound;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ResourceWithLevelBase>& type) {
        type.Name("ResourceWithLevelBase").Base<ResourceBase>();
        DescribeLevel(type);
    }

protected:
    ResourceWithLevelBase() = default;

    // "Level" and "isCardInfoShowed", declared on the kind itself after its own members, which
    // come first in its file.
    template <typename T>
    static void DescribeLevel(platform::reflect::TypeBuilder<T>& type) {
        type.Field("Level", &ResourceWithLevelBase::Level)
            .Field("IsInfoShowed", &ResourceWithLevelBase::IsInfoShowed, "isCardInfoShowed");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::ResourceWithLevelBase)
