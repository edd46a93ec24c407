/*
 * Looks up rotation weights in a two-level table, first by coolness and then by event type, and on
 * a miss at either level logs the problem with the readable table and returns an empty result
 * instead of throwing.
 */
#include "config/OldCoolnessConfig.h"

#include "platform/reflect/InstantiateType.h"

#include <exception>

#include "common/JsonTextExtensions.h"
#include "config/EnumName.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

const platform::log::FeatureLog& OldCoolnessConfigLog() {
    static const platform::log::FeatureLog log("Coolness");
    return log;
}

}  // namespace

OldCoolnessConfig::RotationWeights OldCoolnessConfig::GetWeights(std::int32_t coolness,
                                                                 common::EventType eventType) const {
    std::string problem;
    // byCoolness stays in scope through the whole if chain, which lets the next branch search
    // inside the entry found here.
    if (const auto byCoolness = Weights.find(coolness); byCoolness == Weights.end()) {
        problem = "Unexpected coolness provided " + std::to_string(coolness);
    } else if (const auto byType = byCoolness->second.find(eventType); byType == byCoolness->second.end()) {
        problem = "Unexpected event type provided " + EnumName::Of(eventType);
    } else {
        return byType->second;
    }
    std::string table;
    // A failure while writing the table as text must not hide the miss itself: the problem is
    // still logged, with an empty table.
    try {
        table = common::JsonTextExtensions::ToReadableJson(Weights);
    } catch (const std::exception&) {
        table.clear();
    }
    OldCoolnessConfigLog().Error("{}\n{}", problem, table);
    return {};
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::OldCoolnessConfig)
