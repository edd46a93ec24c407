/*
 * Keeps profile entries as a map from key to text and converts it to and from a flat JSON object.
 * The converter replaces member-by-member reflection because the keys are data, not fixed fields.
 * The two queries read plain entries from that same map and answer false when the entry is absent.
 */
#include "server/UserDataModel.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "common/Constants.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "platform/json/JsonAttributes.h"
#include "platform/json/StrictReading.h"
#include "platform/json/Value.h"
#include "platform/reflect/InstantiateType.h"
#include "userdata/ProfileCreateModeExtension.h"

namespace tobrins::server {

void UserDataModel::SetDataString(userdata::ProfileCreateMode mode, std::string compressedString) {
    const std::string key = userdata::ProfileCreateModeExtension::GetKey(mode);
    // The map takes a copy of the key, which leaves it readable for the message below.
    if (!Entries.emplace(key, std::move(compressedString)).second) {
        throw std::logic_error("The profile model already holds " + key);
    }
}

bool UserDataModel::IsEqualDeviceId() const {
    const auto found = Entries.find(std::string(common::Constants::Server::ProfileData::DeviceId));
    return found != Entries.end() &&
           found->second == common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier();
}

bool UserDataModel::IsForceUpdate() const {
    const auto found = Entries.find(std::string(common::Constants::Server::ProfileData::ForceUpdate));
    if (found == Entries.end()) {
        return false;
    }
    std::string text = found->second;
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold. "TRUE" and "True" match; "1" or " true" do not.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true";
}

void UserDataModel::Describe(platform::reflect::TypeBuilder<UserDataModel>& type) {
    using platform::json::Value;
    type.Name("UserDataModel")
        .TypeAttribute(platform::json::MakeConverter<UserDataModel>(
            [](const UserDataModel& model) {
                Value object = Value::MakeObject();
                for (const auto& [key, text] : model.Entries) {
                    object.Append(key, text);
                }
                return object;
            },
            [](const Value& json, UserDataModel& model) {
                if (!json.IsObject()) {
                    if (!json.IsNull()) {
                        platform::json::StrictReading::Refuse("the profile's entries are not an object");
                    }
                    // A null document leaves Entries as they were, which counts as no remote
                    // progress for a new model.
                    return;
                }
                for (const auto& [key, text] : json.Members()) {
                    if (text.IsString()) {
                        // Assignment lets a later value replace an earlier one under the same key,
                        // unlike SetDataString, which throws. A null entry is skipped, so its key
                        // stays absent.
                        model.Entries[key] = text.AsString();
                    } else if (!text.IsNull()) {
                        platform::json::StrictReading::Refuse("the profile's entry " + key + " is not text");
                    }
                }
            }));
}

}  // namespace tobrins::server

TOBRINS_REFLECT_INSTANTIATE(tobrins::server::UserDataModel)
