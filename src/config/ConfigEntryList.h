#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfigEntryCheck.h"
#include "platform/json/DocumentScope.h"
#include "platform/json/Json.h"
#include "platform/json/JsonAttributes.h"
#include "platform/log/Logger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A list of config entries that reads like any list, except that an entry which cannot be read
// (see CheckedConfigEntry) is left out with an error in the feature's log instead of being kept
// with made-up values.
template <CheckedConfigEntry T>
class ConfigEntryList : public std::vector<T> {
public:
    using std::vector<T>::vector;
    ConfigEntryList() = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ConfigEntryList>& type) {
        type.Name("ConfigEntryList<" + platform::reflect::Registry::Get<T>().Name() + ">")
            .TypeAttribute(platform::json::MakeConverter<ConfigEntryList>(&Write, &Read));
    }

private:
    static const platform::log::FeatureLog& Log() {
        static const platform::log::FeatureLog log{std::string(T::EntryLogFeature)};
        return log;
    }

    static platform::json::Value Write(const ConfigEntryList& list) {
        return platform::json::ToDom(static_cast<const std::vector<T>&>(list));
    }

    // Entries are added after those already there, as the reader does with any list.
    static void Read(const platform::json::Value& json, ConfigEntryList& list) {
        const std::string& entryName = platform::reflect::Registry::Get<T>().Name();
        if (json.IsNull()) {
            return;
        }
        using platform::json::DocumentScope;
        if (!json.IsArray()) {
            Log().Error("{}: A list of {} is no array; none of its entries is read",
                        DocumentScope::DescribeCurrent(), entryName);
            return;
        }
        std::size_t index = 0;
        for (const platform::json::Value& item : json.Items()) {
            const DocumentScope::ElementScope element(index);
            const std::string problem = T::EntryProblem(item);
            if (problem.empty()) {
                T entry{};
                platform::json::PopulateObject(item, entry);
                list.push_back(std::move(entry));
            } else {
                Log().Error("{}: Entry {} of a list of {} cannot be read and is skipped: {}",
                            DocumentScope::DescribeCurrent(), index, entryName, problem);
            }
            ++index;
        }
    }
};

}  // namespace tobrins::config
