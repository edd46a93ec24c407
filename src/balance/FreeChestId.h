#pragma once

#include <string>

#include "balance/ChestHistoryData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::config {
struct FreeChestConfig;
}

namespace tobrins::balance {

class FormulaEngine;

// Picks which chest each new entry of the free chest queue will be. Every chest id of the
// config's weight formulas is drawn by its formula, which reads as "counter" how many queue entries
// were made since that id was last picked, so chests not given for a while can grow likelier.
// Draws come from the process-wide random source.
class FreeChestId final {
public:
    // config: the mode's free chest config, which a reload fills anew in place; chestHistory: the
    // mode's chest history record.
    FreeChestId(const config::FreeChestConfig& config,
                userdata::IUserDataProxy<balance::ChestHistoryData>& chestHistory,
                FormulaEngine& formulaEngine);
    FreeChestId(const FreeChestId&) = delete;
    FreeChestId& operator=(const FreeChestId&) = delete;

    // Picks an id and records the pick in the chest history. In the main game the first chest of
    // an empty queue is the default chest; so is every pick when no weight is above 0.
    std::string GetNextChestId(bool isQueueEmpty);
    // Forgets the counters.
    void ClearHistory();

private:
    std::string GetNextChestIdInternal(bool isQueueEmpty);
    void UpdateFreeChestHistory(const std::string& chestId);

    const config::FreeChestConfig& config_;
    userdata::IUserDataProxy<balance::ChestHistoryData>& chestHistory_;
    FormulaEngine& formulaEngine_;
};

}  // namespace tobrins::balance
