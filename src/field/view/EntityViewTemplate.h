#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/VisualState.h"
#include "field/view/WeaponType.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field::view {

// One view template as the content pack describes it: the template's name, and the pictures its
// view shows by visual state, named as the mode's sprite provider knows them. A template whose
// entities differ in their picture (by a tobrin's or a rock's level, a shaft's type, a chest's
// look, the resource in a rock) names it by a pattern instead, whose "{}" the view fills.
struct EntityViewTemplate {
    std::string Key;
    std::string Sprite;
    // Empty: the default picture stands in for that state.
    std::string ReadySprite;
    std::string ActiveSprite;
    // When set, it gives the picture in every state.
    std::string SpritePattern;
    // A tobrin's look: the skins its level chooses from (empty: the pattern by level stands in),
    // the picture of each tool it may carry, what flashes where a tool strikes, and whether its
    // state machine has the neck layer. Other templates leave them empty.
    std::vector<std::string> Skins;
    platform::json::OrderedMap<WeaponType, std::string> Tools;
    std::string HitEffect;
    bool HasNeckAnimation = false;
    // A tobrin's or wizard's booster glow.
    std::string BoosterSprite;
    // A gate, the portal or a shaft bursts when it becomes ready for activation.
    bool HasReadyEffect = false;

    bool IsEmpty() const { return Key.empty(); }
    // The picture name of the state; for a pattern, "{}" replaced by the variant, and empty while
    // there is no variant.
    std::string SpriteFor(common::VisualState state, std::string_view variant) const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EntityViewTemplate>& type) {
        type.Name("EntityViewTemplate")
            .Field("Key", &EntityViewTemplate::Key)
            .Field("Sprite", &EntityViewTemplate::Sprite)
            .Field("ReadySprite", &EntityViewTemplate::ReadySprite)
            .Field("ActiveSprite", &EntityViewTemplate::ActiveSprite)
            .Field("SpritePattern", &EntityViewTemplate::SpritePattern)
            .Field("Skins", &EntityViewTemplate::Skins)
            .Field("Tools", &EntityViewTemplate::Tools)
            .Field("HitEffect", &EntityViewTemplate::HitEffect)
            .Field("HasNeckAnimation", &EntityViewTemplate::HasNeckAnimation)
            .Field("BoosterSprite", &EntityViewTemplate::BoosterSprite)
            .Field("HasReadyEffect", &EntityViewTemplate::HasReadyEffect);
    }
};

}  // namespace tobrins::field::view

TOBRINS_REFLECT_EXTERN(tobrins::field::view::EntityViewTemplate)
