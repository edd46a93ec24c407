#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/reflect/AttributeSet.h"
#include "platform/reflect/EnumInfo.h"
#include "platform/reflect/ReflectFwd.h"

namespace tobrins::platform::reflect {

// Declares the names of an enumeration, once, in a Describe function beside it:
//
//     void Describe(reflect::EnumBuilder<RewardType>& type) {
//         type.Name("RewardType").Value("Coin", RewardType::Coin).Alias("Coins", RewardType::Coin);
//     }
template <typename E>
class EnumBuilder {
    static_assert(std::is_enum_v<E>);

public:
    EnumBuilder& Name(std::string name) {
        name_ = std::move(name);
        return *this;
    }

    EnumBuilder& Value(std::string name, E value) {
        entries_.push_back({std::move(name), Number(value)});
        return *this;
    }

    // Another name accepted on reading for the value; never written.
    EnumBuilder& Alias(std::string name, E value) {
        aliases_.push_back({std::move(name), Number(value)});
        return *this;
    }

    template <typename A>
    EnumBuilder& TypeAttribute(A attribute) {
        attributes_.Add(std::move(attribute));
        return *this;
    }

    std::unique_ptr<EnumInfo> Build() {
        if (name_.empty()) {
            throw std::logic_error(std::string("a described enumeration has no name: ") + typeid(E).name());
        }
        return std::make_unique<EnumInfo>(std::move(name_), TypeIdOf<E>(), std::move(entries_),
                                          std::move(aliases_), std::move(attributes_));
    }

private:
    static std::int64_t Number(E value) { return static_cast<std::int64_t>(value); }

    std::string name_;
    std::vector<EnumInfo::Entry> entries_;
    std::vector<EnumInfo::Entry> aliases_;
    AttributeSet attributes_;
};

}  // namespace tobrins::platform::reflect

#include "platform/reflect/Registry.h"
