#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/FreeChestData.h"
#include "userdata/IMigratable.h"
#include "userdata/JettonsShopData.h"
#include "userdata/NextFreeChest.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// The mode's shop ("shop.json" in the mode directory): the queue of free chests, the free
// time-acceleration charges and the jettons shop.
class ShopData final : public SavedRecord, public IMigratable {
public:
    class ReadOnly;

    // Charges left by time-potion slot id of the shop config.
    platform::json::OrderedMap<std::string, std::int32_t> FreeTimeAccelerationAmount;
    // Head first.
    std::vector<FreeChestData> FreeChestQueue;
    JettonsShopData JettonsShop;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::EventDirectoryPath(); }
    std::string FileName() const override { return std::string(common::Constants::Paths::Data::ShopData); }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }
    std::int32_t Version() const override { return 0; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShopData>& type) {
        type.Name("ShopData")
            .Field("FreeTimeAccelerationAmount", &ShopData::FreeTimeAccelerationAmount)
            .Field("FreeChestQueue", &ShopData::FreeChestQueue, "freeChestQueue")
            .Field("JettonsShop", &ShopData::JettonsShop, "jettonsShop")
            .Property("Version", [](const ShopData& record) { return record.Version(); });
    }
};

class ShopData::ReadOnly : public UserDataReadOnly<ShopData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    const platform::json::OrderedMap<std::string, std::int32_t>& FreeTimeAccelerationAmount() const {
        return Data().FreeTimeAccelerationAmount;
    }
    std::int32_t FreeChestQueueLength() const {
        return static_cast<std::int32_t>(Data().FreeChestQueue.size());
    }
    // Head first.
    std::vector<std::int64_t> FreeChestTimes() const;
    // The queue must not be empty (std::out_of_range): ask only after filling it.
    userdata::NextFreeChest NextFreeChest() const;

    std::int32_t JettonsShopExtraRewardIndex() const { return Data().JettonsShop.ExtraRewardIndex; }
    const platform::numeric::BigInteger& JettonsSpent() const { return Data().JettonsShop.JettonsSpent; }
    // 0 for a slot never bought.
    std::int32_t GetJettonsShopSlotPurchaseCount(const std::string& slotId) const;

    // Some queued chest is due at currentUtc and has no rewards yet.
    bool IsRewardsUpdateRequired(std::int64_t currentUtc) const;
    // Some queued chest's id is not a chest of the config (chest id to chest config).
    template <typename TChestsConfig>
    bool ContainsUnknownChests(const TChestsConfig& chestsConfig) const {
        for (const FreeChestData& chest : Data().FreeChestQueue) {
            if (!chest.ChestId.has_value() || !chestsConfig.contains(*chest.ChestId)) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::ShopData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::ShopData>;
