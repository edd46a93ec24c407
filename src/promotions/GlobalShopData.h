#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/reflect/TypeBuilder.h"
#include "promotions/ShopPromotionData.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::promotions {

// The shop promotions' saved state shared by every mode ("shop.json" of the global directory, not the mode's
// shop). Its place in the player's files is fixed here; its members are those of the feature that keeps it.
class GlobalShopData final : public userdata::SavedRecord {
public:
    class ReadOnly;

    // Promotion id -> the state of that gem promotion.
    std::map<std::string, ShopPromotionData> GemsPromotions;
    // 1-based positions, in the shop's gem list, of the gem packs ever bought.
    std::set<std::int32_t> PurchasedGemPacksSlotIndexes;
    bool IsWelcomeBonusComplete = false;

    std::filesystem::path DirectoryPath() const override {
        return userdata::UserDataSaver::GlobalDirectoryPath();
    }
    std::string FileName() const override { return std::string(common::Constants::Paths::Data::ShopData); }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GlobalShopData>& type) {
        type.Name("GlobalShopData")
            .Field("GemsPromotions", &GlobalShopData::GemsPromotions, "gemsPromotions")
            .Field("PurchasedGemPacksSlotIndexes", &GlobalShopData::PurchasedGemPacksSlotIndexes,
                   "purchasedGemPacksSlotIndexes")
            .Field("IsWelcomeBonusComplete", &GlobalShopData::IsWelcomeBonusComplete,
                   "isWelcomeBonusComplete");
    }
};

class GlobalShopData::ReadOnly : public userdata::UserDataReadOnly<GlobalShopData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    // The entry of that promotion, or none.
    const ShopPromotionData* GetGemsPromotion(const std::string& id) const {
        const auto found = Data().GemsPromotions.find(id);
        return found != Data().GemsPromotions.end() ? &found->second : nullptr;
    }
    bool HasActiveGemPromotion(const std::string& id) const { return GetGemsPromotion(id) != nullptr; }
    bool HasPromotionConfigs() const { return !Data().GemsPromotions.empty(); }
    const std::set<std::int32_t>& PurchasedGemPacksSlotIndexes() const {
        return Data().PurchasedGemPacksSlotIndexes;
    }
    bool IsWelcomeBonusComplete() const { return Data().IsWelcomeBonusComplete; }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::GlobalShopData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::GlobalShopData>;
