/*
 * Works out which card a shaft still needs for its automation at a given level index, and which
 * copies and elixir are missing for it. FindInability wraps Find, so a standard exception on the
 * way ends as an empty answer. Find goes from the shaft on the field to its requirement entry,
 * then to the card id and the missing resources, and stops at the first step that yields nothing.
 * The set of texts behind LogOnce is the one piece of state that changes between calls.
 */
#include "field/ShaftAutomateInabilitySource.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "balance/CardInfoProvider.h"
#include "common/ShaftTypeReflection.h"
#include "config/EnumName.h"
#include "field/Field.h"
#include "field/Shaft.h"
#include "field/ShaftAutomateRequirementsConfig.h"
#include "field/ShaftAutomationInfoCalculator.h"
#include "platform/log/Logger.h"

namespace tobrins::field {

ShaftAutomateInabilitySource::ShaftAutomateInabilitySource(
    const Field& field, const ShaftAutomateRequirementsConfig& requirements,
    const ShaftAutomationInfoCalculator& calculator, const balance::CardInfoProvider& cardInfo)
    : field_(field), requirements_(requirements), calculator_(calculator), cardInfo_(cardInfo) {}

std::optional<promotions::IShaftAutomateInabilitySource::Inability>
ShaftAutomateInabilitySource::FindInability(common::ShaftType type, std::int32_t levelIndex) const {
    try {
        return Find(type, levelIndex);
    } catch (const std::exception& error) {
        // The error text is part of the key, so a different failure at the same level is still
        // logged.
        LogOnce(fmt::format("the {} shaft's automation needs cannot be read at level index {}: {}",
                            config::EnumName::Of(type), levelIndex, error.what()));
        return std::nullopt;
    }
}

std::optional<promotions::IShaftAutomateInabilitySource::Inability> ShaftAutomateInabilitySource::Find(
    common::ShaftType type, std::int32_t levelIndex) const {
    const std::string kind = config::EnumName::Of(type);
    std::shared_ptr<Shaft> shaft;
    for (const auto& candidate : field_.GetAll<Shaft>()) {
        if (candidate->Type() == type) {
            shaft = candidate;
            break;
        }
    }
    if (shaft == nullptr) {
        LogOnce(fmt::format("no {} shaft stands on the field", kind));
        return std::nullopt;
    }
    // An automated shaft lacks nothing, which is a normal answer and not logged.
    if (shaft->IsAutomated()) {
        return std::nullopt;
    }
    const auto list = requirements_.find(type);
    if (list == requirements_.end()) {
        LogOnce(fmt::format("the automation requirements list nothing for the {} shaft", kind));
        return std::nullopt;
    }
    // The level index counts from 0: a list of 4 entries answers 0 to 3, while 4 and -1 give none.
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= list->second.size()) {
        LogOnce(fmt::format("the automation requirements of the {} shaft have no entry for level index {}",
                            kind, levelIndex));
        return std::nullopt;
    }
    const ShaftAutomateRequirementConfig& requirement = list->second[static_cast<std::size_t>(levelIndex)];
    std::string cardId;
    if (!calculator_.TryGetRequiredCardId(type, requirement.Rarity, cardId) || cardId.empty()) {
        return std::nullopt;
    }
    // This needs cardId intact, so it has to come before the return statement moves the id away.
    balance::CardInfoProvider::Resources missing =
        cardInfo_.GetMissingResourcesToUpgrade(cardId, requirement.Level);
    return Inability{std::move(cardId), requirement.Rarity, std::move(missing.Cards),
                     std::move(missing.Elixir)};
}

void ShaftAutomateInabilitySource::LogOnce(const std::string& problem) const {
    // insert reports true just for a new text, so repeated queries do not flood the log.
    if (logged_.insert(problem).second) {
        platform::log::Logger::Warning("Promotions> No automation offer: {}", problem);
    }
}

}  // namespace tobrins::field
