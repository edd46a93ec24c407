#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "config/ConfigEntryCheck.h"
#include "platform/json/DocumentScope.h"
#include "platform/json/Json.h"
#include "platform/json/JsonAttributes.h"
#include "platform/json/OrderedMap.h"
#include "platform/log/Logger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A map of config entries in document order that reads like any map, except that an entry which
// cannot be read (see CheckedConfigEntry) is left out with an error in the feature's log instead
// of being kept with made-up values. Configs are only read, so it offers lookups and Set.
template <typename K, CheckedConfigEntry V>
class ConfigEntryMap {
public:
    using Entries = platform::json::OrderedMap<K, V>;
    using key_type = K;
    using const_iterator = typename Entries::const_iterator;

    ConfigEntryMap() = default;
    ConfigEntryMap(std::initializer_list<typename Entries::value_type> entries) : entries_(entries) {}

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator find(const K& key) const { return entries_.find(key); }
    bool contains(const K& key) const { return entries_.contains(key); }
    // Throws std::out_of_range for a missing key, as a map does.
    const V& at(const K& key) const { return entries_.at(key); }
    const Entries& All() const { return entries_; }

    void Set(const K& key, V value) { entries_.insert_or_assign(key, std::move(value)); }

    friend bool operator==(const ConfigEntryMap& left, const ConfigEntryMap& right) {
        if (left.size() != right.size()) {
            return false;
        }
        auto other = right.begin();
        for (const auto& [key, value] : left) {
            if (!(key == other->first) || !(value == other->second)) {
                return false;
            }
            ++other;
        }
        return true;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ConfigEntryMap>& type) {
        type.Name("ConfigEntryMap<" + platform::reflect::ValueTypeOf<K>().Name() + "," +
                  platform::reflect::Registry::Get<V>().Name() + ">")
            .TypeAttribute(platform::json::MakeConverter<ConfigEntryMap>(&Write, &Read));
    }

private:
    static const platform::log::FeatureLog& Log() {
        static const platform::log::FeatureLog log{std::string(V::EntryLogFeature)};
        return log;
    }

    static platform::json::Value Write(const ConfigEntryMap& map) {
        return platform::json::ToDom(map.entries_);
    }

    // Entries are added to those already there, or replace them, as the reader does with any map.
    static void Read(const platform::json::Value& json, ConfigEntryMap& map) {
        const std::string& entryName = platform::reflect::Registry::Get<V>().Name();
        if (json.IsNull()) {
            return;
        }
        using platform::json::DocumentScope;
        if (!json.IsObject()) {
            Log().Error("{}: A map of {} is no object; none of its entries is read",
                        DocumentScope::DescribeCurrent(), entryName);
            return;
        }
        for (const auto& [keyText, item] : json.Members()) {
            // The key goes through the reader on its own, so it is parsed (and a bad one reported)
            // exactly as in any other map.
            platform::json::Value single = platform::json::Value::MakeObject();
            single.Set(keyText, item);
            platform::json::OrderedMap<K, platform::json::Value> parsed;
            platform::json::PopulateObject(single, parsed);
            if (parsed.empty()) {
                continue;
            }
            const DocumentScope::ElementScope element(keyText);
            const std::string problem = V::EntryProblem(item);
            if (!problem.empty()) {
                Log().Error("{}: Entry \"{}\" of a map of {} cannot be read and is skipped: {}",
                            DocumentScope::DescribeCurrent(), keyText, entryName, problem);
                continue;
            }
            V entry{};
            platform::json::PopulateObject(item, entry);
            map.entries_.insert_or_assign(parsed.begin()->first, std::move(entry));
        }
    }

    Entries entries_;
};

}  // namespace tobrins::config
