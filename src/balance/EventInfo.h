#pragma once

#include "events/EventInfo.h"

namespace tobrins::balance {

// The calendar entry belongs to the live events, which read the calendar; the provider here fills it.
using EventInfo = events::EventInfo;

}  // namespace tobrins::balance
