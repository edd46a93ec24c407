#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/HistoryData.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::balance {

// What the mode's chests gave ("chestHistory.json" in the mode's directory), so that the draws of
// chest contents make repeats rarer and guarantees come due. Opening a chest extends it through the
// proxy's read-write access, creating a chest's histories when they first need them, and gives the
// bound of a history with every addition; asking what a chest can give only reads it.
class ChestHistoryData final : public userdata::SavedRecord, public userdata::IMigratable {
public:
    class ReadOnly;
    template <typename T>
    using ByChest = platform::json::OrderedMap<std::string, userdata::HistoryData<T>>;

    // The bound of the five card-id histories.
    static constexpr int CardHistoryMaxLength = 50;

    // Per free-chest id, the free chests picked since that id was last picked.
    platform::json::OrderedMap<std::string, std::int32_t> FreeChestCounters;
    // Per chest id, one entry per opening: 1 when it dropped scrolls, else 0.
    ByChest<std::int32_t> RandomScrollsDropHistory;
    // Per chest id, the rarities of the random cards it gave.
    ByChest<common::RarityType> RandomCardsDropHistory;
    // Per chest id, one entry per opening: 1 when it dropped jettons, else 0.
    ByChest<std::int32_t> JettonsDropHistory;
    // Card ids given as a chest's guaranteed rare or uncommon card, and as random cards by rarity.
    userdata::HistoryData<std::string> GuaranteedRareRunesDropHistory;
    userdata::HistoryData<std::string> GuaranteedUncommonRunesDropHistory;
    userdata::HistoryData<std::string> RandomRareRunesDropHistory;
    userdata::HistoryData<std::string> RandomUncommonRunesDropHistory;
    userdata::HistoryData<std::string> RandomCommonRunesDropHistory;

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    static void Describe(platform::reflect::TypeBuilder<ChestHistoryData>& type);
};

// The per-chest drop histories are offered for reading what a chest can give without marking the
// record for saving; the card-id histories are read only by the draws, which extend them.
class ChestHistoryData::ReadOnly : public userdata::UserDataReadOnly<ChestHistoryData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    const platform::json::OrderedMap<std::string, std::int32_t>& FreeChestCounters() const {
        return Data().FreeChestCounters;
    }
    const ByChest<std::int32_t>& JettonsDropHistory() const { return Data().JettonsDropHistory; }
    const ByChest<std::int32_t>& RandomScrollsDropHistory() const { return Data().RandomScrollsDropHistory; }
};

}  // namespace tobrins::balance

TOBRINS_REFLECT_EXTERN(tobrins::balance::ChestHistoryData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::balance::ChestHistoryData>;
