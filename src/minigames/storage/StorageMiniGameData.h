#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/RarityType.h"
#include "minigames/storage/StorageField.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/HistoryData.h"

namespace tobrins::minigames::storage {

// The saved state of the storage game, kept as JSON text inside the mini-game record. Its JSON
// form is fixed (saved games must stay readable): the keys below in this order, "OpenCost" a JSON
// integer of any size, "Field" as {"Elements": [[{"IsOpened": bool}, ...], ...]} with the first
// index outside, "randomCardsDropHistory" as {"values": [rarity numbers]}.
struct StorageMiniGameData {
    // Base price of one opening on this field.
    platform::numeric::BigInteger OpenCost{0};
    StorageField Field;
    // Type numbers of the last basic and ultimate prizes, oldest first; carried from field to field.
    std::vector<std::int32_t> BasicPrizeHistory;
    std::vector<std::int32_t> UltimatePrizeHistory;
    // One entry per opening on this field: 0 for the ultimate prize, 1 for a basic one.
    std::vector<std::int32_t> TemporaryPrizeHistory;
    bool IsUltimatePrizeCollected = false;
    std::int32_t UltimatePrize = 0;
    std::int32_t FieldId = 0;
    userdata::HistoryData<common::RarityType> RandomCardsDropHistory;

    // The sprite key of a prize kind drawn as a plain picture.
    static std::string PrizeIcon(std::string_view rewardKindName);

    friend bool operator==(const StorageMiniGameData& left, const StorageMiniGameData& right) {
        return left.OpenCost == right.OpenCost && left.Field == right.Field &&
               left.BasicPrizeHistory == right.BasicPrizeHistory &&
               left.UltimatePrizeHistory == right.UltimatePrizeHistory &&
               left.TemporaryPrizeHistory == right.TemporaryPrizeHistory &&
               left.IsUltimatePrizeCollected == right.IsUltimatePrizeCollected &&
               left.UltimatePrize == right.UltimatePrize && left.FieldId == right.FieldId &&
               left.RandomCardsDropHistory.Values == right.RandomCardsDropHistory.Values;
    }
};

// Appends the value to the ultimate or the basic history, then keeps its last maxHistoryLength
// entries (none for 0 or less).
void AppendPrizeHistory(StorageMiniGameData& data, bool isUltimate, std::int32_t value,
                        std::int32_t maxHistoryLength);

// The JSON text of a state.
std::string WriteStorageMiniGameData(const StorageMiniGameData& data);
// A state from its JSON text. Throws std::runtime_error, naming what is wrong, for a text that is
// not a state: not JSON, a key of the wrong type, a field that is not rectangular or larger than
// MaxFieldCells, histories longer than MaxHistoryEntries.
StorageMiniGameData ReadStorageMiniGameData(std::string_view json);

inline constexpr std::int32_t MaxFieldCells = 10000;
inline constexpr std::size_t MaxHistoryEntries = 10000;

}  // namespace tobrins::minigames::storage
