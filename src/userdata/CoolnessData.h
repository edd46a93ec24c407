#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/CoolnessEventData.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// The inputs of the player's coolness score per recent live event, by event id ("coolness.json"
// in the global directory). The events history keeps the three maps in step.
class CoolnessData final : public SavedRecord {
public:
    class ReadOnly;

    using CountMap = platform::json::OrderedMap<std::string, std::int32_t>;
    using EventMap = platform::json::OrderedMap<std::string, CoolnessEventData>;

    // Rewarded ads watched during each event.
    CountMap EventAdCount;
    // Keys collected for each event.
    CountMap EventKeysCount;
    EventMap DataByEvents;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::CoolnessData);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    friend bool operator==(const CoolnessData& left, const CoolnessData& right) {
        return left.EventAdCount == right.EventAdCount && left.EventKeysCount == right.EventKeysCount &&
               left.DataByEvents == right.DataByEvents;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CoolnessData>& type) {
        type.Name("CoolnessData")
            .Field("EventAdCount", &CoolnessData::EventAdCount, "eventAdCount")
            .Field("EventKeysCount", &CoolnessData::EventKeysCount, "eventKeysCount")
            .Field("DataByEvents", &CoolnessData::DataByEvents, "dataByEvents");
    }
};

class CoolnessData::ReadOnly : public UserDataReadOnly<CoolnessData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    const CountMap& EventAdCount() const { return Data().EventAdCount; }
    const CountMap& EventKeysCount() const { return Data().EventKeysCount; }
    const EventMap& DataByEvents() const { return Data().DataByEvents; }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::CoolnessData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::CoolnessData>;
