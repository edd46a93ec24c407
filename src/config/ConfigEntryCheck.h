#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/json/Json.h"
#include "platform/json/Value.h"
#include "platform/reflect/Registry.h"

namespace tobrins::config {

// Looks at one entry of a config document before it is read. An entry that lacks what it cannot
// do without (a reward without a kind, a card without a rarity) would otherwise be read with the
// model's default in its place and pay or demand the wrong thing; the lists and maps that hold
// such entries ask these questions and leave the entry out instead.
class ConfigEntryCheck {
public:
    // The member under `key`, matched as the reader matches keys: exactly first, failing that
    // ignoring letter case. nullptr when there is none or `entry` is no object.
    static const platform::json::Value* FindMember(const platform::json::Value& entry, std::string_view key);

    // The value that `entry` gives under `key` when the reader makes a declared member of the
    // enumeration of it (whatever spellings the enumeration accepts); nullopt otherwise, with
    // `problem` saying what is wrong.
    template <typename E>
    requires std::is_enum_v<E>
    static std::optional<E> EnumMember(const platform::json::Value& entry, std::string_view key,
                                       std::string& problem) {
        const platform::json::Value* value = MemberToRead(entry, key, problem);
        if (value == nullptr) {
            return std::nullopt;
        }
        // The reader leaves a value it cannot read as it was, so a start that is no member tells
        // an unreadable value from a read one.
        constexpr auto unread = std::numeric_limits<std::underlying_type_t<E>>::min();
        E read = static_cast<E>(unread);
        try {
            platform::json::PopulateObject(*value, read);
        } catch (const std::exception&) {
            read = static_cast<E>(unread);
        }
        const auto number = static_cast<std::int64_t>(read);
        if (number == unread || platform::reflect::Registry::GetEnum<E>().NameOf(number) == nullptr) {
            problem = NoMemberProblem(key, *value, platform::reflect::Registry::GetEnum<E>().Name());
            return std::nullopt;
        }
        return read;
    }

private:
    // The member to read, or nullptr (with the problem) when the entry is no object or gives no
    // value under the key.
    static const platform::json::Value* MemberToRead(const platform::json::Value& entry, std::string_view key,
                                                     std::string& problem);
    static std::string NoMemberProblem(std::string_view key, const platform::json::Value& value,
                                       const std::string& enumName);
};

// An entry type that ConfigEntryList and ConfigEntryMap can hold: it says why a document entry
// cannot be read as one of it (empty when it can), and names the feature whose log tells so.
template <typename T>
concept CheckedConfigEntry = std::default_initializable<T> && requires(const platform::json::Value& entry) {
    { T::EntryProblem(entry) } -> std::convertible_to<std::string>;
    { T::EntryLogFeature } -> std::convertible_to<std::string_view>;
};

}  // namespace tobrins::config
