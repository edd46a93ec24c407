/*
 * Checks the reading of the store catalogue and that the shipped content agrees with it. The first
 * tests parse small texts: single prices, then a whole catalogue held in a string. The content
 * test reads the real files from the source tree, collects the product ids other configs name and
 * looks each one up among the catalogue's keys. It goes through a table of known files first and
 * then through the JSON files below the config directory.
 */
#include "shop/IAPConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "config/ConfigUtility.h"
#include "config/ContentDocument.h"
#include "platform/device/FileSystem.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::shop {
namespace {

// One price text with the number it must give and whether an error is logged. Unreadable text
// gives 0 together with the log line, so a caller that sees 0 can't tell it from a real price of 0
// without the log.
struct PriceCase {
    std::string price;
    float value;
    bool logged;
};

class IAPProductPriceTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(IAPProductPriceTest, PriceValueReadsTheConfiguredText) {
    platform::log::ScopedLogCapture log;
    IAPProduct product;
    product.Price = GetParam().price;
    EXPECT_FLOAT_EQ(product.PriceValue(), GetParam().value);
    EXPECT_EQ(log.Contains("Can't parse iap price. Price: '" + GetParam().price + "'",
                           platform::log::LogLevel::Error),
              GetParam().logged);
}

// Blanks around the number and a comma between thousands are accepted: "1,299.00" gives 1299.
// Empty text is an error just as a word is.
INSTANTIATE_TEST_SUITE_P(Cases, IAPProductPriceTest,
                         ::testing::Values(PriceCase{"0.99", 0.99f, false}, PriceCase{"4", 4.0f, false},
                                           PriceCase{" 19.99 ", 19.99f, false},
                                           PriceCase{"1,299.00", 1299.0f, false}, PriceCase{"", 0.0f, true},
                                           PriceCase{"free", 0.0f, true}));

TEST(IAPConfigTest, ReadsEveryKeyOfTheCatalogue) {
    platform::log::ScopedLogCapture log;
    const auto config = config::ConfigUtility::Parse<IAPConfig>(R"({
        "allProducts": {
            "com.test.vip_month": {"price": "9.99", "productType": 2, "offerId": "offer",
                                   "description": {"title": "VIP", "description": "A month"}},
            "com.test.gems": {"price": "0.99", "productType": 0}
        },
        "overlappingProducts": [["com.test.vip_month", "com.test.vip_year"]]
    })");
    ASSERT_NE(config, nullptr);
    // No warning or error may appear, so a complaint about one of the keys in this text fails the
    // test even if the values come out right.
    EXPECT_EQ(log.Count(platform::log::LogLevel::Warning) + log.Count(platform::log::LogLevel::Error), 0u);
    ASSERT_EQ(config->AllProducts.size(), 2u);
    // The text lists vip_month before gems, while sorting by key would put gems first; a sorted
    // map would therefore fail here.
    EXPECT_EQ(config->AllProducts.begin()->first, "com.test.vip_month") << "the catalogue keeps its order";
    const IAPProduct& vip = config->AllProducts.begin()->second;
    EXPECT_EQ(vip, (IAPProduct{"9.99", 2, IAPDescription{"VIP", "A month"}, "offer"}));
    EXPECT_EQ(config->OverlappingProducts,
              (std::vector<std::vector<std::string>>{{"com.test.vip_month", "com.test.vip_year"}}));
}

// Every "androidId" below the value, wherever it stands.
void CollectStoreIds(const platform::json::Value& value, std::vector<std::string>& ids) {
    // Walks objects and arrays to any depth and adds the ids in document order, duplicates
    // included. An "androidId" that is not a string is searched like any other member, and plain
    // values end the recursion.
    if (value.IsObject()) {
        for (const auto& [key, member] : value.Members()) {
            if (key == "androidId" && member.IsString()) {
                ids.push_back(member.AsString());
            } else {
                CollectStoreIds(member, ids);
            }
        }
    } else if (value.IsArray()) {
        for (const auto& item : value.Items()) {
            CollectStoreIds(item, ids);
        }
    }
}

std::filesystem::path ConfigsDirectory() {
    return std::filesystem::path(TOBRINS_SOURCE_DIR) / "content" / "configs";
}

// Gives the ids below one member of the file, or of the whole document when the name is empty.
// Because it returns a value it can't use the ASSERT macros, so a missing file or member is
// recorded as a failure and yields an empty list.
std::vector<std::string> StoreIdsOf(const std::filesystem::path& file, const std::string& member) {
    const auto text = platform::device::FileSystem::ReadAllText(file);
    EXPECT_TRUE(text.has_value()) << file;
    std::vector<std::string> ids;
    if (text) {
        const platform::json::Value document = platform::json::Parse(*text);
        // This points into the parsed document, which must stay alive until the ids are collected.
        const platform::json::Value* part = member.empty() ? &document : document.Find(member);
        EXPECT_NE(part, nullptr) << file << " has no " << member;
        if (part != nullptr) {
            CollectStoreIds(*part, ids);
        }
    }
    return ids;
}

std::set<std::string> CatalogueIds() {
    const auto catalogue = config::contentdocument::ReadContentDocument<IAPConfig>("app/IAPConfig.json");
    std::set<std::string> ids;
    // A catalogue that can't be read gives an empty set, and then each id found in the configs
    // fails the lookup.
    if (catalogue != nullptr) {
        for (const auto& [id, product] : catalogue->AllProducts) {
            ids.insert(id);
        }
    }
    return ids;
}

// The configs that name store products: each must name some (or the key moved and the check below
// would see nothing), and every one it names must be sold.
struct StoreIdSource {
    const char* file;
    // The part of the document that holds them; "" for all of it.
    const char* member;
    // A minimum of 0 still demands that the file can be read; it may just name no product.
    std::size_t atLeast;
};

TEST(IAPConfigContentTest, TheCatalogueSellsEveryStoreProductTheConfigsName) {
    const std::set<std::string> sold = CatalogueIds();
    const StoreIdSource sources[] = {
        {"1.0/main/ShopConfig.A.json", "gems", 2},
        {"1.0/main/ShopConfig.B.json", "gems", 2},
        {"1.0/events/Desert/ShopConfig.json", "gems", 2},
        {"1.0/global/ShopPromotionsConfig.json", "gemSlots", 2},
        {"1.0/global/PiggyBankConfig.A.json", "", 1},
        {"1.0/main/PromotionsContentConfig.json", "", 0},
        {"1.0/events/Desert/PromotionsContentConfig.json", "", 0},
    };
    for (const auto& source : sources) {
        SCOPED_TRACE(source.file);
        const auto ids = StoreIdsOf(ConfigsDirectory() / source.file, source.member);
        EXPECT_GE(ids.size(), source.atLeast);
        for (const auto& id : ids) {
            EXPECT_TRUE(sold.contains(id)) << id << " is not in app/IAPConfig.json";
        }
    }
    // A config the table does not know yet is held to the same rule.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ConfigsDirectory())) {
        // Directories and files with another extension are passed over; files from the table come
        // round a second time, which repeats the lookup but can't change its outcome.
        if (!entry.is_regular_file() || entry.path().extension() != ".json") {
            continue;
        }
        SCOPED_TRACE(entry.path().string());
        for (const auto& id : StoreIdsOf(entry.path(), "")) {
            EXPECT_TRUE(sold.contains(id)) << id << " is not in app/IAPConfig.json";
        }
    }
}

}  // namespace
}  // namespace tobrins::shop
