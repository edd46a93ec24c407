#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Value.h"

namespace tobrins::server {

// One entry of the server context's history: what was recorded, when, and the crowns the player
// held then. Data holds the recorded object as JSON, already without credentials.
struct HistoryRecord {
    std::int32_t Index = 0;
    std::string Time;
    std::string Type;
    std::int32_t Crowns = 0;
    platform::json::Value Data;

    friend bool operator==(const HistoryRecord&, const HistoryRecord&) = default;

    // "HistoryRecord { Index = 1, Time = ..., Type = ..., Crowns = 0, Data = {...} }".
    std::string ToString() const;
};

}  // namespace tobrins::server
