#pragma once

#include <string>

#include "server/AuthorizationChooseData.h"
#include "server/AuthorizationCompareData.h"
#include "server/AuthorizationEventData.h"
#include "server/ProfileComparatorResult.h"

namespace tobrins::server {

// The account's analytics records as text: the record's name, then its properties with their
// labels, "AuthorizationData { Type = Google, SocialId = g-1, ServerId = 7 }".
std::string ToString(const AuthorizationEventData& data);
std::string ToString(const AuthorizationChooseData& data);
std::string ToString(const ProfileComparatorResult& result);
std::string ToString(const AuthorizationCompareData& data);

}  // namespace tobrins::server
