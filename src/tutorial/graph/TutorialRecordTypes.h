#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/json/Json.h"
#include "tutorial/graph/TutorialObjectData.h"

namespace tobrins::tutorial {

// The closed list of node record classes a sequence asset may name. Each record of an asset is
// tagged with its class name ("$type"); a name that is not listed is an authoring error. The
// table is built from C++ types, so what a record may be is fixed when the program is built.
class TutorialRecordTypes {
public:
    using Reader = std::shared_ptr<TutorialObjectData> (*)(const platform::json::Value& json);

    struct Entry {
        std::string name;
        std::type_index type;
        Reader read;
    };

    template <typename... Records>
    static TutorialRecordTypes Of() {
        TutorialRecordTypes types;
        (types.Add<Records>(), ...);
        return types;
    }

    // The record class is listed under its described name; listing it again changes nothing.
    template <typename Record>
    TutorialRecordTypes& Add() {
        static_assert(std::is_base_of_v<TutorialObjectData, Record>);
        if (Find(std::type_index(typeid(Record))) == nullptr) {
            entries_.push_back(Entry{platform::reflect::TypeInfoOf<Record>().Name(),
                                     std::type_index(typeid(Record)), &ReadRecord<Record>});
        }
        return *this;
    }

    const Entry* Find(std::string_view name) const;
    const Entry* Find(std::type_index type) const;
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    template <typename Record>
    static std::shared_ptr<TutorialObjectData> ReadRecord(const platform::json::Value& json) {
        auto record = std::make_shared<Record>();
        platform::json::PopulateObject(json, *record);
        return record;
    }

    std::vector<Entry> entries_;
};

}  // namespace tobrins::tutorial
