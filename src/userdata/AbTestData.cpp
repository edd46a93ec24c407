#include "userdata/AbTestData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include <cctype>
#include <utility>

#include "common/Constants.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "common/GlobalSerializerSettings.h"
#include "config/EnumName.h"
#include "platform/codec/Guid.h"
#include "platform/json/JsonAttributes.h"
#include "platform/log/Logger.h"
#include "platform/reflect/Registry.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

namespace {

const platform::log::FeatureLog& AbTestDataLog() {
    static const platform::log::FeatureLog log("AbTest");
    return log;
}

// A device whose id gives no digits still needs an id of its own to be spread over the groups.
// The id is drawn once per run, so every record made in the run agrees until one is saved; from
// then on the saved id is read back.
const std::string& FallbackAbTestId() {
    static const std::string id = [] {
        std::string derived;
        while (derived.empty()) {
            derived = AbTestData::AbTestIdFromDeviceId(platform::codec::Guid::NewV4TextN());
        }
        AbTestDataLog().Warning("The device id gives no AB-test id; a random id is used: {}", derived);
        return derived;
    }();
    return id;
}

}  // namespace

AbTestData::AbTestData()
    : AbTestId(AbTestIdFromDeviceId(common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier())) {
    if (AbTestId.empty()) {
        AbTestId = FallbackAbTestId();
    }
}

std::filesystem::path AbTestData::DirectoryPath() const {
    return UserDataSaver::GlobalDirectoryPath();
}

std::string AbTestData::FileName() const {
    return std::string(common::Constants::Paths::Data::AbTestsData);
}

const platform::json::JsonSettings& AbTestData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
}

std::string AbTestData::AbTestIdFromDeviceId(std::string_view deviceId) {
    std::size_t start = 0;
    while (start < deviceId.size() && deviceId[start] == '0') {
        ++start;
    }
    std::string id;
    for (const char character : deviceId.substr(start)) {
        const unsigned char code =
            static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(character)));
        if (code >= '0' && code <= '9') {
            id.push_back(static_cast<char>(code));
        } else {
            id += std::to_string(code);
        }
    }
    return id;
}

void AbTestData::SetAbTestIdFromFile(std::string abTestId) {
    if (abTestId.empty()) {
        AbTestDataLog().Warning("The saved AB-test id is empty; {} is kept instead", AbTestId);
        return;
    }
    AbTestId = std::move(abTestId);
}

void AbTestData::Describe(platform::reflect::TypeBuilder<AbTestData>& type) {
    // Every member is a property so that the accessor of the id keeps its place at the head of the
    // file (properties follow all fields).
    type.Name("AbTestData")
        .Property(
            "AbTestId", [](const AbTestData& record) -> const std::string& { return record.AbTestId; },
            [](AbTestData& record, std::string&& value) { record.SetAbTestIdFromFile(std::move(value)); })
        .Property("Tests", &AbTestData::Tests)
        .With(platform::json::EnumAsName{})
        .Property("CalculatedTests", &AbTestData::CalculatedTests)
        .Property("RemovedTests", &AbTestData::RemovedTests)
        .With(platform::json::EnumAsName{})
        .Property("ConesTestGroup", &AbTestData::ConesTestGroup)
        .Key("conesTestGroup")
        .With(platform::json::EnumAsName{})
        .Property("Version", [](const AbTestData& record) { return record.Version(); });
}

platform::json::OrderedMap<std::string, std::string> AbTestData::ReadOnly::GetAbTestData() const {
    platform::json::OrderedMap<std::string, std::string> result;
    for (const auto& [testId, group] : Data().Tests) {
        result.insert_or_assign(testId, config::EnumName::Of(group));
    }
    return result;
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::AbTestData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::AbTestData>;
