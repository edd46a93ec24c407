/*
 * Draws the next free chest id by formula weight and keeps one counter per id in the chest history
 * record. GetNextChestId draws with the counters as they stand and only then updates them, so a
 * pick never sees its own effect. Both the update and ClearHistory ask for a save.
 */
#include "balance/FreeChestId.h"

#include <exception>

#include "balance/FormulaEngine.h"
#include "common/WeightedBag.h"
#include "config/FreeChestConfig.h"
#include "events/EventsService.h"
#include "platform/device/RandomSource.h"
#include "platform/log/Logger.h"

namespace tobrins::balance {
namespace {

const platform::log::FeatureLog& FreeChestIdLog() {
    static const platform::log::FeatureLog log("FreeChest");
    return log;
}

}  // namespace

FreeChestId::FreeChestId(const config::FreeChestConfig& config,
                         userdata::IUserDataProxy<balance::ChestHistoryData>& chestHistory,
                         FormulaEngine& formulaEngine)
    : config_(config), chestHistory_(chestHistory), formulaEngine_(formulaEngine) {}

std::string FreeChestId::GetNextChestId(bool isQueueEmpty) {
    std::string chestId = GetNextChestIdInternal(isQueueEmpty);
    UpdateFreeChestHistory(chestId);
    return chestId;
}

void FreeChestId::ClearHistory() {
    chestHistory_.ReadWrite().FreeChestCounters.clear();
    chestHistory_.RequestSave();
}

std::string FreeChestId::GetNextChestIdInternal(bool isQueueEmpty) {
    const config::FreeChestConfig& config = config_;
    if (events::EventsService::IsMainMode() && isQueueEmpty) {
        return config.DefaultChestId;
    }
    const auto& counters = chestHistory_.ReadOnly().FreeChestCounters();
    common::WeightedBag<std::string> bag(
        common::WeightedBag<std::string>::From(platform::device::RandomSource::Current()));
    for (const auto& [chestId, formula] : config.Formulas) {
        const auto found = counters.find(chestId);
        // Set anew before each formula, since all of them read the same name. An id without a
        // saved counter reads 0, like one just picked.
        formulaEngine_.SetVariable("counter", found != counters.end() ? found->second : 0);
        float weight = 0.0f;
        try {
            weight = formulaEngine_.Eval<float>(formula);
        } catch (const std::exception& error) {
            FreeChestIdLog().Error("The weight formula of the chest {} failed; the chest is left out. {}",
                                   chestId, error.what());
        }
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // caught together with negative weights.
        if (!(weight >= 0.0f)) {
            FreeChestIdLog().Error("The weight {} of the chest {} is not a weight; the chest is left out",
                                   weight, chestId);
            weight = 0.0f;
        }
        bag.Set(chestId, weight);
    }
    std::string chestId;
    if (!bag.GetFromBag(chestId)) {
        return config.DefaultChestId;
    }
    return chestId;
}

void FreeChestId::UpdateFreeChestHistory(const std::string& chestId) {
    auto& counters = chestHistory_.ReadWrite().FreeChestCounters;
    // Ids new to the config join at 0 and the next loop raises them with the rest. Counters A=2,
    // B=0 and a pick of A end as A=0, B=1.
    for (const auto& [id, formula] : config_.Formulas) {
        if (!counters.contains(id)) {
            counters.insert_or_assign(id, 0);
        }
    }
    for (auto& [id, counter] : counters) {
        ++counter;
    }
    // A default chest that has no counter does not gain one by being picked.
    if (counters.contains(chestId)) {
        counters.insert_or_assign(chestId, 0);
    }
    chestHistory_.RequestSave();
}

}  // namespace tobrins::balance
