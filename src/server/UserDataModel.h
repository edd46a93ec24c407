#pragma once

#include "platform/reflect/ExternType.h"

#include <map>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "userdata/ProfileCreateMode.h"

namespace tobrins::server {

// The saved files of a server profile: each profile string (Part of ServerProfileService's
// format) under the key of its scope ("Global", "Main", "Event"), and a few plain entries the
// server reads apart ("device_id", "force_update"). Travels as a plain JSON object.
struct UserDataModel {
    std::map<std::string, std::string> Entries;

    // Adds the profile string under the mode's key; a key given twice keeps the first and is a
    // mistake of the caller (std::logic_error).
    void SetDataString(userdata::ProfileCreateMode mode, std::string compressedString);
    // True when "device_id" equals this device's unique id.
    bool IsEqualDeviceId() const;
    // True when "force_update" reads as true (any case).
    bool IsForceUpdate() const;
    bool HasRemoteProgress() const { return !Entries.empty(); }

    static void Describe(platform::reflect::TypeBuilder<UserDataModel>& type);
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::UserDataModel)
