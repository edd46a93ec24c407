#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <vector>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::ui::window::rewards {

// What a portrait reward item's template sets beside its tree: the key it is made under, the key
// of its amount text (the amount is its one parameter) and its four background pictures, by the
// index the reward kind chooses (0 for most kinds, 1 gems, 2 elixir, 3 time potions).
struct ChestOpenPortraitViewTemplate {
    std::string Key = "ChestOpenPortraitView";
    std::string AmountToken = "ChestOpenPortraitView_Amount";
    std::vector<std::string> Backgrounds;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ChestOpenPortraitViewTemplate>& type) {
        type.Name("ChestOpenPortraitViewTemplate")
            .Field("Key", &ChestOpenPortraitViewTemplate::Key)
            .Field("AmountToken", &ChestOpenPortraitViewTemplate::AmountToken)
            .Field("Backgrounds", &ChestOpenPortraitViewTemplate::Backgrounds);
    }
};

}  // namespace tobrins::ui::window::rewards

TOBRINS_REFLECT_EXTERN(tobrins::ui::window::rewards::ChestOpenPortraitViewTemplate)
