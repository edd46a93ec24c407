/*
 * Record that picks one of four barrel actions, with reflection descriptions for the record and
 * for its enum. The record's Describe is a static member, while the enum's is a free function in
 * the same namespace, since an enum can have no members.
 */
#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"
#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Holds back or frees the cannon's mystery barrels, or fires one with a tobrin or a dynamite.
struct Tutorial9MysteryBarrelActivityData : TutorialActivityData {
    // A new action also needs an entry in the enum's Describe and a case in
    // Tutorial9MysteryBarrelActivity::Initialize, which throws on values it has no case for.
    enum class MysteryBarrelAction : std::int32_t { Lock = 0, Unlock = 1, Shoot = 2, Dynamite = 3 };

    MysteryBarrelAction Action = MysteryBarrelAction::Lock;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Tutorial9MysteryBarrelActivityData>& type) {
        type.Name("Tutorial9MysteryBarrelActivityData")
            .Base<TutorialActivityData>()
            .Field("Action", &Tutorial9MysteryBarrelActivityData::Action);
    }
};

inline void Describe(
    platform::reflect::EnumBuilder<Tutorial9MysteryBarrelActivityData::MysteryBarrelAction>& type) {
    using Action = Tutorial9MysteryBarrelActivityData::MysteryBarrelAction;
    type.Name("MysteryBarrelAction")
        .Value("Lock", Action::Lock)
        .Value("Unlock", Action::Unlock)
        .Value("Shoot", Action::Shoot)
        .Value("Dynamite", Action::Dynamite);
}

}  // namespace tobrins::tutorial
