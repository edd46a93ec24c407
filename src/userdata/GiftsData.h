#pragma once

#include <string>

#include "platform/json/OrderedMap.h"
#include "userdata/GiftData.h"

namespace tobrins::userdata {

// The gifts of a mode by gift id (the id of the gift's config), in the order they were made.
using GiftsData = platform::json::OrderedMap<std::string, GiftData>;

}  // namespace tobrins::userdata
