/*
 * Pins the stored JSON of the purchase ledger, the no-ads times and the subscription, along with
 * the answers derived from them. Records are turned to text and compared whole, then read back,
 * either straight from text or through a file in the fixture's directory. Time checks are set
 * relative to the fixture's clock, so they do not depend on the real time.
 */
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "userdata/IAPData.h"
#include "userdata/NoAdsData.h"
#include "userdata/VIPSubscriptionData.h"

namespace tobrins::userdata {
namespace {

using common::EventType;

class PurchaseRecordsTest : public test_support::RecordFixture {};

TEST_F(PurchaseRecordsTest, FreshFilesHoldEveryKeyWithItsDefault) {
    // The whole text is compared, so a renamed, missing or reordered key fails here. These keys
    // are what players' files contain: changing one, even the spelling of isActivedAtLeastOnce,
    // would leave the value in existing files unread.
    const struct {
        const char* file;
        std::string written;
        const char* expected;
    } rows[] = {
        {"iap.json", Text(IAPData{}),
         R"({"SuccessTransactions":{},"SuccessTransactionsDetails":{},"FailedTransactions":{},)"
         R"("IsPurchasesRestored":false,"PurchaseCache":{},"UpdatedReceipts":{}})"},
        {"noAds.json", Text(NoAdsData{}),
         R"({"AdsDisabledEndTimeLocal":0,"TemporaryAdsDisableEndTime":0,"TemporaryLastBuyTimestamp":0,"Version":0})"},
        {"vipSubscribe.json", Text(VIPSubscriptionData{}),
         R"({"Duration":0,"PurchaseTime":0,"IsActive":false,"IsPurchased":false,"isActivedAtLeastOnce":false,)"
         R"("PendingPurchaseInfo":{"PromotionId":null,"ContentId":null},)"
         R"("BoughtPurchaseInfo":{"PromotionId":null,"ContentId":null},"Version":0})"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.written, row.expected) << row.file;
    }
    EXPECT_EQ(IAPData{}.FileName(), "iap.json");
    EXPECT_EQ(NoAdsData{}.FileName(), "noAds.json");
    EXPECT_EQ(VIPSubscriptionData{}.FileName(), "vipSubscribe.json");
    EXPECT_EQ(VIPSubscriptionData{}.DirectoryPath(), Root());
}

TEST_F(PurchaseRecordsTest, TheLedgerKeepsEveryTransactionAndPurchaseInProgress) {
    IAPData ledger;
    ledger.SuccessTransactions.insert_or_assign("t1", "gems_1");
    ledger.SuccessTransactionsDetails.insert_or_assign(
        "t1", SuccessTransactionDetails{"t1", "gems_1", 0.99, 1'700'000'000, "Main"});
    ledger.FailedTransactions.insert_or_assign("t2", "gems_2");
    ledger.IsPurchasesRestored = true;
    // Nearly every field gets a value other than its default, so one lost in writing or reading
    // shows up. TransactionId stays unset and must be written as null, not left out.
    PurchaseCacheData started;
    started.Id = "promo_1";
    started.ContentId = "content_1";
    started.DefinitionId = "def_1";
    started.EventType = EventType::Candy;
    started.EventId = "Event55";
    started.ProductType = common::ProductType::ChainPromotion;
    started.Processor = "PromotionsPurchaseProcessor";
    started.IsDeferred = true;
    started.CreationTime = 1'700'000'100;
    // The cache is keyed by definition and then by event type, so two purchases of def_1 can be
    // under way at once. In the file the event type appears by name, as key and as value, while
    // the product type is a number, 5 for ChainPromotion.
    ledger.PurchaseCache["def_1"].insert_or_assign(EventType::Main, PurchaseCacheData{});
    ledger.PurchaseCache["def_1"].insert_or_assign(EventType::Candy, started);
    ledger.UpdatedReceipts.insert_or_assign("r1", 1'700'000'200);

    const std::string text = Text(ledger);
    EXPECT_EQ(
        text,
        R"({"SuccessTransactions":{"t1":"gems_1"},)"
        R"("SuccessTransactionsDetails":{"t1":{"transactionId":"t1","productId":"gems_1","price":0.99,)"
        R"("timestamp":1700000000,"eventId":"Main"}},"FailedTransactions":{"t2":"gems_2"},)"
        R"("IsPurchasesRestored":true,"PurchaseCache":{"def_1":{)"
        R"("Main":{"Id":null,"ContentId":null,"DefinitionId":null,"EventType":"Main","EventId":null,)"
        R"("ProductType":0,"Processor":null,"IsDeferred":false,"CreationTime":0,"TransactionId":null},)"
        R"("Candy":{"Id":"promo_1","ContentId":"content_1","DefinitionId":"def_1","EventType":"Candy",)"
        R"("EventId":"Event55","ProductType":5,"Processor":"PromotionsPurchaseProcessor","IsDeferred":true,)"
        R"("CreationTime":1700000100,"TransactionId":null}}},"UpdatedReceipts":{"r1":1700000200}})");
    EXPECT_TRUE(FromText<IAPData>(text) == ledger);

    // A file written before the refreshed receipts were kept loads with none.
    const std::string older = text.substr(0, text.find(R"(,"UpdatedReceipts")")) + "}";
    IAPData olderLedger = ledger;
    olderLedger.UpdatedReceipts.clear();
    EXPECT_TRUE(FromText<IAPData>(older) == olderLedger);
}

TEST_F(PurchaseRecordsTest, TotalSpentSumsThePaidOutPricesOnly) {
    const struct {
        std::vector<double> paid;
        double expected;
    } rows[] = {
        {{}, 0.0},
        {{0.99, 4.99}, 0.99 + 4.99},
        {{19.99}, 19.99},
    };
    for (const auto& row : rows) {
        auto ledger = std::make_shared<IAPData>();
        int id = 0;
        for (double price : row.paid) {
            // The map is keyed by transaction, so every price needs an id of its own. With a
            // repeated one, the later price would replace the earlier and drop out of the sum.
            const std::string transaction = "t" + std::to_string(++id);
            ledger->SuccessTransactionsDetails.insert_or_assign(
                transaction, SuccessTransactionDetails{transaction, "p", price, now_, "Main"});
        }
        // Present in every row, even the one without payments, whose sum must still be 0.
        ledger->FailedTransactions.insert_or_assign("failed", "p");
        EXPECT_DOUBLE_EQ(IAPData::ReadOnly(ledger).TotalUsdSpent(), row.expected) << row.paid.size();
    }
}

TEST_F(PurchaseRecordsTest, NoAdsStatesCompareBothEndsStrictlyWithTheGameClock) {
    const std::int64_t now = now_;
    // An end equal to now is already over, while now + 1 still counts. If both ends lie ahead, the
    // permanent one wins and temporaryOnly is false; with now - 1 and now + 10 only the temporary
    // one is left. An end of -1 is simply in the past and does not mean forever.
    const struct {
        std::int64_t permanentEnd;
        std::int64_t temporaryEnd;
        bool disabled;
        bool temporaryOnly;
        bool permanent;
    } rows[] = {
        {0, 0, false, false, false},
        {now - 1, now + 10, true, true, false},
        {now + 10, now + 10, true, false, true},
        {now + 10, 0, true, false, true},
        {now, 0, false, false, false},
        {0, now, false, false, false},
        {0, now + 1, true, true, false},
        {-1, now - 1, false, false, false},
    };
    for (const auto& row : rows) {
        NoAdsData record;
        record.AdsDisabledEndTimeLocal = row.permanentEnd;
        record.TemporaryAdsDisableEndTime = row.temporaryEnd;
        const NoAdsData& view = record;
        EXPECT_EQ(view.AreAdsDisabled(), row.disabled)
            << row.permanentEnd - now << " " << row.temporaryEnd - now;
        EXPECT_EQ(view.AreAdsDisabledTemporaryOnly(), row.temporaryOnly)
            << row.permanentEnd - now << " " << row.temporaryEnd - now;
        EXPECT_EQ(view.AreAdsDisabledPermanent(), row.permanent)
            << row.permanentEnd - now << " " << row.temporaryEnd - now;
    }
}

TEST_F(PurchaseRecordsTest, ASubscriptionActiveOnceCountsAsActivatedWhateverTheFileSays) {
    // The third row is the telling one: the file says active but never activated, and loading must
    // settle that in favour of activated. The second shows that the mark holds without an active
    // subscription.
    const struct {
        std::optional<std::string> file;
        bool activatedAtLeastOnce;
    } rows[] = {
        {std::nullopt, false},
        {R"({"IsActive":false,"isActivedAtLeastOnce":true})", true},
        {R"({"IsActive":true,"isActivedAtLeastOnce":false})", true},
        {R"({"IsActive":false,"isActivedAtLeastOnce":false})", false},
    };
    for (const auto& row : rows) {
        // Removed for each row, so that a row without a file really loads a fresh record and not
        // the file of another row.
        std::filesystem::remove(Root() / "vipSubscribe.json");
        if (row.file) {
            Write(Root() / "vipSubscribe.json", *row.file);
        }
        EXPECT_EQ(Load<VIPSubscriptionData>()->ReadOnly().IsActivatedAtLeastOnce(), row.activatedAtLeastOnce)
            << row.file.value_or("fresh");
    }
}

TEST_F(PurchaseRecordsTest, TheSubscriptionKeepsItsOffersAndTheActivationMark) {
    VIPSubscriptionData record;
    record.Duration = 7 * Day;
    record.PurchaseTime = now_;
    record.IsPurchased = true;
    record.BoughtPurchaseInfo = {"vip_promo", "line_2"};
    // Switched on and off again on purpose: IsActive ends as false, but the mark set by the first
    // call must remain. The text below shows both, and 7 * Day as 604800 seconds.
    record.SetIsActive(true);
    record.SetIsActive(false);

    const std::string text = Text(record);
    EXPECT_EQ(text,
              R"({"Duration":604800,"PurchaseTime":1700000000,"IsActive":false,"IsPurchased":true,)"
              R"("isActivedAtLeastOnce":true,"PendingPurchaseInfo":{"PromotionId":null,"ContentId":null},)"
              R"("BoughtPurchaseInfo":{"PromotionId":"vip_promo","ContentId":"line_2"},"Version":0})");
    Write(Root() / "vipSubscribe.json", text);
    const auto proxy = Load<VIPSubscriptionData>();
    EXPECT_TRUE(proxy->ReadOnly().Data() == record);
    EXPECT_TRUE(proxy->ReadOnly().IsActivatedAtLeastOnce());
    EXPECT_EQ(proxy->ReadOnly().BoughtPurchaseInfo().ContentId, "line_2");
}

}  // namespace
}  // namespace tobrins::userdata
