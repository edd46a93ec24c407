/*
 * Drives a PromotionSegmentationController over in-memory configs and a detached user record, and
 * checks both the content ids it answers with and what it leaves in the record. Query expects the
 * controller to compute an answer without storing it, Issue expects it to fix a choice for a
 * segmented promotion, and OnPromotionClose turns the fixed choice into the bought one. The
 * controller works on the fixture's own configs_, record_ and paying_, so a test changes these
 * between calls and expects the next answer to follow. The order of calls inside a test therefore
 * matters: later expectations build on what was issued, erased or closed before.
 */
#include "promotions/PromotionSegmentationController.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/json/Json.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::promotions {
namespace {

using platform::log::LogLevel;
using Ids = std::vector<std::string>;
using Type = SegmentationQueryResultType;

// Sets just the id and the price; other fields keep their defaults. The fixture uses the same id
// as map key and ContentId, which lets Issue compare a returned config by its ContentId.
PromotionContentConfigList Content(const std::string& id, PriceType price = PriceType::Real) {
    PromotionContentConfigList content;
    content.ContentId = id;
    content.PriceType = price;
    return content;
}

// "segmented" offers content "paid" to players with a payment in the last 30 days and "free" to everybody;
// "own" is a content key itself (and has a segmentation entry too); "group" lists two contents and one
// that the content config lacks.
class PromotionSegmentationControllerTest : public ::testing::Test {
protected:
    PromotionSegmentationControllerTest() {
        for (const char* id : {"paid", "free", "own", "x", "y"}) {
            configs_.PromotionContent.insert_or_assign(id, Content(id));
        }
        // The 30 days and the "[1+" range are not evaluated in these tests: the predicate given to
        // controller_ looks only at whether the array is empty and at paying_. What counts here is
        // that this array has an entry.
        const CriteriaArray paying{config::PaymentCriteria(config::Criteria::PaymentsCountByDays, 30, "[1+")};
        // The order is part of the setup: a paying player matches both segments, and "paid" must
        // come first for ContentId() and Issue to yield it.
        configs_.PromotionsSegmentationConfig.insert_or_assign(
            "segmented", std::vector<PromotionSegmentationConfig>{{"paid", paying}, {"free", {}}});
        configs_.PromotionsSegmentationConfig.insert_or_assign(
            "own", std::vector<PromotionSegmentationConfig>{{"paid", {}}});
        configs_.PromotionsMultyContent.insert_or_assign("group", Ids{"x", "missing", "y"});
        configs_.SetAllPromotionsParameters(PromotionsParametersConfig{{"segmented", {}}, {"own", {}}});
    }

    // Starts from a fresh result on each call, so nothing from an earlier query can satisfy an
    // expectation. A wrong return value is reported but the result is still handed back for
    // further checks.
    SegmentationQueryResult Query(const std::string& id, bool expected) {
        SegmentationQueryResult result;
        EXPECT_EQ(controller_.QueryContent(id, result), expected) << id;
        return result;
    }
    // Folds a refusal into an empty string, so callers compare one value. It also checks that the
    // return value and the optional agree: content is present exactly when the call succeeds.
    std::string Issue(const std::string& id) {
        std::optional<PromotionContentConfigList> content;
        if (!controller_.TryGetContentOrIssue(id, content)) {
            EXPECT_FALSE(content.has_value());
            return {};
        }
        EXPECT_TRUE(content.has_value()) << id;
        return content ? content->ContentId : std::string();
    }
    // Drops the success flag; an id that the controller does not write shows up as an empty
    // string.
    std::string Bought(const std::string& id) {
        std::string contentId;
        controller_.TryGetBoughtContentId(id, contentId);
        return contentId;
    }

    // Read through the captured this each time the controller tests criteria, so flipping it
    // affects the very next call.
    bool paying_ = true;
    PromotionModeConfigs configs_;
    userdata::DetachedUserDataProxy<PromotionSegmentationData> record_;
    // Must stay declared after configs_ and record_, because members are initialized in
    // declaration order and both are passed in here. The constructor body fills configs_ only
    // after this object exists, so the tests need a controller that sees later changes to the
    // configs.
    PromotionSegmentationController controller_{
        record_, configs_, [this](const CriteriaArray& criteria) { return criteria.empty() || paying_; }};
};

TEST_F(PromotionSegmentationControllerTest,
       ThePaymentCriteriaChooseTheSegmentAndTheChoiceHoldsUntilTheClose) {
    // Both segments match: "paid" because paying_ is true, "free" because its criteria are empty.
    SegmentationQueryResult paying = Query("segmented", true);
    EXPECT_EQ(paying.ResultType, Type::NotSegmentedMatchesCriteria);
    EXPECT_EQ(paying.ContentIdList, (Ids{"paid", "free"}));
    EXPECT_EQ(paying.ContentId(), "paid");
    EXPECT_TRUE(record_.ReadOnly().IssuedContent().empty()) << "a query fixes nothing";

    paying_ = false;
    EXPECT_EQ(Query("segmented", true).ContentIdList, Ids{"free"});

    paying_ = true;
    EXPECT_EQ(Issue("segmented"), "paid");
    paying_ = false;
    // Fresh criteria would now give "free", so getting "paid" with the type Segmented shows that
    // the issued choice wins over the criteria.
    const SegmentationQueryResult kept = Query("segmented", true);
    EXPECT_EQ(kept.ResultType, Type::Segmented);
    EXPECT_EQ(kept.ContentIdList, Ids{"paid"});
    EXPECT_EQ(Issue("segmented"), "paid");

    // Closing releases the fixed choice, so the next query goes by the criteria again and, with
    // paying_ false, yields "free".
    controller_.OnPromotionClose("segmented");
    EXPECT_EQ(Query("segmented", true).ContentId(), "free");
    EXPECT_EQ(Bought("segmented"), "paid") << "the bought content is still named after the close";

    // Activated again with the other segment and closed again: the latest content is the bought one.
    EXPECT_EQ(Issue("segmented"), "free");
    // Issuing "free" leaves the bought id alone; it changes with the close that follows.
    EXPECT_EQ(Bought("segmented"), "paid");
    controller_.OnPromotionClose("segmented");
    EXPECT_EQ(Bought("segmented"), "free");

    // A restart keeps the fixed choices only.
    EXPECT_EQ(Issue("segmented"), "free");
    // Bought just returned "free", so the empty bought map after the round trip comes from what is
    // serialized and not from a record that had nothing bought.
    std::optional<PromotionSegmentationData> loaded = platform::json::FromJson<PromotionSegmentationData>(
        platform::json::ToJson(record_.ReadOnly().Data()));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->IssuedContent, (std::map<std::string, std::string>{{"segmented", "free"}}));
    EXPECT_TRUE(loaded->BoughtIssuedContent.empty());
}

TEST_F(PromotionSegmentationControllerTest, OwnContentAndContentGroupsAreNeverFixed) {
    // The segmentation entry of "own" would offer "paid"; the answer "own" shows that a content
    // key takes precedence over it.
    const SegmentationQueryResult own = Query("own", true);
    EXPECT_EQ(own.ResultType, Type::WithoutSegmentation);
    EXPECT_EQ(own.ContentIdList, Ids{"own"});

    platform::log::ScopedLogCapture log;
    // "missing" is skipped with one logged error, while the remaining ids keep the order of the
    // group.
    const SegmentationQueryResult group = Query("group", true);
    EXPECT_EQ(group.ResultType, Type::MultipleContent);
    EXPECT_EQ(group.ContentIdList, (Ids{"x", "y"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1U);
    EXPECT_TRUE(log.Contains("Cannot find config for this content id missing"));

    EXPECT_EQ(Issue("own"), "own");
    // A group issues its first available content, and the check below confirms that nothing is
    // stored for it or for "own".
    EXPECT_EQ(Issue("group"), "x");
    EXPECT_TRUE(record_.ReadOnly().IssuedContent().empty());

    // No listed id can be resolved, so the query fails, yet the type still tells that the id was
    // recognized as a group.
    configs_.PromotionsMultyContent.insert_or_assign("empty_group", Ids{"missing"});
    EXPECT_EQ(Query("empty_group", false).ResultType, Type::MultipleContent);
}

TEST_F(PromotionSegmentationControllerTest, AFixedContentThatLeftTheConfigIsChosenAgainOrDropped) {
    platform::log::ScopedLogCapture log;
    EXPECT_EQ(Issue("segmented"), "paid");
    configs_.PromotionContent.erase("paid");
    // The query only reports that the fixed content is gone. Picking a replacement is left to
    // Issue, which takes "free" although the criteria of "paid" still match.
    EXPECT_EQ(Query("segmented", false).ResultType, Type::SegmentedNotInConfigs);
    EXPECT_EQ(Issue("segmented"), "free");
    EXPECT_EQ(record_.ReadOnly().IssuedContent().at("segmented"), "free");

    configs_.PromotionContent.erase("free");
    // With both contents erased there is nothing to fall back on, so the stale entry is removed.
    // That is why the next query reports no matching segment instead of SegmentedNotInConfigs.
    EXPECT_EQ(Issue("segmented"), "");
    EXPECT_FALSE(record_.ReadOnly().IssuedContent().contains("segmented"));
    EXPECT_EQ(Query("segmented", false).ResultType, Type::NotSegmentedNotMatchesCriteria);

    EXPECT_EQ(Query("unknown", false).ResultType, Type::NoResult);
    EXPECT_EQ(Issue("unknown"), "");
    EXPECT_TRUE(log.Contains("Cannot find config for this content id free", LogLevel::Error));
}

TEST_F(PromotionSegmentationControllerTest, TheIdQueryNamesMatchingSegmentsWithoutReadingFixedChoices) {
    platform::log::ScopedLogCapture log;
    // Fixes "paid" first, so that the answer "free" below can come only from the criteria and not
    // from the stored choice.
    EXPECT_EQ(Issue("segmented"), "paid");
    paying_ = false;
    configs_.PromotionContent.erase("free");  // the id query does not look contents up
    SegmentationQueryResult result;
    EXPECT_TRUE(controller_.QuerySegmentationResult("segmented", result));
    EXPECT_EQ(result.ResultType, Type::Segmented);
    EXPECT_EQ(result.ContentIdList, Ids{"free"});
    EXPECT_TRUE(result.ContentConfigs.empty());

    // Has no segment with empty criteria, so while paying_ is false nothing matches and the query
    // fails.
    configs_.PromotionsSegmentationConfig.insert_or_assign(
        "paying_only",
        std::vector<PromotionSegmentationConfig>{
            {"paid", {config::PaymentCriteria(config::Criteria::PaymentsCountByDays, 30, "[1+")}}});
    // The same result object is reused from here on, so each call has to overwrite the type left
    // by the one before.
    EXPECT_FALSE(controller_.QuerySegmentationResult("paying_only", result));
    EXPECT_EQ(result.ResultType, Type::NotSegmentedNotMatchesCriteria);
    EXPECT_TRUE(controller_.QuerySegmentationResult("own", result));
    EXPECT_EQ(result.ResultType, Type::WithoutSegmentation);
    // Groups are unknown to the id query: the same id gives MultipleContent through Query but
    // NoResult here.
    EXPECT_FALSE(controller_.QuerySegmentationResult("group", result));
    EXPECT_EQ(result.ResultType, Type::NoResult);
}

TEST_F(PromotionSegmentationControllerTest, APromotionIsFoundByItsContent) {
    // Only the issued content leads back to its promotion. "free" is also a segment of
    // "segmented", but it was not chosen, so its row expects no match.
    EXPECT_EQ(Issue("segmented"), "paid");
    struct Case {
        const char* contentId;
        const char* promotionId;
    };
    // An empty promotionId means "not found" and also supplies the expected return value, through
    // the test for a leading '\0'.
    for (const Case& c : std::vector<Case>{{"paid", "segmented"}, {"own", "own"}, {"free", ""}}) {
        std::string promotionId;
        EXPECT_EQ(controller_.TryGetPromotionId(c.contentId, promotionId), *c.promotionId != '\0')
            << c.contentId;
        EXPECT_EQ(promotionId, c.promotionId);
    }
}

}  // namespace
}  // namespace tobrins::promotions
