#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/reflect/EnumBuilder.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// Saved by number: never renumber.
enum class PiggyBankState : std::int32_t {
    // No piggy-bank config for the player.
    Locked = 0,
    Collecting = 1,
    // At least the minimum threshold of gems: the bank may be bought.
    CollectingButCanBuy = 2,
    // The maximum threshold is reached.
    Filled = 3,
};

inline void Describe(platform::reflect::EnumBuilder<PiggyBankState>& type) {
    type.Name("PiggyBankState")
        .Value("Locked", PiggyBankState::Locked)
        .Value("Collecting", PiggyBankState::Collecting)
        .Value("CollectingButCanBuy", PiggyBankState::CollectingButCanBuy)
        .Value("Filled", PiggyBankState::Filled);
}

// The piggy bank ("PiggyBank.json" in the global directory): the gems it collected and the
// thresholds copied from its config at the last reset; the piggy-bank service moves it.
class PiggyBankData final : public SavedRecord, public IMigratable {
public:
    class ReadOnly;

    PiggyBankState State = PiggyBankState::Locked;
    // Never above MaximumThreshold.
    std::int32_t CurrentValue = 0;
    // The player segment chosen at the last reset.
    std::optional<std::string> SegmentId;
    std::int32_t MinimumThreshold = 0;
    std::int32_t MaximumThreshold = 0;
    std::int32_t GemsCountForMiningEntityInMain = 0;
    std::int32_t GemsCountForMiningEntityInEvent = 0;
    std::int32_t PurchaseCountForAnalytics = 0;
    std::int32_t InitialGemCountForAnalytics = 0;
    // Set when the bank first became full after a reset.
    bool IsFilledPiggyBankWindowShown = false;

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    static void Describe(platform::reflect::TypeBuilder<PiggyBankData>& type);
};

class PiggyBankData::ReadOnly : public UserDataReadOnly<PiggyBankData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    PiggyBankState State() const { return Data().State; }
    std::int32_t CurrentValue() const { return Data().CurrentValue; }
    const std::optional<std::string>& SegmentId() const { return Data().SegmentId; }
    std::int32_t MinimumThreshold() const { return Data().MinimumThreshold; }
    std::int32_t MaximumThreshold() const { return Data().MaximumThreshold; }
    std::int32_t GemsCountForMiningEntityInMain() const { return Data().GemsCountForMiningEntityInMain; }
    std::int32_t GemsCountForMiningEntityInEvent() const { return Data().GemsCountForMiningEntityInEvent; }
    std::int32_t PurchaseCountForAnalytics() const { return Data().PurchaseCountForAnalytics; }
    std::int32_t InitialGemCountForAnalytics() const { return Data().InitialGemCountForAnalytics; }
    bool IsFilledPiggyBankWindowShown() const { return Data().IsFilledPiggyBankWindowShown; }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::PiggyBankData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::PiggyBankData>;
