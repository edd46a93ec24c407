#pragma once

#include <ranges>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "common/ArrayExtensions.h"
#include "common/BigIntExtensions.h"

namespace tobrins::common {

struct ListExtensions {
    // A random element, the index drawn from the shared random source; the default value for a
    // missing or empty list.
    template <typename T>
    static T GetRandom(const std::vector<T>* list) {
        return list != nullptr ? ArrayExtensions::GetRandom(*list) : T{};
    }
    template <typename T>
    static T GetRandom(const std::vector<T>& list) {
        return ArrayExtensions::GetRandom(list);
    }

    // The first element that satisfies the predicate; false, with the default value, when none does.
    template <std::ranges::input_range Source, typename Predicate, typename Result>
    static bool TryGetFirst(const Source& source, Predicate&& predicate, Result& result) {
        for (const auto& item : source) {
            if (predicate(item)) {
                result = item;
                return true;
            }
        }
        result = Result{};
        return false;
    }

    // Rich text of resources for reward lines: "<sprite name=S>A" for each, S its sprite name and
    // A the short text of its amount, with "<space=0.5em>" between two. The resources are pointers
    // (missing ones are left out) or values with Value(); spriteOf gives a resource's sprite name
    // and is the resource kinds' own look-up.
    template <std::ranges::input_range Resources, typename SpriteOf>
    static std::string ToRewardsView(const Resources& resources, SpriteOf&& spriteOf) {
        std::string text;
        bool first = true;
        for (const auto& resource : resources) {
            if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(resource)>> ||
                          requires { resource.get(); }) {
                if (resource == nullptr) {
                    continue;
                }
                Append(text, first, spriteOf(resource), resource->Value());
            } else {
                Append(text, first, spriteOf(resource), resource.Value());
            }
        }
        return text;
    }

private:
    static void Append(std::string& text, bool& first, const std::string& sprite,
                       const platform::numeric::BigInteger& amount) {
        if (!first) {
            text += "<space=0.5em>";
        }
        first = false;
        text += fmt::format("<sprite name={}>{}", sprite, BigIntExtensions::ToReadable(amount));
    }
};

}  // namespace tobrins::common
