/*
 * Renders analytics records as single-line text through fmt, where a doubled brace in a format
 * string prints one brace and a single pair takes the next argument, so the nested braces must
 * stay balanced by hand.
 */
#include "server/AuthorizationRecordsText.h"

#include <fmt/format.h>

#include "server/AuthorizationTypeExtensions.h"

namespace tobrins::server {

std::string ToString(const AuthorizationEventData& data) {
    return fmt::format("AuthorizationData {{ Type = {}, SocialId = {}, ServerId = {} }}",
                       AuthorizationTypeExtensions::Name(data.Type), data.SocialId, data.ServerId);
}

std::string ToString(const AuthorizationChooseData& data) {
    return fmt::format("AuthorizationChooseData {{ Type = {}, SocialId = {}, ServerId = {} }}",
                       data.KeepCurrent ? "True" : "False", data.SocialId, data.ServerId);
}

std::string ToString(const ProfileComparatorResult& result) {
    return fmt::format(
        "ProfileComparatorResult {{ CompareResult = {}, Level = {{ Current = {}, Remote = {} }}, MagicLevel "
        "= {{ "
        "Current = {}, Remote = {} }} }}",
        ToString(result.CompareResult), result.Level.Current, result.Level.Remote, result.MagicLevel.Current,
        result.MagicLevel.Remote);
}

// The comparison is rendered by its own overload and lands whole after "Data = ", so a change to
// that format also changes this record's text.
std::string ToString(const AuthorizationCompareData& data) {
    return fmt::format(
        "AuthorizationCompareData {{ Data = {}, DeviceID = {}, ServerIdCurrent = {}, ServerIdRemote = {} }}",
        ToString(data.CompareResult), data.RemoteDeviceId, data.ServerIdBefore, data.ServerIdAfter);
}

}  // namespace tobrins::server
