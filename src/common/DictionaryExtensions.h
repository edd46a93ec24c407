#pragma once

#include <exception>
#include <string>
#include <vector>

#include "common/IEnumerableExtensions.h"
#include "common/ToText.h"
#include "platform/log/Logger.h"

namespace tobrins::common {

// Works on std::map, std::unordered_map and anything with their members.
struct DictionaryExtensions {
    // The value under the key; when absent, a value-initialised one (zero for numbers) is stored first.
    template <typename Map>
    static typename Map::mapped_type& GetOrCreate(Map& dictionary, const typename Map::key_type& key) {
        return dictionary.try_emplace(key).first->second;
    }

    // Adds the amount to the value under the key, an absent key counting as zero.
    template <typename Map, typename Amount>
    static void AddSafe(Map& dictionary, const typename Map::key_type& key, const Amount& amount) {
        auto& value = GetOrCreate(dictionary, key);
        value = value + amount;
    }

    // One more under the key; 1 for an absent key.
    template <typename Map>
    static void IncrementSafe(Map& dictionary, const typename Map::key_type& key) {
        ++GetOrCreate(dictionary, key);
    }

    // The value under the key, or the default value with an error logged when the dictionary is
    // missing or lacks the key. Never throws: a failure while writing the message is logged too.
    template <typename Map>
    static typename Map::mapped_type GetValueOrDefaultWithLog(const Map* dictionary,
                                                              const typename Map::key_type& key) {
        using platform::log::Logger;
        try {
            if (dictionary == nullptr) {
                Logger::Error("Dictionary cannot be null. Key \"{}\".", ToText(key));
                return {};
            }
            const auto found = dictionary->find(key);
            if (found != dictionary->end()) {
                return found->second;
            }
            std::vector<typename Map::key_type> keys;
            keys.reserve(dictionary->size());
            for (const auto& entry : *dictionary) {
                keys.push_back(entry.first);
            }
            Logger::Error("Key \"{}\" not found in the dictionary. Available keys: {}", ToText(key),
                          IEnumerableExtensions::JoinWithComma(keys));
        } catch (const std::exception& error) {
            Logger::Exception(error, "GetValueOrDefaultWithLog");
        }
        return {};
    }
};

}  // namespace tobrins::common
